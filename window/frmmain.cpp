// Which event on a field reaches which handler, and why (one event filter routes them all):
//
//   focus in, from another field      txtData_GotFocus   select the text: typing replaces it
//   focus in, back from a popup or    -                  the edit goes on, its selection and
//     another program                                    caret as they were
//   focus out, to another field       txtData_LostFocus  leaving a field commits it
//   focus out, to a popup or another  -                  a context menu or another window
//     program                                            decides nothing about the text
//   drop                              txtData_DragDrop   an edit of the field it lands in: the
//                                                        field being edited is left first
//   key or click, window not active   activateWindow     no focus event would ever commit it
//   Return                            txtData_LostFocus, commit as leaving would, and stay
//                                     txtData_GotFocus   ready for the next edit
//   Escape                            PutBack,           abandon the edit, never the window
//                                     txtData_GotFocus
//
// What a commit does is decided by commit::Decide, from texts alone; here it is only applied.

#include "frmmain.h"

#include "access/accessibleviews.h"
#include "access/announcer.h"
#include "access/latelistener.h"
#include "access/putbacknotice.h"
#include "access/screenreadermute.h"
#include "appicon.h"
#include "commit.h"
#include "faces.h"
#include "mdlcode.h"
#include "placement.h"
#include "platform/frameextents.h"
#include "platform/normalstate.h"
#include "platform/numbersymbols.h"
#include "wholetext.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

