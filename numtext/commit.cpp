#include "commit.h"

#include "mdlcode.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace commit {

namespace {

// How a field's text is read, and how the value is written into it.
enum class Notation {
    Digits, // by mdlCode, in the field's radix
    Number, // as the number writes itself: decimal, with its sign
};

// Everything in which one field's rule differs from another's.
struct FieldRule
{
    Field field;
    Notation notation;
    std::int16_t radix;
    bool asciiMode;
    const char16_t *allowed; // nullptr: every text passes
    bool trimsSpaces; // not in the ASCII field, whose spaces are characters of the value
    bool upperCasesLetters; // a to f become A to F before the set test
};

constexpr FieldRule Fields[] = {
    { Field::Binary, Notation::Digits, 2, false, u"01", true, false },
    { Field::Octal, Notation::Digits, 8, false, u"01234567", true, false },
    { Field::Decimal, Notation::Number, 10, false, u"-0123456789", true, false },
    { Field::Hexadecimal, Notation::Digits, 16, false, u"0123456789ABCDEF", true, true },
    { Field::Ascii, Notation::Digits, 256, true, nullptr, false, false },
};
static_assert(OneRowPerField(Fields), "one rule for each field, in field order");

// A value copied from a terminal line brings its line end, and sometimes a tab, along.
bool isOuterSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

QString withoutOuterSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isOuterSpace(text[first]))
        ++first;
    while (last > first && isOuterSpace(text[last - 1]))
        --last;
    return text.sliced(first, last - first);
}

// Only a to f: Qt's upper-casing makes these letters of other characters too, FF of the ligature
// ﬀ that copied text brings, and a text that is no number of the field would pass the set test.
QString withLettersUpperCased(QString text)
{
    for (QChar &c : text) {
        if (c >= u'a' && c <= u'f')
            c = QChar(char16_t(c.unicode() - u'a' + u'A'));
    }
    return text;
}

// The text as the field reads it, or nullopt when it must be put back: a character outside the
// field's digits, or a decimal text that is not the number as it writes itself.
std::optional<QString> CheckInput(const FieldRule &field, const QString &text)
{
    if (!field.allowed)
        return text;
    const QString read = field.upperCasesLetters ? withLettersUpperCased(text) : text;
    if (field.notation == Notation::Number && !mdlCode::IsPlainInteger(read))
        return std::nullopt;
    if (!mdlCode::HasOnlyChars(read, QString::fromUtf16(field.allowed)))
        return std::nullopt;
    return read;
}

// The value a checked text reads as, or nullopt when it cannot be read or reaches 2^48.
std::optional<Currency> ReadField(const FieldRule &field, const QString &text)
{
    std::optional<Currency> value = Currency();
    if (field.notation == Notation::Number) {
        // Only plain integers of at most 15 digits come here; they read exactly as a double.
        bool isNumber = false;
        value = Currency::fromDouble(text.toDouble(&isNumber));
        if (!isNumber)
            return std::nullopt;
    } else if (!mdlCode::TextToValue(text, *value, field.radix, field.asciiMode)) {
        return std::nullopt;
    }
    if (!value || *value >= mdlCode::ValueLimit)
        return std::nullopt;
    return value;
}

// Splitting off the whole part keeps the tenths exact: a byte count over a power of 1024 has a
// fraction of at most 40 bits, which times ten still fits a double.
QString SizeText(double quotient, const NumberSymbols &symbols)
{
    const double whole = std::trunc(quotient);
    const auto tenths = static_cast<std::int64_t>(whole) * 10
        + static_cast<std::int64_t>(std::round((quotient - whole) * 10));
    const std::int64_t magnitude = tenths < 0 ? -tenths : tenths;

    const QString digits = QString::number(magnitude / 10);
    QString text = tenths < 0 ? QStringLiteral("-") : QString();
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += symbols.group;
        text += digits[i];
    }
    return text + symbols.decimal + QString::number(magnitude % 10);
}

} // namespace

Outcome Decide(int Index, const QString &text, const QString &remembered)
{
    using Action = Outcome::Action;
    const FieldRule &field = Fields[Index];
    // Compared before upper-casing: ff where FF stood is an edit, and rewrites the field.
    const QString trimmed = field.trimsSpaces ? withoutOuterSpaces(text) : text;
    if (trimmed == remembered)
        return { Action::Keep, {} };
    const std::optional<QString> checked = CheckInput(field, trimmed);
    if (!checked)
        return { Action::PutBack, {} };
    const std::optional<Currency> value = ReadField(field, *checked);
    if (!value)
        return { Action::PutBackWithBeep, {} };
    return { Action::Take, *value };
}

std::array<QString, FieldCount> FieldTexts(const Currency &value)
{
    std::array<QString, FieldCount> texts;
    for (int Index = 0; Index < FieldCount; ++Index) {
        const FieldRule &field = Fields[Index];
        texts[Index] = field.notation == Notation::Number
            ? QString::number(value.whole())
            : mdlCode::ValueToText(value, field.radix, field.asciiMode);
    }
    return texts;
}

std::array<QString, SizeCount> SizeTexts(const Currency &value, const NumberSymbols &symbols)
{
    std::array<QString, SizeCount> texts;
    double quotient = value.toDouble();
    for (QString &text : texts) {
        quotient /= 1024.0; // each unit 1024 of the one before
        text = SizeText(quotient, symbols);
    }
    return texts;
}

} // namespace commit
