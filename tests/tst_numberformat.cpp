// The size figures in the number format the system itself gives each locale, as printf writes
// it: its grouping and decimal symbols with Latin digits, whatever Qt's own data says.
#include "frmmain.h"
#include "numberformat.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

namespace {

template <typename Number> QString printed(const char *format, Number number)
{
    char text[64];
    std::snprintf(text, sizeof text, format, number);
    return QString::fromUtf8(text);
}

} // namespace

class tst_NumberFormat : public QObject
{
    Q_OBJECT

private slots:
    void sizesAsTheSystemWritesThem_data();
    void sizesAsTheSystemWritesThem();
};

void tst_NumberFormat::sizesAsTheSystemWritesThem_data()
{
    QTest::addColumn<QByteArray>("locale");

    for (const char *locale : { "nl_NL", "en_US", "de_DE", "de_CH", "fr_FR", "fr_CA", "pt_BR",
             "hi_IN", "ar_EG", "fa_IR", "he_IL", "ja_JP", "C" })
        QTest::newRow(locale) << QByteArray(locale);
}

void tst_NumberFormat::sizesAsTheSystemWritesThem()
{
    QFETCH(QByteArray, locale);

    const UsersNumberFormat format(locale.constData());
    if (!format.made())
        QSKIP(qPrintable("this system cannot make the locale " + locale));
    // The symbols as printf places them: between the thousands of 1000, and in a half.
    const QString thousand = printed("%'d", 1000);
    const QString half = printed("%.1f", 0.5);
    const QString group = thousand.sliced(1, thousand.size() - 4);
    const QString decimal = half.sliced(1, half.size() - 2);

    frmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto spoken = [&](const char *label) {
        return QAccessible::queryAccessibleInterface(window.findChild<QLabel *>(label))
            ->text(QAccessible::Name);
    };
    QCOMPARE(spoken("lblkb"), "0" + decimal + "0 kb");

    auto *hex = window.findChild<QLineEdit *>("txtData3");
    hex->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(hex, "FFFFFFFFFFFF");
    QTest::keyClick(hex, Qt::Key_Tab);
    QCOMPARE(spoken("lblkb"),
        QStringList({ "274", "877", "906", "944" }).join(group) + decimal + "0 kb");
    QCOMPARE(spoken("lblMb"), QStringList({ "268", "435", "456" }).join(group) + decimal + "0 Mb");
    QCOMPARE(spoken("lblGb"), "262" + group + "144" + decimal + "0 Gb");
    QCOMPARE(spoken("lblTb"), "256" + decimal + "0 Tb");
    // Whatever the symbols, a figure shows whole or as "########", never clipped.
    for (const char *name : { "lblkb", "lblMb", "lblGb", "lblTb" }) {
        auto *label = window.findChild<QLabel *>(name);
        const QString whole = spoken(name).section(u' ', 0, -2);
        QVERIFY2(label->text() == whole || label->text() == "########", name);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
    }
}

QTEST_MAIN(tst_NumberFormat)
#include "tst_numberformat.moc"
