#pragma once

class QWidget;

/// Qt's accessibility may come on only after the window has been activated and its field
/// focused: on Linux it waits for the accessibility bus's address, which a busy desktop gives
/// late. A screen reader would then never hear of the window it is in. When accessibility comes
/// on while window is active, its activation and focus are told again, as if just entered.
void RetellFocusWhenAccessibilityStarts(QWidget *window);
