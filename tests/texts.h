#pragma once

#include <QString>

#include <initializer_list>

// Texts the tests spell out by rule or by character code, control characters included.

inline QString repeated(QChar ch, qsizetype n)
{
    return QString(n, ch);
}

inline QString chars(std::initializer_list<char16_t> codes)
{
    QString text;
    for (const char16_t code : codes)
        text += QChar(code);
    return text;
}
