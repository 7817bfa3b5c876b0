/*
 * Checks the text SizeText makes of a quotient: one decimal, its rounding, its sign and its
 * grouping. QtTest runs format() once for each row that format_data() adds, and format() puts the
 * row's own symbols into the expected figure before it compares.
 */
#include "sizetext.h"

#include <QTest>

class tst_SizeText : public QObject
{
    Q_OBJECT

private slots:
    void format_data();
    void format();
};

// Figures are written here as "#,0.0", with "," for the grouping symbol and "." for the decimal
// symbol, and compared in the symbols of the row.
void tst_SizeText::format_data()
{
    QTest::addColumn<double>("quotient");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("figure");

    // Index 0 is the grouping symbol and index 1 the decimal one, so "1,024.0" is expected as
    // "1.024,0".
    const QString nl[] = { ".", "," };
    QTest::newRow("zero-nl") << 0.0 << nl[0] << nl[1] << "0.0";
    QTest::newRow("zero-en") << 0.0 << ","
                             << "."
                             << "0.0";
    QTest::newRow("one-nl") << 1.0 << nl[0] << nl[1] << "1.0";
    QTest::newRow("255-bytes-kb") << 255 / 1024.0 << nl[0] << nl[1] << "0.2";
    QTest::newRow("thousands-nl") << 1024.0 << nl[0] << nl[1] << "1,024.0";
    QTest::newRow("thousands-en") << 1024.0 << ","
                                  << "."
                                  << "1,024.0";
    // 281474976710655 is 2^48 - 1: the quotient lies 1/1024 below 274877906944 and must round up
    // to it.
    QTest::newRow("max-kb-nl") << 281474976710655 / 1024.0 << nl[0] << nl[1] << "274,877,906,944.0";
    QTest::newRow("max-Gb-nl") << 281474976710655 / 1073741824.0 << nl[0] << nl[1] << "262,144.0";
    QTest::newRow("max-Tb-nl") << 281474976710655 / 1099511627776.0 << nl[0] << nl[1] << "256.0";
    // 0.25 is exact in binary, so this is a true tie; rounding half to even would give "0.2".
    QTest::newRow("halfway-rounds-up") << 0.25 << nl[0] << nl[1] << "0.3";
    QTest::newRow("halfway-rounds-away-from-zero") << -0.25 << nl[0] << nl[1] << "-0.3";
    QTest::newRow("just-below-halfway") << 0.2490234375 << nl[0] << nl[1] << "0.2";
    QTest::newRow("rounds-into-the-next-whole") << 9.96875 << nl[0] << nl[1] << "10.0";
    // About -0.00098 rounds to zero, which must not come out as "-0.0".
    QTest::newRow("negative-to-zero-has-no-sign") << -1 / 1024.0 << nl[0] << nl[1] << "0.0";
    QTest::newRow("negative-grouped")
        << -922337203685477 / 1073741824.0 << nl[0] << nl[1] << "-858,993.5";
    QTest::newRow("narrow-space-grouping-fr") << 1024.0 << QString(QChar(0x202F)) << ","
                                              << "1,024.0";
    QTest::newRow("apostrophe-grouping-de-CH") << 1024.0 << QString(QChar(0x2019)) << "."
                                               << "1,024.0";
    // The C locale has no grouping symbol: the digits run on.
    QTest::newRow("no-grouping-symbol") << 281474976710655 / 1024.0 << ""
                                        << "."
                                        << "274,877,906,944.0";
}

void tst_SizeText::format()
{
    QFETCH(double, quotient);
    QFETCH(QString, group);
    QFETCH(QString, decimal);
    QFETCH(QString, figure);

    QString expected;
    // Symbol by symbol, because two replacements in a row would undo each other: with the Dutch
    // symbols "1,024.0" would become "1.024.0" and then "1,024,0".
    for (const QChar c : figure) {
        if (c == u',')
            expected += group;
        else if (c == u'.')
            expected += decimal;
        else
            expected += c;
    }
    QCOMPARE(SizeText(quotient, NumberSymbols { group, decimal }), expected);
}

QTEST_GUILESS_MAIN(tst_SizeText)
#include "tst_sizetext.moc"
