#pragma once

#include "currency.h"

#include <QString>

#include <cstdint>
#include <optional>

// Reading and writing the number texts of the converter's fields. Nothing here keeps state.
namespace mdlCode {

/// 2^48: the smallest value too large for the 48-bit notations.
inline const Currency ValueLimit = *Currency::fromWhole(std::int64_t(1) << 48);

/// The longest text a field holds; its length is a 16-bit signed count.
inline constexpr qsizetype MaxTextLength = 32'767;

/// The value of one digit character. In ASCII mode that is the character's byte in the code
/// page, or nullopt when the page has no such character. Otherwise it is the code minus 48,
/// less a further 7 above 9 ("0"-"9" give 0-9, "A"-"F" 10-15), whatever the character.
std::optional<std::int16_t> DigitValue(QChar ch, bool asciiMode);

/// Reads text in radix (2, 8, 16, or 256 with asciiMode) into value, which it writes and leaves
/// holding a partial sum on failure. False when the text is longer than MaxTextLength, holds a
/// digit outside the radix, or when a place value, a term or the total cannot be represented
/// or the total reaches ValueLimit.
[[nodiscard]] bool TextToValue(
    const QString &text, Currency &value, std::int16_t radix, bool asciiMode);

/// The character of one digit. In radix mode a digit above 9 is raised by 7 in the caller's
/// variable before the character is made, so callers pass a scratch variable.
QString DigitText(std::int16_t &digit, bool asciiMode);

/// result followed by digitText, except that a leading zero digit is dropped: then digitText
/// is cleared in the caller's variable. result is taken by value so that a caller building a
/// text can move it in and have the digit appended in place.
QString JoinDigit(QString result, QString &digitText, bool asciiMode);

/// The low 48 bits of value's two's complement in radix 2, 8, 16, or 256 with asciiMode,
/// most significant digit first, without leading zeros; empty for 0.
QString ValueToText(const Currency &value, std::int16_t radix, bool asciiMode);

/// True when every character of text occurs in allowed, comparing codes exactly.
bool HasOnlyChars(const QString &text, const QString &allowed);

/// True when text is an integer written the way the number writes itself: "0", or "1"-"9"
/// followed by at most 14 further digits, optionally after "-". "-0" passes too.
bool IsPlainInteger(const QString &text);

} // namespace mdlCode
