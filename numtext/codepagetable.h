#pragma once

#include <array>

/// The character of each byte, 0 to 255, in a single-byte code page.
using CodePageTable = std::array<char16_t, 256>;

/// Windows-1252, its five unassigned bytes given the control characters of the same number.
CodePageTable Windows1252();

/// The page the ASCII field writes its bytes in, chosen where the program is built for.
const CodePageTable &FieldCodePage();
