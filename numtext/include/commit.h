#pragma once

#include "currency.h"

#include <QString>

#include <array>
#include <cstddef>

// What leaving a field makes of its text, and what the fields and sizes then show, decided from
// texts and numbers alone: the window only applies it.
namespace commit {

/// The window's fields, in tab order: field Index is Field(Index).
enum class Field { Binary, Octal, Decimal, Hexadecimal, Ascii };

inline constexpr int FieldCount = 5;
inline constexpr int SizeCount = 4;

/// Whether rows, a table with a field column, has one row for each field in field order. Every
/// table of the fields is held to it at compile time, so that a field without its row does not
/// build rather than run on a row of zeros.
template <typename Row, std::size_t RowCount>
consteval bool OneRowPerField(const Row (&rows)[RowCount])
{
    if (RowCount != FieldCount)
        return false;
    for (std::size_t i = 0; i < RowCount; ++i) {
        if (rows[i].field != Field(i))
            return false;
    }
    return true;
}

/// What the window does with the field that was left.
struct Outcome
{
    enum class Action {
        Keep, // the text is what the field held, spaces aside: it shows that, nothing else changes
        PutBack, // not of the field's notation: the remembered text goes back, without a beep
        PutBackWithBeep, // of its notation but unreadable, or 2^48 or more: back, with a beep
        Take, // value is the new value, and every field and size is written from it
    };

    Action action;
    Currency value; // with Take only
};

/// The outcome of leaving field Index with text in it, where remembered is what it held after
/// the last commit. A text put back changes nothing else: not the value, and no other field.
[[nodiscard]] Outcome Decide(int Index, const QString &text, const QString &remembered);

/// The five fields' texts for value, in field order.
[[nodiscard]] std::array<QString, FieldCount> FieldTexts(const Currency &value);

/// The grouping and decimal symbols of a number format that go with Latin digits.
struct NumberSymbols
{
    QString group;
    QString decimal;
};

/// Value read as a byte count in kb, Mb, Gb and Tb: divided by 1024 once per unit and written
/// "#,0.0" in symbols, the integer digits grouped by threes and one decimal. A halfway tenth
/// rounds away from zero; a figure that rounds to zero has no sign.
[[nodiscard]] std::array<QString, SizeCount> SizeTexts(
    const Currency &value, const NumberSymbols &symbols);

} // namespace commit
