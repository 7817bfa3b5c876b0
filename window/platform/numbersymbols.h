#pragma once

#include <QString>

/// The grouping and decimal symbols of the user's number format that go with Latin digits.
struct NumberSymbols
{
    QString group;
    QString decimal;
};

/// The user's number-format settings, read as they stand now. On Linux they are the C library's
/// LC_NUMERIC, which printf and the user's other programs use; on Windows the regional settings.
[[nodiscard]] NumberSymbols UserNumberSymbols();