namespace {

// The window is laid out in twips; at 96 dpi one logical pixel is 15 of them, and Qt's
// high-DPI scaling takes it from there.
constexpr int TwipsPerPixel = 15;
constexpr int px(int twips)
{
    return twips / TwipsPerPixel;
}

constexpr int ClientWidth = 4680;
constexpr int ClientHeight = 1890;

using commit::Field;

// A unit label's text is spoken as part of the figure beside it.
enum class Kind { Label, Unit, Field };

struct ControlRow
{
    const char *name;
    Kind kind;
    int left, top, width, height;
    const char *caption;
    Qt::Alignment alignment;
    std::optional<Field> field; // the field itself, or the one a caption's access key leads to
};

constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;

// In tab order; only the fields take the focus.
constexpr ControlRow Controls[] = {
    { "lblBinair", Kind::Label, 120, 120, 1095, 255, "&Binair", Right, Field::Binary },
    { "txtData0", Kind::Field, 1440, 120, 3135, 285, "0", Left, Field::Binary },
    { "lblOctaal", Kind::Label, 120, 480, 1095, 255, "&Octaal", Right, Field::Octal },
    { "txtData1", Kind::Field, 1440, 480, 1335, 285, "0", Left, Field::Octal },
    { "lblDecimaal", Kind::Label, 120, 840, 1095, 255, "&Decimaal", Right, Field::Decimal },
    { "txtData2", Kind::Field, 1440, 840, 1335, 285, "0", Left, Field::Decimal },
    { "lblHex", Kind::Label, 120, 1200, 1095, 255, "&Hexadecimaal", Right, Field::Hexadecimal },
    { "txtData3", Kind::Field, 1440, 1200, 1335, 285, "0", Left, Field::Hexadecimal },
    { "lblAscii", Kind::Label, 120, 1560, 1095, 255, "&ASCII", Right, Field::Ascii },
    { "txtData4", Kind::Field, 1440, 1560, 1335, 285, "", Left, Field::Ascii },
    { "lblGbL", Kind::Unit, 4200, 1200, 375, 255, " Gb", Left, {} },
    { "lblMbL", Kind::Unit, 4200, 840, 375, 255, " Mb", Left, {} },
    { "lblkbL", Kind::Unit, 4200, 480, 375, 255, " kb", Left, {} },
    { "lblGb", Kind::Label, 3240, 1200, 855, 255, "0,0", Right, {} },
    { "lblMb", Kind::Label, 3240, 840, 855, 255, "0,0", Right, {} },
    { "lblkb", Kind::Label, 3240, 480, 855, 255, "0,0", Right, {} },
    { "lblTb", Kind::Label, 3240, 1560, 855, 255, "0,0", Right, {} },
    { "lblTbL", Kind::Unit, 4200, 1560, 375, 255, " Tb", Left, {} },
};

// Whether the rows of kind, among those that name a field, name each field once, in field order.
consteval bool EveryFieldInOrder(Kind kind)
{
    int next = 0;
    for (const ControlRow &row : Controls) {
        if (row.kind == kind && row.field && *row.field != Field(next++))
            return false;
    }
    return next == commit::FieldCount;
}
static_assert(EveryFieldInOrder(Kind::Field) && EveryFieldInOrder(Kind::Label),
    "each field needs its field row and its caption row, in field order");

struct SizeRow
{
    const char *label;
    const char16_t *unit;
};

// The figures in the order commit::SizeTexts gives them. Each figure that is wider than its
// label shows as "########" instead of being clipped to a shorter, wrong-looking one. From 0
// upwards only kb and Mb can be too wide; the deepest negative values make Gb too wide as well.
constexpr SizeRow Sizes[] = {
    { "lblkb", u"kb" },
    { "lblMb", u"Mb" },
    { "lblGb", u"Gb" },
    { "lblTb", u"Tb" },
};
static_assert(std::size(Sizes) == frmMain::SizeCount);

const QString TooWide = QStringLiteral("########");

QString spokenSize(const QString &caption, const char16_t *unit)
{
    return caption + u' ' + QString::fromUtf16(unit);
}

// A figure longer than its field shows its sign and most significant digits, not its tail.
// The field the focus enters selects its text, which shows the tail again while it is edited.
void showStart(QLineEdit *field)
{
    field->setCursorPosition(0);
}

// Typed normal, transient for nothing, and able to be put away beside an editor. Its fixed size
// keeps maximising off.
constexpr Qt::WindowFlags MainWindowFlags = Qt::Window | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

frmMain::frmMain(QWidget *parent)
    : QWidget(parent, MainWindowFlags)
{
    // Before anything that tells screen readers of the window: Qt keeps the first view it makes.
    InstallAccessibleViews();
    setWindowTitle(QStringLiteral("Zandrik"));
    setWindowIcon(AppIcon());
    setFixedSize(px(ClientWidth), px(ClientHeight));

    // The window's own face is the figures', which the fields take from it as they are made: a
    // field set to another face after it is made lays its text out once more.
    figureFace = FigureFace(logicalDpiY());
    setFont(figureFace);
    const QFont captionFace = CaptionFace(logicalDpiY());

    std::array<QLabel *, FieldCount> captions {};
    QWidget *previousField = nullptr;
    for (const ControlRow &row : Controls) {
        QWidget *control = nullptr;
        if (row.kind == Kind::Field) {
            // Made empty: a field lays out the text it is made with in the application's face
            // first, whose first glyph costs as much as the whole field.
            auto *field = new QLineEdit(this);
            field->setAlignment(row.alignment);
            field->setText(QString::fromUtf8(row.caption));
            field->setMaxLength(int(mdlCode::MaxTextLength));
            field->installEventFilter(this);
            txtData[std::size_t(*row.field)] = field;
            if (previousField)
                setTabOrder(previousField, field);
            previousField = field;
            control = field;
        } else {
            auto *label = new QLabel(this);
            // Before its text, which a screen reader may already be asking about.
            if (row.kind == Kind::Unit)
                SpeakElsewhere(label);
            if (row.field || row.kind == Kind::Unit)
                label->setFont(captionFace);
            label->setText(QString::fromUtf8(row.caption));
            label->setAlignment(row.alignment);
            if (row.field)
                captions[std::size_t(*row.field)] = label;
            control = label;
        }
        control->setObjectName(QString::fromUtf8(row.name));
        control->setGeometry(px(row.left), px(row.top), px(row.width), px(row.height));
    }
    for (int Index = 0; Index < FieldCount; ++Index)
        captions[Index]->setBuddy(txtData[Index]);
    for (int i = 0; i < SizeCount; ++i) {
        sizeLabels[i] = findChild<QLabel *>(QString::fromUtf8(Sizes[i].label));
        sizeLabels[i]->installEventFilter(this);
    }
    // Where the figures' face is missing, "########" may be wider than a size label in the one
    // that stands in for it; it is then shown squeezed to fit, never clipped to fewer marks.
    tooWideFont = SqueezedToFit(figureFace, TooWide, sizeLabels[0]->width());

    announcer = new Announcer(this);
    RetellFocusWhenAccessibilityStarts(this);
    // The desktops' keys for quitting a program and for closing its window: here both close the
    // one window, as Alt+F4 does, and keep nothing half-typed.
    for (const QKeyCombination keys : { Qt::CTRL | Qt::Key_Q, Qt::CTRL | Qt::Key_W })
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    Form_Load();
    CentreOnWorkArea();
    KeepNormalState(this);
}

// Placed once, before it is shown and frame included, on the monitor the user is working on:
// window managers keep a position given this way, and one corrected after the window appears
// would make it jump. The window's own screen is no guide: not yet shown, it stands at 0,0.
// A window manager that cannot tell its frame beforehand is left to place the window itself, as
// it places any other.
void frmMain::CentreOnWorkArea()
{
    winId();
    const std::optional<QMargins> frame = FrameExtents(windowHandle());
    if (!frame)
        return;
    const QRect workArea = ScreenInUse()->availableGeometry();
    setGeometry(QRect(CentredClientPosition(workArea, size(), *frame), size()));
}

void frmMain::Form_Load()
{
    for (int Index = 0; Index < FieldCount; ++Index)
        strPrev[Index] = txtData[Index]->text();
    // The start figures in the user's number format, as every later one.
    UpdateSizes();
    txtData[0]->setFocus(Qt::OtherFocusReason);
    // Selected here too: a window that is not active when it opens hears of no focus until it
    // is, and then as a return to the window, which keeps the selection as it stands.
    txtData_GotFocus(0);
}

// Without a window manager nothing else gives the window the keyboard.
void frmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    activateWindow();
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        ShowHiddenText(static_cast<QWidget *>(watched), static_cast<QHelpEvent *>(event));
        return true;
    }
    const int Index = fieldIndex(watched);
    if (Index < 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Only a field entered from another one starts afresh. Back from another program or
        // a popup such as the context menu, the edit goes on with the selection and caret it
        // had, whatever reason the platform gives for the focus coming back.
        if (Index != enteredField)
            txtData_GotFocus(Index);
        return false;
    case QEvent::FocusOut:
        // Only a move to another field commits: a context menu, or another application
        // taking the focus, leaves the edit as it is.
        LeaveField(Index, fieldIndex(QApplication::focusWidget()));
        return false;
    case QEvent::Drop:
        txtData_DragDrop(Index);
        return false;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A window that is not active hears of no focus moving, so an edit made in it could
        // never be committed. Where keys or clicks reach it all the same (no window manager),
        // it asks for the focus instead, and takes them once it has it.
        if (!isActiveWindow()) {
            activateWindow();
            return true;
        }
        return event->type() == QEvent::KeyPress
            && txtData_KeyPress(Index, static_cast<QKeyEvent *>(event)->key());
    default:
        return false;
    }
}

