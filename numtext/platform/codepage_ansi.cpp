#include "platform/codepage_ansi.h"

#include <windows.h>

std::optional<CodePageTable> SingleByteCodePage(unsigned codePage)
{
    CPINFO info;
    if (!GetCPInfo(codePage, &info) || info.MaxCharSize != 1)
        return std::nullopt;
    // Without the error flag Windows gives a byte the page leaves unassigned the control character
    // of the same number (0x80-0x9F) or one of the private use area (above), never a letter:
    // another page's letter pasted in then cannot pass for that byte.
    CodePageTable table;
    for (unsigned b = 0; b < table.size(); ++b) {
        const char byte = char(b);
        wchar_t character = 0;
        const bool converted = MultiByteToWideChar(codePage, 0, &byte, 1, &character, 1) == 1;
        table[b] = converted ? char16_t(character) : char16_t(b);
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
