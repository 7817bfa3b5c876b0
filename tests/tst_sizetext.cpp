// The value read as a byte count in the four units, with no window: what the size labels show
// wherever their figures fit.
#include "commit.h"

#include <QTest>

class tst_SizeText : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
};

// Figures are written here as "#,0.0", with "," for the grouping symbol and "." for the decimal
// symbol, and compared in the symbols of the row. The rows' figures are the byte counts worked
// out by hand: value / 1024^n, rounded to one decimal, halves away from zero.
void tst_SizeText::sizes_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QStringList>("figures"); // kb, Mb, Gb, Tb

    constexpr qint64 Max = (qint64(1) << 48) - 1;
    constexpr qint64 Lowest = -922337203685477;
    const QString nl[] = { ".", "," };
    const QStringList zero = { "0.0", "0.0", "0.0", "0.0" };
    const auto row = [&](const char *name, qint64 value, const QStringList &figures) {
        QTest::newRow(name) << value << nl[0] << nl[1] << figures;
    };

    row("zero", 0, zero);
    row("255-bytes", 255, { "0.2", "0.0", "0.0", "0.0" });
    row("one-kb", 1024, { "1.0", "0.0", "0.0", "0.0" });
    row("one-Mb", 1048576, { "1,024.0", "1.0", "0.0", "0.0" });
    row("one-Gb", 1073741824, { "1,048,576.0", "1,024.0", "1.0", "0.0" });
    row("one-Tb", 1099511627776, { "1,073,741,824.0", "1,048,576.0", "1,024.0", "1.0" });
    row("max", Max, { "274,877,906,944.0", "268,435,456.0", "262,144.0", "256.0" });
    // 256 bytes are 0.25 kb, 255 are 0.249 kb, 10208 are 9.96875 kb, 1023949 are 999.95 kb.
    row("halfway-rounds-up", 256, { "0.3", "0.0", "0.0", "0.0" });
    row("just-below-halfway", 255, { "0.2", "0.0", "0.0", "0.0" });
    row("rounds-into-the-next-whole", 10208, { "10.0", "0.0", "0.0", "0.0" });
    row("below-a-thousand", 1023948, { "999.9", "1.0", "0.0", "0.0" });
    row("rounds-into-a-group", 1023949, { "1,000.0", "1.0", "0.0", "0.0" });
    row("halfway-in-Mb", 262144, { "256.0", "0.3", "0.0", "0.0" });
    row("halfway-in-Gb", 268435456, { "262,144.0", "256.0", "0.3", "0.0" });
    row("halfway-in-Tb", 274877906944, { "268,435,456.0", "262,144.0", "256.0", "0.3" });
    // 2816 bytes are 2.75 kb: a half above the whole part, which stays 2.
    row("half-above-the-whole-part", 2816, { "2.8", "0.0", "0.0", "0.0" });
    row("halfway-rounds-away-from-zero", -256, { "-0.3", "0.0", "0.0", "0.0" });
    row("negative-half-above-the-whole-part", -2816, { "-2.8", "0.0", "0.0", "0.0" });
    row("negative-to-zero-has-no-sign", -1, zero);
    row("negative-one-kb", -1024, { "-1.0", "0.0", "0.0", "0.0" });
    row("bottom-of-range", Lowest,
        { "-900,719,925,474.1", "-879,609,302.2", "-858,993.5", "-838.9" });

    QTest::newRow("en") << 1048576LL << ","
                        << "." << QStringList { "1,024.0", "1.0", "0.0", "0.0" };
    QTest::newRow("narrow-space-grouping-fr") << 1048576LL << QString(QChar(0x202F)) << ","
                                              << QStringList { "1,024.0", "1.0", "0.0", "0.0" };
    QTest::newRow("apostrophe-grouping-de-CH")
        << Max << QString(QChar(0x2019)) << "."
        << QStringList { "274,877,906,944.0", "268,435,456.0", "262,144.0", "256.0" };
    // The C locale has no grouping symbol: the digits run on.
    QTest::newRow("no-grouping-symbol")
        << Max << ""
        << "." << QStringList { "274,877,906,944.0", "268,435,456.0", "262,144.0", "256.0" };
    QTest::newRow("symbols-of-two-characters")
        << Max << "<>"
        << "::" << QStringList { "274,877,906,944.0", "268,435,456.0", "262,144.0", "256.0" };
}

void tst_SizeText::sizes()
{
    QFETCH(qint64, value);
    QFETCH(QString, group);
    QFETCH(QString, decimal);
    QFETCH(QStringList, figures);

    QStringList expected;
    for (const QString &figure : figures) {
        QString inSymbols;
        for (const QChar c : figure) {
            if (c == u',')
                inSymbols += group;
            else if (c == u'.')
                inSymbols += decimal;
            else
                inSymbols += c;
        }
        expected << inSymbols;
    }
    const auto written = commit::SizeTexts(*Currency::fromWhole(value), { group, decimal });
    QCOMPARE(QStringList(written.begin(), written.end()), expected);
}

QTEST_GUILESS_MAIN(tst_SizeText)
#include "tst_sizetext.moc"
