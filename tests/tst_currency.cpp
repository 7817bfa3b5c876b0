/*
 * Checks the limits of Currency, which counts ten-thousandths in a qint64. Conversions and sums
 * that do not fit come back empty rather than wrapped. One table drives fromDouble, each row
 * pairing a double with the expected count or with none; the other tests build their values
 * through fromWhole and fromDouble.
 */
#include "currency.h"

#include <QTest>

#include <cmath>
#include <limits>

// Lets the table's count column hold an optional, so that a row can expect no value at all.
Q_DECLARE_METATYPE(std::optional<qint64>)

class tst_Currency : public QObject
{
    Q_OBJECT

private slots:
    void fromDouble_data();
    void fromDouble();
    void plusFailsOnOverflow();
    void toDoubleIsExactForWholeNumbers();
};

void tst_Currency::fromDouble_data()
{
    QTest::addColumn<double>("d");
    QTest::addColumn<std::optional<qint64>>("count");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("zero") << 0.0 << std::optional<qint64>(0);
    QTest::newRow("minus-zero") << -0.0 << std::optional<qint64>(0);
    QTest::newRow("whole") << 255.0 << std::optional<qint64>(2'550'000);
    QTest::newRow("four-decimals") << 1.2345 << std::optional<qint64>(12'345);
    QTest::newRow("rounds-to-four-decimals") << 1.23456 << std::optional<qint64>(12'346);
    // -0.00004 scales to -0.4, which rounds to a count of 0.
    QTest::newRow("negative-fraction") << -0.00004 << std::optional<qint64>(0);
    // The count is beyond 2^53, where doubles skip integers: one multiplication by 10'000 in
    // double would give 9'223'372'036'854'769'664.
    QTest::newRow("top-whole") << 922'337'203'685'477.0
                               << std::optional<qint64>(9'223'372'036'854'770'000);
    QTest::newRow("bottom-whole") << -922'337'203'685'477.0
                                  << std::optional<qint64>(-9'223'372'036'854'770'000);
    QTest::newRow("above-range") << 922'337'203'685'478.0 << std::optional<qint64>();
    QTest::newRow("below-range") << -922'337'203'685'478.0 << std::optional<qint64>();
    QTest::newRow("fifteen-nines") << 999'999'999'999'999.0 << std::optional<qint64>();
    QTest::newRow("2^63") << 9223372036854775808.0 << std::optional<qint64>();
    QTest::newRow("huge") << 1e300 << std::optional<qint64>();
    QTest::newRow("infinity") << inf << std::optional<qint64>();
    QTest::newRow("minus-infinity") << -inf << std::optional<qint64>();
    QTest::newRow("nan") << std::nan("") << std::optional<qint64>();
}

void tst_Currency::fromDouble()
{
    QFETCH(double, d);
    QFETCH(std::optional<qint64>, count);

    const auto value = Currency::fromDouble(d);
    // A mismatch ends the test here, so count is dereferenced below only when it holds a value.
    QCOMPARE(value.has_value(), count.has_value());
    if (value)
        QCOMPARE(value->count(), *count);
}

void tst_Currency::plusFailsOnOverflow()
{
    const auto top = *Currency::fromWhole(922'337'203'685'477);
    const auto one = *Currency::fromWhole(1);
    QVERIFY(!top.plus(one));
    // 0.5807 fills the range exactly: 9'223'372'036'854'770'000 + 5'807 is the largest qint64, and
    // 0.5808 is one too many.
    QVERIFY(top.plus(*Currency::fromDouble(0.5807)));
    QVERIFY(!top.plus(*Currency::fromDouble(0.5808)));
    const auto bottom = *Currency::fromWhole(-922'337'203'685'477);
    QVERIFY(!bottom.plus(*Currency::fromWhole(-1)));
    QCOMPARE(bottom.plus(one)->whole(), -922'337'203'685'476);
    QVERIFY(!Currency::fromWhole(922'337'203'685'478));
}

void tst_Currency::toDoubleIsExactForWholeNumbers()
{
    // All of these are below 2^53 in magnitude, so double(n) itself loses nothing.
    for (const qint64 n :
        { 0LL, 1LL, -1LL, 281'474'976'710'655LL, -922'337'203'685'477LL, 922'337'203'685'477LL })
        QCOMPARE(Currency::fromWhole(n)->toDouble(), double(n));
}

QTEST_GUILESS_MAIN(tst_Currency)
#include "tst_currency.moc"
