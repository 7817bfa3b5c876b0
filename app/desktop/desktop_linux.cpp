/*
 * Chooses Qt's platform before Qt starts, watches over that start and picks the beep once Qt runs.
 * The constructor leaves its findings in Choices for the later calls: the platform list goes into
 * the failure line, and the compositor's offers help decide the bell. The constructor and
 * qtStarting belong before the QApplication, bell after it, because it asks Qt which platform it
 * took.
 */
#include "desktop.h"

#include "platformchoice.h"
#include "qtstartwatch.h"
#include "soundthemebell.h"
#include "waylandoffers.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QVersionNumber>

#include <cstdlib>
#include <optional>

struct Desktop::Choices
{
    bool userChosePlatform = false;
    const char *platforms = nullptr; // what Qt is to try, in order; nullptr: Qt chooses
    std::optional<WaylandOffers> compositor;
    std::optional<QtStartWatch> start;
    std::optional<SoundThemeBell> soundTheme;
};

Desktop::Desktop(std::span<char *const> arguments)
    : choices(std::make_unique<Choices>())
{
    choices->compositor = AskWaylandCompositor();
    choices->platforms = UserPlatforms(std::getenv("QT_QPA_PLATFORM"), arguments);
    // An empty QT_QPA_PLATFORM counts as no choice: UserPlatforms returns nullptr for it.
    choices->userChosePlatform = choices->platforms;
    if (!choices->userChosePlatform) {
        choices->platforms = PlatformsToTry(choices->compositor, std::getenv("DISPLAY"));
        if (choices->platforms)
            qputenv("QT_QPA_PLATFORM", choices->platforms);
    }
}

void Desktop::qtStarting()
{
    choices->start.emplace(WhereQtFailed(choices->platforms, std::getenv("DISPLAY"),
        std::getenv("WAYLAND_DISPLAY"), std::getenv("WAYLAND_SOCKET")));
}

void Desktop::qtStarted()
{
    // Destroying the watch gives standard error back and replays what was held.
    choices->start.reset();
}

std::optional<std::string> Desktop::whyNoWindow() const
{
    const bool named = DisplayNamed(
        std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("WAYLAND_SOCKET"));
    if (choices->userChosePlatform || named)
        return std::nullopt;
    return std::string("no display to open the window on: neither DISPLAY (X11) nor ")
        + "WAYLAND_DISPLAY (Wayland) is set";
}

Desktop::~Desktop() = default;

std::function<void()> Desktop::bell()
{
    // Qt 6.4 and 6.8 sound no beep on Wayland; 6.11 rings the compositor's bell where it has one.
    const bool qtRingsWaylandBell = QLibraryInfo::version() >= QVersionNumber(6, 11);
    if (BellFor(
            QGuiApplication::platformName().toStdString(), choices->compositor, qtRingsWaylandBell)
        == Bell::Qt)
        return &QApplication::beep;
    // The function returned refers to the bell inside choices, so it must not be called after this
    // Desktop is destroyed.
    SoundThemeBell &bell = choices->soundTheme.emplace();
    return [&bell] { bell.ring(); };
}

QString QtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
