/*
 * Loads Qt's qtbase translation for the locale from the given folder, and installs it only if
 * loaded.
 */
#include "qttranslation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

bool InstallQtTranslation(QTranslator &translator, const QLocale &locale, const QString &folder)
{
    return translator.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)
        && QCoreApplication::installTranslator(&translator);
}
