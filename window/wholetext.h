#pragma once

class QLineEdit;

/// Whether the field shows its whole text, and the caret after it, without scrolling.
bool ShowsWhole(const QLineEdit *field);
