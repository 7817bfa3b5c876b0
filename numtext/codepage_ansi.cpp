#include "codepage_ansi.h"

#include <windows.h>

std::optional<CodePageTable> SingleByteCodePage(unsigned codePage)
{
    CPINFO info;
    if (!GetCPInfo(codePage, &info) || info.MaxCharSize != 1)
        return std::nullopt;
    CodePageTable table;
    for (unsigned b = 0; b < table.size(); ++b) {
        const char byte = char(b);
        wchar_t character = 0;
        const bool assigned
            = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, &byte, 1, &character, 1) == 1;
        table[b] = assigned ? char16_t(character) : char16_t(b);
    }
    return table;
}

// The system's ANSI code page, the one every other program here means by "ANSI", and the one
// that holds the user's letters; where that page is not single-byte, Windows-1252, as on Linux.
const CodePageTable &FieldCodePage()
{
    static const CodePageTable table = SingleByteCodePage(GetACP()).value_or(Windows1252());
    return table;
}
