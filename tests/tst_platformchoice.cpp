#include "platformchoice.h"

#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(std::optional<WaylandOffers>)

class tst_PlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void userChoiceStands_data();
    void userChoiceStands();
    void platformsToTry_data();
    void platformsToTry();
};

void tst_PlatformChoice::userChoiceStands_data()
{
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<bool>("userChose");

    QTest::newRow("nothing chosen") << QByteArray() << QByteArrayList { "zandrik" } << false;
    QTest::newRow("empty variable") << QByteArray("") << QByteArrayList { "zandrik" } << false;
    QTest::newRow("variable") << QByteArray("wayland") << QByteArrayList { "zandrik" } << true;
    QTest::newRow("argument") << QByteArray()
                              << QByteArrayList { "zandrik", "-platform", "wayland" } << true;
    QTest::newRow("long argument")
        << QByteArray() << QByteArrayList { "zandrik", "--platform", "xcb" } << true;
}

void tst_PlatformChoice::userChoiceStands()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArrayList, arguments);
    QFETCH(bool, userChose);

    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    QCOMPARE(UserChosePlatform(chosen.isNull() ? nullptr : chosen.constData(), argv), userChose);
}

void tst_PlatformChoice::platformsToTry_data()
{
    QTest::addColumn<std::optional<WaylandOffers>>("compositor");
    QTest::addColumn<bool>("qtRingsBell");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("platforms");

    const std::optional<WaylandOffers> none;
    const WaylandOffers framesAndRings { .serverSideDecorations = true, .systemBell = true };
    const WaylandOffers framesOnly { .serverSideDecorations = true, .systemBell = false };
    const WaylandOffers ringsOnly { .serverSideDecorations = false, .systemBell = true };
    const QByteArray x(":0");

    // A compositor that frames, places and rings, with a Qt that rings it: sharp, centred, heard.
    QTest::newRow("frames and rings, Qt rings")
        << std::optional(framesAndRings) << true << x << QByteArray("wayland;xcb");
    QTest::newRow("same, without XWayland")
        << std::optional(framesAndRings) << true << QByteArray() << QByteArray("wayland;xcb");
    // Natively the beep would be lost: XWayland carries it.
    QTest::newRow("frames and rings, Qt cannot ring")
        << std::optional(framesAndRings) << false << x << QByteArray("xcb;wayland");
    QTest::newRow("frames, no bell")
        << std::optional(framesOnly) << true << x << QByteArray("xcb;wayland");
    // Natively Qt would draw its own frame and could not centre the window.
    QTest::newRow("no frame of its own")
        << std::optional(ringsOnly) << true << x << QByteArray("xcb;wayland");
    // The X display may turn out unreachable: Wayland comes next.
    QTest::newRow("compositor not answering") << none << true << x << QByteArray("xcb;wayland");
    QTest::newRow("X11 session") << none << false << x << QByteArray("xcb;wayland");
    QTest::newRow("neither named: Qt's own choice")
        << none << false << QByteArray() << QByteArray();
    QTest::newRow("no XWayland, no frame: Qt's own choice")
        << std::optional(ringsOnly) << true << QByteArray() << QByteArray();
}

void tst_PlatformChoice::platformsToTry()
{
    QFETCH(std::optional<WaylandOffers>, compositor);
    QFETCH(bool, qtRingsBell);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, platforms);

    QCOMPARE(QByteArray(PlatformsToTry(
                 compositor, qtRingsBell, display.isNull() ? nullptr : display.constData())),
        platforms);
}

QTEST_GUILESS_MAIN(tst_PlatformChoice)
#include "tst_platformchoice.moc"
