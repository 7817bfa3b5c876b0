#include "platform/numbersymbols.h"

#include <QStringDecoder>

#include <clocale>
#include <langinfo.h>
#include <locale.h>

namespace {

// The symbols are bytes in the character set of the locale LC_NUMERIC names, which need not be
// the one LC_CTYPE names.
QStringDecoder numericDecoder()
{
    const locale_t numeric = newlocale(LC_CTYPE_MASK, std::setlocale(LC_NUMERIC, nullptr), 0);
    QStringDecoder decoder(numeric ? nl_langinfo_l(CODESET, numeric) : "UTF-8");
    if (numeric)
        freelocale(numeric);
    return decoder.isValid() ? std::move(decoder) : QStringDecoder(QStringDecoder::Utf8);
}

} // namespace

// The C library's locale data gives the symbols that go with the Latin digits the fields use,
// where Qt's data for some locales (Arabic, Persian) gives those of their own digits, and it is
// what the user's locale definition says where the two differ (fr_CA's narrow space). Qt has set
// the C library's locale from the environment (LC_ALL, LC_NUMERIC, LANG) as it started.
commit::NumberSymbols UserNumberSymbols()
{
    const std::lconv *numeric = std::localeconv();
    QStringDecoder decode = numericDecoder();
    commit::NumberSymbols symbols;
    symbols.group = decode(numeric->thousands_sep);
    symbols.decimal = decode(numeric->decimal_point);
    return symbols;
}
