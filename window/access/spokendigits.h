#pragma once

#include <QString>

/// digits, a binary, octal or hexadecimal text, written for a screen reader's voice so that each
/// digit is heard alone: grouped by groupSize from the right, the digits of a group kept apart by
/// no-break spaces and the groups by commas. Given as it stands, "1000010" is heard as one
/// million ten and "7E" as seventh E; apart by plain spaces, a run of one letter merges ("F F F F"
/// is heard as three F).
QString SpokenDigits(const QString &digits, int groupSize);
