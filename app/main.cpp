#include "desktop.h"
#include "frmmain.h"
#include "qttranslation.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include <cstdio>

int main(int argc, char *argv[])
{
    Desktop desktop(std::span(argv, std::size_t(argc)));
    // One clear line and a failure, where Qt would abort with a core dump.
    if (const std::optional<std::string> why = desktop.whyNoWindow()) {
        std::fprintf(stderr, "zandrik: %s\n", why->c_str());
        return 1;
    }
    desktop.qtStarting();
    QApplication app(argc, argv);
    desktop.qtStarted();
    QApplication::setDesktopFileName(QStringLiteral("org.zandrik.Zandrik"));
    // The name screen readers give the program; the executable's own is lower case.
    QApplication::setApplicationName(QStringLiteral("Zandrik"));
    // The window's own texts are Dutch. Qt's, such as the context menu, follow the desktop's
    // language where Qt's translation for it is installed, and stay English elsewhere.
    QTranslator qtTexts;
    (void)InstallQtTranslation(qtTexts, QLocale::system(), QtTranslationsFolder());
    frmMain window;
    QObject::connect(&window, &frmMain::beeped, &window, desktop.bell());
    window.show();
    return app.exec();
}
