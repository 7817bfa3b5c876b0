#include "platform/bundledfaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

// Windows has neither face: they come in the fonts folder beside the program.
void LoadBundledFaces()
{
    static const bool loaded = [] {
        const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
        const QStringList faces
            = fonts.entryList({ QStringLiteral("*.ttf"), QStringLiteral("*.otf") }, QDir::Files);
        for (const QString &face : faces)
            QFontDatabase::addApplicationFont(fonts.filePath(face));
        return true;
    }();
    (void)loaded;
}
