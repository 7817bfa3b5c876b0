#pragma once

#include <QByteArray>

/// While it lives, the number format of locale name (as "nl_NL", or "C") is the user's, where the
/// window reads it: the C library's LC_NUMERIC on Linux, from locales the tests' set-up makes,
/// and Qt's default locale, which is the window's on Windows.
class UsersNumberFormat
{
public:
    explicit UsersNumberFormat(const char *name);
    ~UsersNumberFormat();
    UsersNumberFormat(const UsersNumberFormat &) = delete;
    UsersNumberFormat &operator=(const UsersNumberFormat &) = delete;

    /// False where the system has no such locale.
    bool made() const { return m_made; }

private:
    QByteArray m_previous;
    bool m_made = true;
};
