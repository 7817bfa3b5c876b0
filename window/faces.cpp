#include "faces.h"

#include "platform/bundledfaces.h"

#include <QFontMetrics>

namespace {

constexpr qreal TwipsPerPoint = 20;

QFont sizedInTwips(const QString &family, qreal twips, qreal logicalDpi)
{
    LoadBundledFaces();
    QFont face(family);
    // The points that give as many pixels at this DPI as they would at 96.
    face.setPointSizeF(twips / TwipsPerPoint * 96 / logicalDpi);
    // Hinted vertically only, whatever the desktop asks: hinting the widths too would round each
    // glyph's advance up to whole pixels, and twelve D's would no longer fit the hexadecimal field.
    face.setHintingPreference(QFont::PreferVerticalHinting);
    return face;
}

} // namespace

QFont CaptionFace(qreal logicalDpi)
{
    QFont face = sizedInTwips(QStringLiteral("DejaVu Sans Condensed"), 160, logicalDpi);
    face.setStretch(QFont::SemiCondensed);
    return face;
}

QFont FigureFace(qreal logicalDpi)
{
    // 11 pixels: Nimbus Sans's digits are 0.709 em high, DejaVu Sans's 0.729 em. From its
    // OpenType file, whose foundry fontconfig does not know: Debian installs the same face as
    // Type 1 too, which takes FreeType five times as long to load. Where there is no such file,
    // any foundry's face is taken.
    QFont face = sizedInTwips(QStringLiteral("Nimbus Sans Narrow [UKWN]"), 165, logicalDpi);
    // Its own width: neither the captions' stretch, which a control would take from the window,
    // nor a stretch asked for, which Qt 6.11 would draw by widening the narrow glyphs.
    face.setStretch(QFont::AnyStretch);
    return face;
}

QFont SqueezedToFit(QFont face, const QString &text, int width)
{
    for (int stretch = QFont::Unstretched - 1; stretch >= QFont::UltraCondensed; --stretch) {
        if (QFontMetrics(face).horizontalAdvance(text) <= width)
            break;
        face.setStretch(stretch);
    }
    return face;
}
