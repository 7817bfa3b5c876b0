#pragma once

class QObject;

/// Makes screen readers see the window's line edits, its silent labels and its announcer through
/// the views of this program instead of Qt 6.4's own. Call before the first control is made.
void InstallAccessibleViews();

/// Keeps a label out of what screen readers read, for a text that another control's accessible
/// name already speaks. Call before the label is given its text.
void SpeakElsewhere(QObject *label);
