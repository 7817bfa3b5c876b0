#include "mdlcode.h"

#include "codepage.h"

#include <bit>
#include <cmath>
#include <utility>

namespace mdlCode {

namespace {

// The written value splits into two halves of 24 bits, each cut into whole digits.
constexpr int HalfBits = 24;

constexpr char16_t ZeroChar = u'0';
constexpr std::int16_t LetterGap = 7; // from "9" + 1 to "A"

} // namespace

std::optional<std::int16_t> DigitValue(QChar ch, bool asciiMode)
{
    if (asciiMode) {
        const auto byte = CodePageByte(ch);
        if (!byte)
            return std::nullopt;
        return std::int16_t(*byte);
    }
    auto v = std::int16_t(ch.unicode() - ZeroChar);
    if (v > 9)
        v = std::int16_t(v - LetterGap);
    return v;
}

bool TextToValue(const QString &text, Currency &value, std::int16_t radix, bool asciiMode)
{
    value = Currency();
    const qsizetype n = text.size();
    if (n > MaxTextLength)
        return false;
    for (qsizetype i = 0; i < n; ++i) {
        const auto digit = DigitValue(text[i], asciiMode);
        if (!digit || *digit < 0 || *digit >= radix)
            return false;
        // The place value is computed for zero digits too, so a long enough run of zeros
        // fails once it passes the range of a double.
        const double place = std::pow(double(radix), double(n - 1 - i));
        if (!std::isfinite(place))
            return false;
        const auto term = Currency::fromDouble(place * *digit);
        if (!term)
            return false;
        const auto sum = value.plus(*term);
        if (!sum)
            return false;
        value = *sum;
        if (value >= ValueLimit)
            return false;
    }
    return true;
}

QString DigitText(std::int16_t &digit, bool asciiMode)
{
    if (asciiMode)
        return QString(CodePageChar(std::uint8_t(digit)));
    if (digit > 9)
        digit = std::int16_t(digit + LetterGap);
    return QString(QChar(char16_t(ZeroChar + digit)));
}

QString JoinDigit(QString result, QString &digitText, bool asciiMode)
{
    const QChar zero = asciiMode ? QChar(char16_t(0)) : QChar(ZeroChar);
    if (result.isEmpty() && digitText.size() == 1 && digitText[0] == zero)
        digitText.clear();
    result += digitText;
    return result;
}

QString ValueToText(const Currency &value, std::int16_t radix, bool asciiMode)
{
    Q_ASSERT(radix == 2 || radix == 8 || radix == 16 || radix == 256);
    const int digitBits = std::countr_zero(unsigned(radix));
    const int digitsPerHalf = HalfBits / digitBits;
    // Whole numbers and a shift that floors keep even the bottom of the range exact, where the
    // high half times 2^24 would leave the fixed-point range.
    const std::int64_t whole = value.whole();
    const std::int64_t high = whole >> HalfBits;
    const std::int64_t low = whole - high * (std::int64_t(1) << HalfBits);

    QString result;
    result.reserve(2 * digitsPerHalf);
    for (const std::int64_t half : { high, low }) {
        for (int i = digitsPerHalf; i >= 1; --i) {
            auto digit = std::int16_t((half >> (digitBits * (i - 1))) & (radix - 1));
            QString digitText = DigitText(digit, asciiMode);
            result = JoinDigit(std::move(result), digitText, asciiMode);
        }
    }
    return result;
}

bool HasOnlyChars(const QString &text, const QString &allowed)
{
    for (const QChar ch : text) {
        if (!allowed.contains(ch, Qt::CaseSensitive))
            return false;
    }
    return true;
}

bool IsPlainInteger(const QString &text)
{
    constexpr qsizetype MaxDigits = 15; // 10^15 and above write themselves with an exponent
    const QStringView digits = QStringView(text).sliced(text.startsWith(u'-') ? 1 : 0);
    if (digits.isEmpty() || digits.size() > MaxDigits)
        return false;
    if (digits[0] == u'0' && digits.size() > 1)
        return false;
    for (const QChar ch : digits) {
        if (ch < u'0' || ch > u'9')
            return false;
    }
    return true;
}

} // namespace mdlCode
