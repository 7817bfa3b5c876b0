/*
 * Table-driven checks of the functions that pick the Qt platforms to try, word the reason Qt could
 * not start, and choose which bell to ring. Qt Test runs each test slot once for every row its
 * `_data` slot adds, and QFETCH reads the columns back by name and type. Environment values travel
 * as QByteArray so that a null array can stand for an unset variable and an empty one for a
 * variable set to nothing. The test slots turn null arrays into null pointers before the call, so
 * the rows never touch the real environment.
 */
#include "platformchoice.h"

#include <QTest>

#include <vector>

// QTest stores column values as QVariant, so the types used as columns must be known to the
// meta-type system.
Q_DECLARE_METATYPE(std::optional<WaylandOffers>)
Q_DECLARE_METATYPE(Bell)

class tst_PlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void userChoiceStands_data();
    void userChoiceStands();
    void displayNamed_data();
    void displayNamed();
    void platformsToTry_data();
    void platformsToTry();
    void whereQtFailed_data();
    void whereQtFailed();
    void bellFor_data();
    void bellFor();
};

void tst_PlatformChoice::userChoiceStands_data()
{
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArray>("platforms"); // null: none chosen

    // A default-constructed QByteArray is null, while QByteArray("") is empty but not null; the
    // next two rows differ only in that, and both must count as no choice.
    const QByteArray none;
    QTest::newRow("nothing chosen") << none << QByteArrayList { "zandrik" } << none;
    QTest::newRow("empty variable") << QByteArray("") << QByteArrayList { "zandrik" } << none;
    QTest::newRow("variable") << QByteArray("wayland") << QByteArrayList { "zandrik" }
                              << QByteArray("wayland");
    // The first entry is the program name, as in a real argv; the option and its value follow as
    // separate entries.
    QTest::newRow("argument") << none << QByteArrayList { "zandrik", "-platform", "wayland" }
                              << QByteArray("wayland");
    QTest::newRow("long argument")
        << none << QByteArrayList { "zandrik", "--platform", "xcb" } << QByteArray("xcb");
    // Qt takes the argument over the variable.
    QTest::newRow("argument and variable")
        << QByteArray("xcb") << QByteArrayList { "zandrik", "-platform", "bogus" }
        << QByteArray("bogus");
}

void tst_PlatformChoice::userChoiceStands()
{
    QFETCH(QByteArray, chosen);
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArray, platforms);

    // These pointers lead into the buffers of `arguments`, which must stay alive and unchanged
    // until the call is over. The loop takes non-const references because the entries have to be
    // writable, like those of main.
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    // A null pointer plays the part of an unset variable. The result is wrapped in a QByteArray so
    // that QCOMPARE compares the text and not the addresses; null and empty arrays compare equal
    // there.
    QCOMPARE(
        QByteArray(UserPlatforms(chosen.isNull() ? nullptr : chosen.constData(), argv)), platforms);
}

void tst_PlatformChoice::displayNamed_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("waylandSocket");
    QTest::addColumn<bool>("named");

    const QByteArray unset;
    QTest::newRow("none") << unset << unset << unset << false;
    // Variables set to nothing name no display, just like unset ones.
    QTest::newRow("all empty") << QByteArray("") << QByteArray("") << QByteArray("") << false;
    QTest::newRow("X display") << QByteArray(":0") << unset << unset << true;
    QTest::newRow("Wayland display") << unset << QByteArray("wayland-0") << unset << true;
    // WAYLAND_SOCKET holds the number of an already open file descriptor, not a name, and is
    // enough on its own.
    QTest::newRow("socket a compositor hands on") << unset << unset << QByteArray("3") << true;
}

void tst_PlatformChoice::displayNamed()
{
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, waylandSocket);
    QFETCH(bool, named);

    // The pointer returned belongs to the fetched array, which outlives the call.
    const auto value = [](const QByteArray &v) { return v.isNull() ? nullptr : v.constData(); };
    QCOMPARE(DisplayNamed(value(display), value(waylandDisplay), value(waylandSocket)), named);
}

