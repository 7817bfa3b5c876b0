#include "codepagetable.h"

// Linux has no system code page a user would call "ANSI": the field keeps Windows-1252.
const CodePageTable &FieldCodePage()
{
    static const CodePageTable table = Windows1252();
    return table;
}
