#pragma once

#include <QFont>

// The window is laid out in logical pixels, from twips; its faces are sized in the same pixels,
// so that a larger font DPI does not grow the text out of controls that stay the same size.

/// The captions' face: DejaVu Sans Condensed, 8 point at 96 dpi, which keeps "Hexadecimaal"
/// inside its label. logicalDpi is that of the screen the window opens on.
QFont CaptionFace(qreal logicalDpi);

/// The values' and size figures' face: Nimbus Sans Narrow, whose narrow digits let sixteen of
/// them fit a field, at a size whose digits stand no lower than the captions' face's.
QFont FigureFace(qreal logicalDpi);

/// face, made narrower stretch by stretch until text fits in width, or as narrow as it goes.
/// Advances round glyph by glyph, so the squeeze that fits is found by trying, not by proportion.
[[nodiscard]] QFont SqueezedToFit(QFont face, const QString &text, int width);
