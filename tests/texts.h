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

// What a screen reader is given to speak, with · written for the no-break space that keeps two
// digits apart.
inline QString apart(const char *spoken)
{
    return QString::fromUtf8(spoken).replace(u'·', QChar(0xA0));
}
