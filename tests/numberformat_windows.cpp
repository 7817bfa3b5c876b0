/*
 * Switches Qt's default locale alone; the destructor sets the system's locale, not an earlier
 * default.
 */
#include "numberformat.h"

#include <QLocale>

UsersNumberFormat::UsersNumberFormat(const char *name)
{
    QLocale::setDefault(QLocale(QString::fromLatin1(name)));
}

UsersNumberFormat::~UsersNumberFormat()
{
    QLocale::setDefault(QLocale::system());
}
