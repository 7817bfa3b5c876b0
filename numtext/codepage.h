#pragma once

#include <QChar>

#include <cstdint>
#include <optional>

// The single-byte code page of the ASCII field: Windows-1252, with its five unassigned
// bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) given the C1 control characters of the same number,
// so that every byte has exactly one character and every such character one byte.

/// The character of byte b.
QChar CodePageChar(std::uint8_t b);

/// The byte of character ch, or nullopt when the code page has no such character.
std::optional<std::uint8_t> CodePageByte(QChar ch);
