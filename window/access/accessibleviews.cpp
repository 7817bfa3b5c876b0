/*
 * Supplies the accessible views Qt hands to screen readers for some of the window's controls. Once
 * InstallAccessibleViews() has registered viewFor(), Qt calls it with an object and a class name,
 * and it answers with a view or with null to decline. The views hold no copy of a text: they read
 * the widget at each call, and edits go straight to it. SpeakElsewhere() only marks a label; the
 * mark takes effect when that label's view is made.
 */
#include "access/accessibleviews.h"

#include "access/announcer.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace {

// The dynamic property through which SpeakElsewhere() tells viewFor() about a label.
constexpr char SpokenElsewhereProperty[] = "spokenElsewhere";

// A line edit as Qt 6.4 shows it to screen readers, with one difference: its text is one run of
// attributes. Qt's own reports an empty run at every offset, and a screen reader that builds
// what it says from the runs drops the last character ("0" is said as nothing).
class FieldView : public QAccessibleWidget,
                  public QAccessibleTextInterface,
                  public QAccessibleEditableTextInterface
{
public:
    explicit FieldView(QLineEdit *field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    { }

    QString text(QAccessible::Text t) const override
    {
        // Only the value is the field's own text; the name and the rest come from the base class,
        // which takes the name from the caption whose buddy the field is.
        if (t == QAccessible::Value)
            return field()->text();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            field()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // Each cast must name its interface: the pointer leaves as void *, and the base classes
        // lie at different addresses within the object.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        const int length = characterCount();
        // In "1010" offset 2 gives the run 0 to 4. Offset 4, just past the end, gives the empty
        // run 4 to 4.
        const bool inside = offset >= 0 && offset < length;
        *startOffset = inside ? 0 : offset;
        *endOffset = inside ? length : offset;
        return {};
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // The end is the offset just after the last selected character. Without a selection both
        // offsets stay 0.
        if (selectionIndex == 0 && field()->hasSelectedText()) {
            *startOffset = field()->selectionStart();
            *endOffset = field()->selectionEnd();
        }
    }

    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }

    void addSelection(int startOffset, int endOffset) override
    {
        // A line edit holds one selection, so adding one replaces the one it has.
        setSelection(0, startOffset, endOffset);
    }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // QLineEdit takes a start and a length, not an end. Offsets 5 and 2 give length -3, which
        // selects backwards and leaves the caret at 2.
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return field()->cursorPosition(); }

    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        const QString all = field()->text();
        // Checked first, because sliced() requires a range inside the text. An empty range passes,
        // also at the very end.
        if (startOffset < 0 || endOffset > all.size() || startOffset > endOffset)
            return {};
        return all.sliced(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(field()->text().size()); }

    // Measured from the caret, whose place already holds the field's alignment and scrolling.
    QRect characterRect(int offset) const override
    {
        const QString all = field()->text();
        if (offset < 0 || offset >= all.size())
            return {};
        const QFontMetrics metrics = field()->fontMetrics();
        const QRect caret = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Where the text's first character starts, left of the field's edge when the text is
        // scrolled. With characters 10 wide and the caret at x 50 after three of them, it is 20,
        // and the character at offset 1 starts at 30.
        const int origin
            = caret.center().x() - metrics.horizontalAdvance(all.left(field()->cursorPosition()));
        const QRect local(origin + metrics.horizontalAdvance(all.left(offset)), caret.top(),
            metrics.horizontalAdvance(all.at(offset)), caret.height());
        return QRect(field()->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = field()->mapFromGlobal(point);
        if (!field()->rect().contains(local))
            return -1;
        // Given a point, the query answers with the text position there instead of the caret's.
        return field()->inputMethodQuery(Qt::ImCursorPosition, QPointF(local)).toInt();
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The field scrolls to keep its caret in sight. The start comes last, so that it is the
        // end in view when the substring is too long for both.
        field()->setCursorPosition(endIndex);
        field()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, {});
    }

    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }

    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // Deleting and inserting come through here too, so this one check guards all three. An
        // insertion at the end has both offsets equal to the count and passes.
        if (startOffset < 0 || startOffset > endOffset || endOffset > characterCount())
            return;
        field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The cast holds because viewFor() makes a FieldView only for a QLineEdit.
    QLineEdit *field() const { return static_cast<QLineEdit *>(widget()); }
};

// The role makes the announcer's appearance a notification; what is spoken is the accessible name
// that announce() sets before showing it.
class AnnouncerView : public QAccessibleWidget
{
public:
    explicit AnnouncerView(QWidget *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    { }
};

// A label whose text another control speaks: kept from screen readers as if it were hidden, so
// that the text is heard once.
class SilentLabelView : public QAccessibleWidget
{
public:
    explicit SilentLabelView(QWidget *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    { }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Set in the view alone: the label itself stays visible on the screen.
        state.invisible = true;
        return state;
    }
};

// Qt asks with the object's own class name first and, after a null, with that of its base class.
// Qt owns the view returned and keeps it for the object's later queries.
QAccessibleInterface *viewFor(const QString &className, QObject *object)
{
    if (className == u"QLineEdit")
        return new FieldView(static_cast<QLineEdit *>(object));
    // Qt gives a plain top-level widget the role of a client area; this is the program's window.
    if (className == u"frmMain")
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == u"Announcer")
        return new AnnouncerView(static_cast<Announcer *>(object));
    // Read once, when the view is made: a label marked after that keeps its ordinary view. A label
    // without the property reads as false.
    if (className == u"QLabel" && object->property(SpokenElsewhereProperty).toBool())
        return new SilentLabelView(static_cast<QLabel *>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleViews()
{
    QAccessible::installFactory(viewFor);
}

void SpeakElsewhere(QObject *label)
{
    label->setProperty(SpokenElsewhereProperty, true);
}