void tst_PlatformChoice::platformsToTry_data()
{
    QTest::addColumn<std::optional<WaylandOffers>>("compositor");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("platforms");

    // An empty optional means nothing is known of a compositor, whether it failed to answer or
    // there is none.
    const std::optional<WaylandOffers> none;
    const WaylandOffers framesAndRings { .serverSideDecorations = true, .systemBell = true };
    const WaylandOffers framesOnly { .serverSideDecorations = true, .systemBell = false };
    const WaylandOffers ringsOnly { .serverSideDecorations = false, .systemBell = true };
    const QByteArray x(":0");

    // A compositor that frames and places the window (KWin, sway): sharp and centred, whatever
    // its bell.
    QTest::newRow("frames and rings")
        << std::optional(framesAndRings) << x << QByteArray("wayland;xcb");
    QTest::newRow("frames, no bell") << std::optional(framesOnly) << x << QByteArray("wayland;xcb");
    // With a compositor that draws frames, xcb stays in the list as second choice even when
    // DISPLAY is unset; a null result is expected only where frames are missing as well.
    QTest::newRow("frames, without XWayland")
        << std::optional(framesOnly) << QByteArray() << QByteArray("wayland;xcb");
    // Natively Qt would draw its own frame and could not centre the window (mutter, weston).
    QTest::newRow("no frame of its own")
        << std::optional(ringsOnly) << x << QByteArray("xcb;wayland");
    // The X display may turn out unreachable: Wayland comes next.
    QTest::newRow("compositor not answering") << none << x << QByteArray("xcb;wayland");
    // Same input as the row above: an X11 session and a silent compositor look alike to the
    // function, so both must give the same order.
    QTest::newRow("X11 session") << none << x << QByteArray("xcb;wayland");
    QTest::newRow("neither named: Qt's own choice") << none << QByteArray() << QByteArray();
    QTest::newRow("no XWayland, no frame: Qt's own choice")
        << std::optional(ringsOnly) << QByteArray() << QByteArray();
    // An empty DISPLAY must not put xcb in the list; the outcome matches the unset case above.
    QTest::newRow("empty DISPLAY: Qt's own choice")
        << std::optional(ringsOnly) << QByteArray("") << QByteArray();
}

void tst_PlatformChoice::platformsToTry()
{
    QFETCH(std::optional<WaylandOffers>, compositor);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, platforms);

    QCOMPARE(
        QByteArray(PlatformsToTry(compositor, display.isNull() ? nullptr : display.constData())),
        platforms);
}

// The expected text holds one reason for each platform, in the order of the list and joined by ";
// ". Thus "xcb;wayland" gives the X reason first, and "wayland;xcb" the same X reason last.
void tst_PlatformChoice::whereQtFailed_data()
{
    QTest::addColumn<QByteArray>("platforms");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("waylandSocket");
    QTest::addColumn<QByteArray>("told");

    const QByteArray unset;
    const QByteArray x = "the X display :77 (DISPLAY) does not answer";
    const QByteArray wayland = "the Wayland display wayland-7 (WAYLAND_DISPLAY) does not answer";
    QTest::newRow("X, then Wayland unnamed")
        << QByteArray("xcb;wayland") << QByteArray(":77") << unset << unset
        << x + "; WAYLAND_DISPLAY is not set, and no Wayland display answers";
    QTest::newRow("Wayland, then X") << QByteArray("wayland;xcb") << QByteArray(":77")
                                     << QByteArray("wayland-7") << unset << wayland + "; " + x;
    // Both Wayland variables are set here, and the socket takes precedence: the message leaves out
    // wayland-7.
    QTest::newRow("the socket a compositor hands on")
        << QByteArray("wayland") << unset << QByteArray("wayland-7") << QByteArray("5")
        << QByteArray("the Wayland socket handed over (WAYLAND_SOCKET) does not answer");
    QTest::newRow("X chosen, none set")
        << QByteArray("xcb") << unset << unset << unset << QByteArray("DISPLAY is not set");
    // DISPLAY is set, yet the message must not mention it, since the platform asked for does not
    // use it.
    QTest::newRow("a platform Qt does not have")
        << QByteArray("bogus") << QByteArray(":77") << unset << unset
        << QByteArray("Qt has no platform bogus that starts here");
    // Qt's own choice: what is named, as Qt tries it.
    QTest::newRow("Qt's own choice")
        << unset << unset << QByteArray("wayland-7") << unset << wayland;
}

