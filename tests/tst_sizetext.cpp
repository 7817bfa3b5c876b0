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
// symbol, and compared in the symbols the locale's own data gives, which differ between Qt
// releases (de_CH groups with U+2019 in Qt 6.4 and 6.8, with U+0027 in 6.11).
void tst_SizeText::format_data()
{
    QTest::addColumn<double>("quotient");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("figure");

    QTest::newRow("zero-nl") << 0.0 << "nl_NL"
                             << "0.0";
    QTest::newRow("zero-en") << 0.0 << "en_US"
                             << "0.0";
    QTest::newRow("one-nl") << 1.0 << "nl_NL"
                            << "1.0";
    QTest::newRow("255-bytes-kb") << 255 / 1024.0 << "nl_NL"
                                  << "0.2";
    QTest::newRow("thousands-nl") << 1024.0 << "nl_NL"
                                  << "1,024.0";
    QTest::newRow("thousands-en") << 1024.0 << "en_US"
                                  << "1,024.0";
    QTest::newRow("max-kb-nl") << 281474976710655 / 1024.0 << "nl_NL"
                               << "274,877,906,944.0";
    QTest::newRow("max-Gb-nl") << 281474976710655 / 1073741824.0 << "nl_NL"
                               << "262,144.0";
    QTest::newRow("max-Tb-nl") << 281474976710655 / 1099511627776.0 << "nl_NL"
                               << "256.0";
    QTest::newRow("halfway-rounds-up") << 0.25 << "nl_NL"
                                       << "0.3";
    QTest::newRow("halfway-rounds-away-from-zero") << -0.25 << "nl_NL"
                                                   << "-0.3";
    QTest::newRow("just-below-halfway") << 0.2490234375 << "nl_NL"
                                        << "0.2";
    QTest::newRow("rounds-into-the-next-whole") << 9.96875 << "nl_NL"
                                                << "10.0";
    QTest::newRow("negative-to-zero-has-no-sign") << -1 / 1024.0 << "nl_NL"
                                                  << "0.0";
    QTest::newRow("negative-grouped") << -922337203685477 / 1073741824.0 << "nl_NL"
                                      << "-858,993.5";
    QTest::newRow("space-grouping-fr") << 1024.0 << "fr_FR"
                                       << "1,024.0";
    QTest::newRow("apostrophe-grouping-de-CH") << 1024.0 << "de_CH"
                                               << "1,024.0";
    QTest::newRow("threes-even-in-hi-IN") << 1234567.0 << "hi_IN"
                                          << "1,234,567.0";
}

void tst_SizeText::format()
{
    QFETCH(double, quotient);
    QFETCH(QString, locale);
    QFETCH(QString, figure);

    const QLocale inLocale(locale);
    // A locale whose two symbols were the same could not tell a misplaced one.
    QVERIFY(inLocale.groupSeparator() != inLocale.decimalPoint());
    QString expected;
    for (const QChar c : figure) {
        if (c == u',')
            expected += inLocale.groupSeparator();
        else if (c == u'.')
            expected += inLocale.decimalPoint();
        else
            expected += c;
    }
    QCOMPARE(SizeText(quotient, inLocale), expected);
}

QTEST_GUILESS_MAIN(tst_SizeText)
#include "tst_sizetext.moc"
