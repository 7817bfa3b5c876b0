#include "commit.h"

#include "mdlcode.h"

#include <cstdint>

namespace commit {

namespace {

struct Notation
{
    std::int16_t radix; // 10: the decimal field, read and written here rather than by mdlCode
    bool asciiMode;
    const char16_t *allowed; // nullptr: every text passes
};

constexpr Notation Notations[FieldCount] = {
    { 2, false, u"01" },
    { 8, false, u"01234567" },
    { 10, false, u"-0123456789" },
    { 16, false, u"0123456789ABCDEF" },
    { 256, true, nullptr },
};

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

} // namespace

std::optional<QString> CheckInput(int Index, const QString &text)
{
    const Notation &notation = Notations[Index];
    if (!notation.allowed)
        return text;
    const QString read = Index == HexIndex ? text.toUpper() : text;
    if (Index == DecimalIndex && !mdlCode::IsPlainInteger(read))
        return std::nullopt;
    if (!mdlCode::HasOnlyChars(read, QString::fromUtf16(notation.allowed)))
        return std::nullopt;
    return read;
}

std::optional<Currency> ReadField(int Index, const QString &text)
{
    const Notation &notation = Notations[Index];
    std::optional<Currency> value = Currency();
    if (Index == DecimalIndex) {
        // Only plain integers of at most 15 digits come here; they read exactly as a double.
        bool isNumber = false;
        value = Currency::fromDouble(text.toDouble(&isNumber));
        if (!isNumber)
            return std::nullopt;
    } else if (!mdlCode::TextToValue(text, *value, notation.radix, notation.asciiMode)) {
        return std::nullopt;
    }
    if (!value || *value >= mdlCode::ValueLimit)
        return std::nullopt;
    return value;
}

Outcome Decide(int Index, const QString &text, const QString &remembered)
{
    using Action = Outcome::Action;
    // The ASCII field's spaces are characters of the value. Compared before upper-casing: ff
    // where FF stood is an edit, and rewrites the field.
    const QString trimmed = Index == AsciiIndex ? text : withoutOuterSpaces(text);
    if (trimmed == remembered)
        return { Action::Keep, {} };
    const std::optional<QString> checked = CheckInput(Index, trimmed);
    if (!checked)
        return { Action::PutBack, {} };
    const std::optional<Currency> value = ReadField(Index, *checked);
    if (!value)
        return { Action::PutBackWithBeep, {} };
    return { Action::Take, *value };
}

std::array<QString, FieldCount> FieldTexts(const Currency &value)
{
    std::array<QString, FieldCount> texts;
    for (int Index = 0; Index < FieldCount; ++Index) {
        const Notation &notation = Notations[Index];
        texts[Index] = Index == DecimalIndex
            ? QString::number(value.whole())
            : mdlCode::ValueToText(value, notation.radix, notation.asciiMode);
    }
    return texts;
}

} // namespace commit
