/*
 * Adds up what the style, frame and margins leave of the field's width and compares it with the
 * text's width in the field's own font.
 */
#include "wholetext.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// A line edit keeps this much room between its contents' edges and its text.
constexpr int LineEditMargin = 2;

} // namespace

bool ShowsWhole(const QLineEdit *field)
{
    QStyleOptionFrame frame;
    frame.initFrom(field);
    frame.lineWidth = field->hasFrame()
        ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, field)
        : 0;
    const QRect contents = field->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, field)
                               .marginsRemoved(field->textMargins());
    // Contents 100 wide leave 96; with a caret of 1, text up to 95 wide still counts as whole.
    const int room = contents.width() - 2 * LineEditMargin;
    const int caret = field->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, field);
    return qRound(QFontMetricsF(field->font()).horizontalAdvance(field->text())) + caret <= room;
}
