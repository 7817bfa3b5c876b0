#pragma once

#include <QString>

/// What screen readers are told when field Index, named caption, gets held back: that the text
/// was not taken, and what the field holds now, in Dutch like the captions. Binary, octal and
/// hexadecimal digits are written to be heard one by one, in groups from the right; a decimal
/// value is heard as a number.
[[nodiscard]] QString PutBackNotice(int Index, const QString &caption, const QString &held);
