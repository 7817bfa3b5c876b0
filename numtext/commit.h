#pragma once

#include "currency.h"

#include <QString>

#include <array>

// What leaving a field makes of its text, decided from texts alone: the window only applies it.
namespace commit {

inline constexpr int FieldCount = 5;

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

} // namespace commit
