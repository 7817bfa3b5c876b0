// Every value below 2^20, every power of two and its neighbours, and a random spread up to
// 2^48 - 1 write and read back unchanged, one radix a row, so that the rows can run side by side.
#include "mdlcode.h"

#include <QTest>

#include <cstdint>
#include <random>
#include <vector>

class tst_RoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void writtenValuesReadBack_data();
    void writtenValuesReadBack();
};

void tst_RoundTrip::writtenValuesReadBack_data()
{
    QTest::addColumn<int>("radix");

    for (const int radix : { 2, 8, 16, 256 })
        QTest::addRow("radix-%d", radix) << radix;
}

void tst_RoundTrip::writtenValuesReadBack()
{
    QFETCH(int, radix);

    constexpr qint64 Max48 = (qint64(1) << 48) - 1;
    std::vector<qint64> values;
    for (qint64 value = 0; value < (1 << 20); ++value)
        values.push_back(value);
    for (int bit = 20; bit <= 48; ++bit) {
        values.push_back((qint64(1) << bit) - 1);
        if (bit < 48)
            values.insert(values.end(), { qint64(1) << bit, (qint64(1) << bit) + 1 });
    }
    std::mt19937_64 random(48);
    std::uniform_int_distribution<qint64> anyValue(0, Max48);
    for (int i = 0; i < 100'000; ++i)
        values.push_back(anyValue(random));

    const bool asciiMode = radix == 256;
    for (const qint64 value : values) {
        const QString text = mdlCode::ValueToText(*Currency::fromWhole(value), radix, asciiMode);
        Currency read;
        if (!mdlCode::TextToValue(text, read, std::int16_t(radix), asciiMode)
            || read.whole() != value)
            QFAIL(qPrintable(QStringLiteral("%1 in radix %2").arg(value).arg(radix)));
    }
}

QTEST_GUILESS_MAIN(tst_RoundTrip)
#include "tst_roundtrip.moc"
