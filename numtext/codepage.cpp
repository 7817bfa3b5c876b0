/*
 * Converts between bytes and characters in both directions from one 32-entry table, so the two
 * functions stay inverse only while its entries are distinct and none is a Latin-1 code outside
 * the row.
 */
#include "codepage.h"

#include <algorithm>
#include <array>

namespace {

// Bytes 0x80-0x9F; the rest of the page coincides with Latin-1.
constexpr std::array<char16_t, 32> HighControlRow = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021, //
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F, //
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014, //
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

constexpr bool inHighControlRow(unsigned code)
{
    return code >= 0x80 && code <= 0x9F;
}

} // namespace

QChar CodePageChar(std::uint8_t b)
{
    return inHighControlRow(b) ? QChar(HighControlRow[b - 0x80]) : QChar(char16_t(b));
}

std::optional<std::uint8_t> CodePageByte(QChar ch)
{
    const char16_t code = ch.unicode();
    // U+0080 fails this test and, absent from the table, gives nullopt; U+0081 is found at index 1
    // and gives 0x81.
    if (code <= 0xFF && !inHighControlRow(code))
        return static_cast<std::uint8_t>(code);
    const auto found = std::find(HighControlRow.begin(), HighControlRow.end(), code);
    if (found == HighControlRow.end())
        return std::nullopt;
    // The index is at most 31, so the byte ends at 0x9F.
    return static_cast<std::uint8_t>(0x80 + (found - HighControlRow.begin()));
}