void tst_PlatformChoice::whereQtFailed()
{
    QFETCH(QByteArray, platforms);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, waylandSocket);
    QFETCH(QByteArray, told);

    const auto value = [](const QByteArray &v) { return v.isNull() ? nullptr : v.constData(); };
    const std::string said = WhereQtFailed(
        value(platforms), value(display), value(waylandDisplay), value(waylandSocket));
    // Converted to QByteArray so that a mismatch prints both texts.
    QCOMPARE(QByteArray::fromStdString(said), told);
}

// Outside Wayland the answer is Bell::Qt whatever the other columns hold. On Wayland it takes both
// a compositor with a bell and a Qt able to ring it; if either is lacking or unknown, the sound
// theme steps in.
void tst_PlatformChoice::bellFor_data()
{
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<std::optional<WaylandOffers>>("compositor");
    QTest::addColumn<bool>("qtRingsBell");
    QTest::addColumn<Bell>("bell");

    const std::optional<WaylandOffers> none;
    const WaylandOffers rings { .serverSideDecorations = true, .systemBell = true };
    const WaylandOffers silent { .serverSideDecorations = true, .systemBell = false };

    QTest::newRow("X11: the X bell") << QByteArray("xcb") << none << false << Bell::Qt;
    QTest::newRow("XWayland on a compositor with a bell")
        << QByteArray("xcb") << std::optional(rings) << true << Bell::Qt;
    QTest::newRow("Wayland, its bell rung by Qt")
        << QByteArray("wayland") << std::optional(rings) << true << Bell::Qt;
    // Differs from the row above only in `qtRingsBell`, which alone tips the choice.
    QTest::newRow("Wayland, a bell this Qt cannot ring")
        << QByteArray("wayland") << std::optional(rings) << false << Bell::SoundTheme;
    // The opposite case: Qt could ring, but the compositor offers nothing to ring.
    QTest::newRow("Wayland without a bell")
        << QByteArray("wayland") << std::optional(silent) << true << Bell::SoundTheme;
    // The user chose Wayland where the compositor could not be asked.
    QTest::newRow("Wayland, compositor unknown")
        << QByteArray("wayland") << none << true << Bell::SoundTheme;
    // Platform names that carry a suffix must count as Wayland too; an exact match on "wayland"
    // would give Bell::Qt here, as for offscreen.
    QTest::newRow("Wayland with a shell named")
        << QByteArray("wayland-egl") << std::optional(silent) << true << Bell::SoundTheme;
    QTest::newRow("offscreen") << QByteArray("offscreen") << none << false << Bell::Qt;
}

void tst_PlatformChoice::bellFor()
{
    QFETCH(QByteArray, platform);
    QFETCH(std::optional<WaylandOffers>, compositor);
    QFETCH(bool, qtRingsBell);
    QFETCH(Bell, bell);

    QCOMPARE(BellFor(platform.toStdString(), compositor, qtRingsBell), bell);
}

// Creates a QCoreApplication only, so no platform plugin is loaded and the tests run without a
// display.
QTEST_GUILESS_MAIN(tst_PlatformChoice)
#include "tst_platformchoice.moc"
