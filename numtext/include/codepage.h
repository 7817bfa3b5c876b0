#pragma once

#include <QChar>

#include <cstdint>
#include <optional>

// The single-byte code page of the ASCII field: Windows-1252, on Windows the system's ANSI code
// page where that is single-byte. A byte the page leaves unassigned is given a character that is
// no letter of any page, as Windows gives it: in Windows-1252 (0x81, 0x8D, 0x8F, 0x90, 0x9D) the
// control character of the same number. So every byte has exactly one character and every such
// character one byte.

/// The character of byte b.
QChar CodePageChar(std::uint8_t b);

/// The byte of character ch, or nullopt when the code page has no such character.
std::optional<std::uint8_t> CodePageByte(QChar ch);