/// Whether the key was taken for Return or Escape.
bool frmMain::txtData_KeyPress(int Index, int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Commits as leaving would, and stays ready for the next edit.
        txtData_LostFocus(Index);
        txtData_GotFocus(Index);
        return true;
    case Qt::Key_Escape:
        // Abandons the edit, never the window.
        PutBack(Index);
        txtData_GotFocus(Index);
        return true;
    default:
        return false;
    }
}

void frmMain::LeaveField(int Index, int next)
{
    if (next < 0 || next == Index)
        return;
    // The field entered already has the focus, but screen readers have not been told yet; told
    // of its rewrite first, they would take it up silently and never name it.
    const MutedForScreenReaders entered(txtData[next]);
    txtData_LostFocus(Index);
}

// A drop is an edit: the field it lands in becomes the one being edited, as after a click, so
// that leaving it commits the drop. The field being edited until then is left for it first,
// also while another program, the drop's source, has the focus and no focus event comes.
void frmMain::txtData_DragDrop(int Index)
{
    const int editing = fieldIndex(focusWidget());
    if (editing == Index)
        return;
    if (editing >= 0)
        LeaveField(editing, Index);
    // Entered already: where the window is not active, its focus comes only later, and the
    // caret must then stay after the dropped text.
    enteredField = Index;
    txtData[Index]->setFocus(Qt::MouseFocusReason);
}

