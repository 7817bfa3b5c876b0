#include "platform/numbersymbols.h"

#include <QLocale>

// Qt's system locale on Windows is the user's regional settings, custom symbols included.
commit::NumberSymbols UserNumberSymbols()
{
    const QLocale locale;
    return { locale.groupSeparator(), locale.decimalPoint() };
}
