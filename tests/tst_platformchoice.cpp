#include "platformchoice.h"

#include <QTest>

#include <vector>

class tst_PlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void prefersXcb_data();
    void prefersXcb();
};

void tst_PlatformChoice::prefersXcb_data()
{
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<bool>("xcb");

    const QByteArrayList plain = { "zandrik" };
    QTest::newRow("wayland-session-with-xwayland")
        << QByteArray() << QByteArray(":0") << plain << true;
    QTest::newRow("no-display") << QByteArray() << QByteArray() << plain << false;
    QTest::newRow("user-chose-wayland")
        << QByteArray("wayland") << QByteArray(":0") << plain << false;
    QTest::newRow("user-chose-by-argument")
        << QByteArray() << QByteArray(":0") << QByteArrayList { "zandrik", "-platform", "wayland" }
        << false;
}

void tst_PlatformChoice::prefersXcb()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArray, display);
    QFETCH(QByteArrayList, arguments);
    QFETCH(bool, xcb);

    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    QCOMPARE(PrefersXcb(chosen.isNull() ? nullptr : chosen.constData(),
                 display.isNull() ? nullptr : display.constData(), argv),
        xcb);
}

QTEST_GUILESS_MAIN(tst_PlatformChoice)
#include "tst_platformchoice.moc"