// The text a control cannot show whole, shown whole where the pointer rests. Not a tool tip
// set on the control, which screen readers would hear as its description.
void frmMain::ShowHiddenText(QWidget *control, const QHelpEvent *event)
{
    QString hidden;
    const int Index = fieldIndex(control);
    const auto size = std::find(sizeLabels.begin(), sizeLabels.end(), control);
    if (Index >= 0 && !ShowsWhole(txtData[Index]))
        hidden = txtData[Index]->text();
    else if (size != sizeLabels.end() && (*size)->text() == TooWide)
        hidden = wholeSizes[std::size_t(size - sizeLabels.begin())];
    if (hidden.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), hidden, control);
}

int frmMain::fieldIndex(const QObject *object) const
{
    for (int Index = 0; Index < FieldCount; ++Index) {
        if (txtData[Index] == object)
            return Index;
    }
    return -1;
}

void frmMain::txtData_GotFocus(int Index)
{
    enteredField = Index;
    txtData[Index]->selectAll();
}

void frmMain::txtData_LostFocus(int Index)
{
    const commit::Outcome outcome = commit::Decide(Index, txtData[Index]->text(), strPrev[Index]);
    switch (outcome.action) {
    case commit::Outcome::Action::Keep:
        (void)ShowRemembered(Index);
        return;
    case commit::Outcome::Action::PutBack:
        PutBack(Index);
        return;
    case commit::Outcome::Action::PutBackWithBeep:
        Restore(Index);
        return;
    case commit::Outcome::Action::Take:
        curValue = outcome.value;
        WriteFields();
        UpdateSizes();
        return;
    }
}

void frmMain::WriteFields()
{
    const std::array<QString, FieldCount> texts = commit::FieldTexts(curValue);
    for (int Index = 0; Index < FieldCount; ++Index) {
        // Setting a text lays it out anew; a field that already shows it is left alone.
        if (txtData[Index]->text() != texts[Index])
            txtData[Index]->setText(texts[Index]);
        showStart(txtData[Index]);
        // Remember what the field holds, not what was written to it.
        strPrev[Index] = txtData[Index]->text();
    }
}

bool frmMain::ShowRemembered(int Index)
{
    if (txtData[Index]->text() == strPrev[Index])
        return false;
    txtData[Index]->setText(strPrev[Index]);
    showStart(txtData[Index]);
    return true;
}

void frmMain::PutBack(int Index)
{
    // A beep names nothing, and a silent put-back is not heard at all. Told after all else the
    // key does, such as moving the focus, so that nothing it causes talks over it.
    if (ShowRemembered(Index))
        QTimer::singleShot(0, this, [this, Index] { AnnouncePutBack(Index); });
}

void frmMain::AnnouncePutBack(int Index)
{
    const QString caption
        = QAccessible::queryAccessibleInterface(txtData[Index])->text(QAccessible::Name);
    announcer->announce(PutBackNotice(Index, caption, strPrev[Index]));
}

void frmMain::Restore(int Index)
{
    PutBack(Index);
    emit beeped();
}

void frmMain::UpdateSizes()
{
    const std::array<QString, SizeCount> figures = commit::SizeTexts(curValue, UserNumberSymbols());
    for (int i = 0; i < SizeCount; ++i) {
        QLabel *label = sizeLabels[i];
        const QString &caption = figures[i];
        const bool fits = QFontMetrics(figureFace).horizontalAdvance(caption) <= label->width();
        label->setText(fits ? caption : TooWide);
        label->setFont(fits ? figureFace : tooWideFont);
        // A screen reader gets the whole figure even where the label cannot show it, and so
        // does the pointer that rests on it.
        wholeSizes[i] = spokenSize(caption, Sizes[i].unit);
        label->setAccessibleName(wholeSizes[i]);
    }
}
