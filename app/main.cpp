#include "frmmain.h"
#include "platformchoice.h"
#include "qttranslation.h"
#include "soundthemebell.h"
#include "waylandoffers.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QVersionNumber>

#include <cstdlib>
#include <optional>

int main(int argc, char *argv[])
{
    const std::optional<WaylandOffers> compositor = AskWaylandCompositor();
    if (!UserChosePlatform(std::getenv("QT_QPA_PLATFORM"), std::span(argv, std::size_t(argc)))) {
        if (const char *platforms = PlatformsToTry(compositor, std::getenv("DISPLAY")))
            qputenv("QT_QPA_PLATFORM", platforms);
    }
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("org.zandrik.Zandrik"));
    // The name screen readers give the program; the executable's own is lower case.
    QApplication::setApplicationName(QStringLiteral("Zandrik"));
    // The window's own texts are Dutch. Qt's, such as the context menu, follow the desktop's
    // language where Qt's translation for it is installed, and stay English elsewhere.
    QTranslator qtTexts;
    (void)InstallQtTranslation(qtTexts, QLocale::system());
    // Qt 6.4 and 6.8 sound no beep on Wayland; 6.11 rings the compositor's bell where it has one.
    const bool qtRingsWaylandBell = QLibraryInfo::version() >= QVersionNumber(6, 11);
    std::optional<SoundThemeBell> soundTheme;
    if (BellFor(QGuiApplication::platformName().toStdString(), compositor, qtRingsWaylandBell)
        == Bell::SoundTheme)
        soundTheme.emplace();
    frmMain window;
    if (soundTheme)
        QObject::connect(&window, &frmMain::beeped, [&soundTheme] { soundTheme->ring(); });
    else
        QObject::connect(&window, &frmMain::beeped, &QApplication::beep);
    window.show();
    return app.exec();
}
