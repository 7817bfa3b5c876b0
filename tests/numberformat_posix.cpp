/*
 * Switches LC_NUMERIC and Qt's default locale together; the destructor restores the saved
 * LC_NUMERIC but gives Qt the system's locale.
 */
#include "numberformat.h"

#include <QLocale>

#include <clocale>

// Copied at once, since a later setlocale may overwrite the returned string.
UsersNumberFormat::UsersNumberFormat(const char *name)
    : m_previous(std::setlocale(LC_NUMERIC, nullptr))
{
    QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    const QByteArray locale
        = qstrcmp(name, "C") == 0 ? QByteArray(name) : name + QByteArray(".UTF-8");
    m_made = std::setlocale(LC_NUMERIC, locale.constData()) != nullptr;
}

UsersNumberFormat::~UsersNumberFormat()
{
    std::setlocale(LC_NUMERIC, m_previous.constData());
    QLocale::setDefault(QLocale::system());
}
