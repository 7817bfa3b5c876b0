#include "access/announcer.h"
#include "contextmenu.h"
#include "faces.h"
#include "frmmain.h"
#include "numberformat.h"
#include "platform/numbersymbols.h"
#include "qttranslation.h"
#include "texts.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QRawFont>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QToolTip>
#include <QTranslator>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

namespace {

// How a person leaves a field.
enum class Way { Tab, Backtab, Click, AccessKey };

constexpr Qt::Key AccessKeys[] = { Qt::Key_B, Qt::Key_O, Qt::Key_D, Qt::Key_H, Qt::Key_A };
static_assert(std::size(AccessKeys) == frmMain::FieldCount);

// What screen readers call the fields.
const QStringList Captions = { "Binair", "Octaal", "Decimaal", "Hexadecimaal", "ASCII" };

const QStringList StartFields = { "0", "0", "0", "0", "" };
const QStringList SixtyFive = { "1000001", "101", "65", "41", "A" };

// What screen readers are told while it lives, in order: each event, its control and, for an
// announcement (or, before Qt 6.8, a notification that appears), what it says. Offscreen, where
// no screen reader turns Qt's accessibility on, it is on while the log lives.
class ScreenReaderLog
{
public:
    struct Told
    {
        QAccessible::Event event;
        QObject *control;
        QString notice;
    };

    ScreenReaderLog()
        : platform(QGuiApplicationPrivate::platformIntegration()->accessibility())
        , turnedOn(platform && !platform->isActive())
    {
        current = this;
        if (turnedOn)
            platform->setActive(true);
        handOn = QAccessible::installUpdateHandler(record);
    }
    ~ScreenReaderLog()
    {
        QAccessible::installUpdateHandler(handOn);
        if (turnedOn)
            platform->setActive(false);
        current = nullptr;
    }
    ScreenReaderLog(const ScreenReaderLog &) = delete;
    ScreenReaderLog &operator=(const ScreenReaderLog &) = delete;

    QList<Told> told;

private:
    static void record(QAccessibleEvent *event)
    {
        QString notice;
        QAccessibleInterface *view = event->accessibleInterface();
        if (event->type() == QAccessible::ObjectShow && view
            && view->role() == QAccessible::Notification)
            notice = view->text(QAccessible::Name);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement)
            notice = static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
        current->told.append({ event->type(), event->object(), notice });
    }

    QPlatformAccessibility *const platform;
    const bool turnedOn;
    static inline ScreenReaderLog *current = nullptr;
    static inline QAccessible::UpdateHandler handOn = nullptr;
};

// Controls tell screen readers of changes only while the platform's accessibility is active:
// with a desktop's accessibility bus, which the screen-reader run of these tests starts, never
// offscreen.
bool screenReaderListens()
{
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        return false;
    return QTest::qWaitFor([] { return QAccessible::isActive(); });
}

} // namespace

Q_DECLARE_METATYPE(Way)

class tst_frmMain : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithItsStartState();
    void placesEveryControl_data();
    void placesEveryControl();
    void accessKeysLeadToTheirFields();
    void screenReadersHearCaptionsAndWholeSizes();

    void commit_data();
    void commit();
    void foreignTextIsPutBackSilently_data();
    void foreignTextIsPutBackSilently();
    void sizes_data();
    void sizes();
    void sizeCaptionAsWideAsItsLabelStays_data();
    void sizeCaptionAsWideAsItsLabelStays();
    void sizesStayWholeFromValueToValue();
    void everyWayOfLeavingCommits_data();
    void everyWayOfLeavingCommits();
    void hexWalkThrough();
    void longFiguresShowTheirStart();
    void everyByteThroughTheAsciiField();
    void unreadableTextIsPutBackWithOneBeep();
    void unchangedFieldDoesNothing();
    void typingKeptAsTypedCanBeUndone();
    void fieldsHoldTheLongestText_data();
    void fieldsHoldTheLongestText();
    void contextMenuDoesNotCommit();
    void anotherWindowDoesNotCommit();
    void startFiguresInTheUsersNumberFormat_data();
    void startFiguresInTheUsersNumberFormat();
    void valuesShowWhole_data();
    void valuesShowWhole();
    void figuresStandNoLowerThanCaptions();
    void hoverShowsWhatIsHidden_data();
    void hoverShowsWhatIsHidden();
    void tipGoesWhereNothingIsHidden();
    void contextMenuSpeaksTheUsersLanguage_data();
    void contextMenuSpeaksTheUsersLanguage();
    void contextMenuActsOnTheSelection_data();
    void contextMenuActsOnTheSelection();
    void comingBackKeepsTheEdit_data();
    void comingBackKeepsTheEdit();
    void dropIsAnEditOfItsField_data();
    void dropIsAnEditOfItsField();
    void inactiveWindowTakesNoKeys();
    void neverStaysMaximised_data();
    void neverStaysMaximised();
    void returnCommitsInPlace_data();
    void returnCommitsInPlace();
    void escapePutsBackTheRememberedText_data();
    void escapePutsBackTheRememberedText();
    void desktopCloseKeysCloseTheWindow_data();
    void desktopCloseKeysCloseTheWindow();
    void enteredFieldIsAnnouncedBeforeAnyChange_data();
    void enteredFieldIsAnnouncedBeforeAnyChange();
    void screenReadersGetEachFieldsWholeText();
    void putBacksAreAnnounced_data();
    void putBacksAreAnnounced();

private:
    QLineEdit *field(int Index) const;
    QStringList fieldTexts() const;
    QStringList rememberedTexts() const;
    QStringList sizeTexts() const;
    QStringList spokenSizes() const;
    QWidget *focused() const { return QApplication::focusWidget(); }
    void enter(int Index);
    void type(const QString &text);
    void paste(const QString &text);
    void leave(Way way, int to);
    void commitSixtyFive();
    void activate(QWidget *other);
    void useNumberFormat(const QByteArray &locale);
    QString tipOn(QWidget *control);

    std::unique_ptr<frmMain> window;
    std::unique_ptr<QSignalSpy> beeps;
    std::unique_ptr<UsersNumberFormat> numberFormat;
};

QLineEdit *tst_frmMain::field(int Index) const
{
    return window->findChild<QLineEdit *>(QStringLiteral("txtData%1").arg(Index));
}

QStringList tst_frmMain::fieldTexts() const
{
    QStringList texts;
    for (int Index = 0; Index < frmMain::FieldCount; ++Index)
        texts << field(Index)->text();
    return texts;
}

QStringList tst_frmMain::rememberedTexts() const
{
    QStringList texts;
    for (int Index = 0; Index < frmMain::FieldCount; ++Index)
        texts << window->rememberedText(Index);
    return texts;
}

QStringList tst_frmMain::sizeTexts() const
{
    QStringList texts;
    for (const char *name : { "lblkb", "lblMb", "lblGb", "lblTb" })
        texts << window->findChild<QLabel *>(name)->text();
    return texts;
}

QStringList tst_frmMain::spokenSizes() const
{
    QStringList names;
    for (const char *name : { "lblkb", "lblMb", "lblGb", "lblTb" }) {
        auto *label = window->findChild<QLabel *>(name);
        names << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    }
    return names;
}

// Alt and the caption's access key, as a person jumps to a field.
void tst_frmMain::enter(int Index)
{
    QTest::keyClick(focused(), AccessKeys[Index], Qt::AltModifier);
    QCOMPARE(focused(), field(Index));
}

// Typing replaces the selection that entering the field made.
void tst_frmMain::type(const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(focused());
    QVERIFY(edit);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// For what no keyboard types: characters outside Latin-1, control characters, long texts.
void tst_frmMain::paste(const QString &text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(focused(), Qt::Key_V, Qt::ControlModifier);
}

void tst_frmMain::leave(Way way, int to)
{
    switch (way) {
    case Way::Tab:
        QTest::keyClick(focused(), Qt::Key_Tab);
        break;
    case Way::Backtab:
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case Way::Click:
        QTest::mouseClick(field(to), Qt::LeftButton);
        break;
    case Way::AccessKey:
        QTest::keyClick(focused(), AccessKeys[to], Qt::AltModifier);
        break;
    }
    QCOMPARE(focused(), field(to));
}

// The fixture of the tests that edit a committed value: decimal 65 (A), with Dutch sizes.
void tst_frmMain::commitSixtyFive()
{
    useNumberFormat("nl_NL");
    enter(2);
    type("65");
    leave(Way::Tab, 3);
    QCOMPARE(fieldTexts(), SixtyFive);
    QCOMPARE(sizeTexts(), (QStringList { "0,1", "0,0", "0,0", "0,0" }));
}

// Another program's window taking the focus, or the window given it back, as a person does it.
void tst_frmMain::activate(QWidget *other)
{
    other->show();
    other->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other));
}

// The user's number format for the rest of the test.
void tst_frmMain::useNumberFormat(const QByteArray &locale)
{
    numberFormat.reset();
    numberFormat = std::make_unique<UsersNumberFormat>(locale.constData());
    QVERIFY2(numberFormat->made(), "no locale " + locale + " (ctest makes it)");
}

// The pointer come to rest on control, and the tip it then shows, if any.
QString tst_frmMain::tipOn(QWidget *control)
{
    const QPoint at = control->rect().center();
    QHelpEvent rest(QEvent::ToolTip, at, control->mapToGlobal(at));
    QApplication::sendEvent(control, &rest);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

void tst_frmMain::init()
{
    window = std::make_unique<frmMain>();
    beeps = std::make_unique<QSignalSpy>(window.get(), &frmMain::beeped);
    // The window asks for the focus itself, as it must on a bare X server.
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void tst_frmMain::cleanup()
{
    beeps.reset();
    window.reset();
    numberFormat.reset();
}

void tst_frmMain::opensWithItsStartState()
{
    QCOMPARE(window->windowTitle(), "Zandrik");
    QCOMPARE(window->size(), QSize(312, 126));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!window->windowIcon().isNull());
    // A main window that can be put away, never a dialog, and never maximised.
    QCOMPARE(window->windowType(), Qt::Window);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // Without a window manager there is no frame: the window itself is centred.
    const QPoint offCentre
        = window->geometry().center() - window->screen()->availableGeometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 1, qPrintable(QDebug::toString(offCentre)));

    QCOMPARE(fieldTexts(), StartFields);
    QCOMPARE(rememberedTexts(), StartFields);
    QCOMPARE(focused(), field(0));
    QCOMPARE(field(0)->selectedText(), "0");
    QCOMPARE(sizeTexts(), QStringList(4, "0" + UserNumberSymbols().decimal + "0"));
    QCOMPARE(beeps->count(), 0);
}

void tst_frmMain::placesEveryControl_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    // Twips at 15 to the pixel.
    QTest::newRow("lblBinair") << "lblBinair" << QRect(8, 8, 73, 17) << "&Binair";
    QTest::newRow("txtData0") << "txtData0" << QRect(96, 8, 209, 19) << "0";
    QTest::newRow("lblOctaal") << "lblOctaal" << QRect(8, 32, 73, 17) << "&Octaal";
    QTest::newRow("txtData1") << "txtData1" << QRect(96, 32, 89, 19) << "0";
    QTest::newRow("lblDecimaal") << "lblDecimaal" << QRect(8, 56, 73, 17) << "&Decimaal";
    QTest::newRow("txtData2") << "txtData2" << QRect(96, 56, 89, 19) << "0";
    QTest::newRow("lblHex") << "lblHex" << QRect(8, 80, 73, 17) << "&Hexadecimaal";
    QTest::newRow("txtData3") << "txtData3" << QRect(96, 80, 89, 19) << "0";
    QTest::newRow("lblAscii") << "lblAscii" << QRect(8, 104, 73, 17) << "&ASCII";
    QTest::newRow("txtData4") << "txtData4" << QRect(96, 104, 89, 19) << "";
    // The size labels start at zero in the user's number format.
    const QString zero = "0" + UserNumberSymbols().decimal + "0";
    QTest::newRow("lblkb") << "lblkb" << QRect(216, 32, 57, 17) << zero;
    QTest::newRow("lblkbL") << "lblkbL" << QRect(280, 32, 25, 17) << " kb";
    QTest::newRow("lblMb") << "lblMb" << QRect(216, 56, 57, 17) << zero;
    QTest::newRow("lblMbL") << "lblMbL" << QRect(280, 56, 25, 17) << " Mb";
    QTest::newRow("lblGb") << "lblGb" << QRect(216, 80, 57, 17) << zero;
    QTest::newRow("lblGbL") << "lblGbL" << QRect(280, 80, 25, 17) << " Gb";
    QTest::newRow("lblTb") << "lblTb" << QRect(216, 104, 57, 17) << zero;
    QTest::newRow("lblTbL") << "lblTbL" << QRect(280, 104, 25, 17) << " Tb";
}

void tst_frmMain::placesEveryControl()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);

    auto *control = window->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        // Every caption is shown whole in the window's font.
        QVERIFY(
            label->fontMetrics().horizontalAdvance(label->text().remove(u'&')) <= label->width());
    } else {
        QCOMPARE(qobject_cast<QLineEdit *>(control)->text(), caption);
    }
}

void tst_frmMain::accessKeysLeadToTheirFields()
{
    // Backwards and forwards, so that each jump is a real move.
    for (const int Index : { 4, 3, 2, 1, 0, 2, 4 }) {
        enter(Index);
        QCOMPARE(field(Index)->selectedText(), field(Index)->text());
    }
    QCOMPARE(beeps->count(), 0);
}

void tst_frmMain::screenReadersHearCaptionsAndWholeSizes()
{
    const auto spoken = [](QObject *object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    // The program's main window, not a dialog.
    QCOMPARE(QAccessible::queryAccessibleInterface(window.get())->role(), QAccessible::Window);
    QCOMPARE(spoken(window.get()), "Zandrik");
    for (int Index = 0; Index < frmMain::FieldCount; ++Index)
        QCOMPARE(spoken(field(Index)), Captions[Index]);

    useNumberFormat("nl_NL");
    auto *lblkb = window->findChild<QLabel *>("lblkb");
    QCOMPARE(spoken(lblkb), lblkb->text() + " kb");
    enter(3);
    type(repeated(u'F', 12));
    leave(Way::Tab, 4);
    QCOMPARE(lblkb->text(), "########");
    QCOMPARE(spoken(lblkb), "274.877.906.944,0 kb");
    QCOMPARE(spoken(window->findChild<QLabel *>("lblTb")), "256,0 Tb");

    // The figure's name holds the unit, so the unit's own label is kept from screen readers.
    for (const char *name : { "lblkbL", "lblMbL", "lblGbL", "lblTbL" }) {
        auto *unit = window->findChild<QLabel *>(name);
        QVERIFY(unit->isVisible());
        QVERIFY2(QAccessible::queryAccessibleInterface(unit)->state().invisible, name);
    }
}

void tst_frmMain::commit_data()
{
    QTest::addColumn<int>("Index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("beeps");

    const QChar y(0xFF);
    const QStringList max = { repeated(u'1', 48), repeated(u'7', 16), "281474976710655",
        repeated(u'F', 12), repeated(y, 6) };

    QTest::newRow("bin-spaces-trimmed")
        << 0 << " 101 " << QStringList { "101", "5", "5", "5", chars({ 5 }) } << 0;
    QTest::newRow("bin-leading-zeros")
        << 0 << "0011" << QStringList { "11", "3", "3", "3", chars({ 3 }) } << 0;
    QTest::newRow("bin-emptied-is-zero") << 0 << "" << QStringList { "", "", "0", "", "" } << 0;
    QTest::newRow("bin-2^48-rejected") << 0 << "1" + repeated(u'0', 48) << StartFields << 1;
    QTest::newRow("oct-16-sevens") << 1 << repeated(u'7', 16) << max << 0;
    QTest::newRow("dec-max") << 2 << "281474976710655" << max << 0;
    QTest::newRow("dec-2^48-rejected") << 2 << "281474976710656" << StartFields << 1;
    QTest::newRow("dec-minus-1") << 2 << "-1"
                                 << QStringList { max[0], max[1], "-1", max[3], max[4] } << 0;
    QTest::newRow("dec-bottom-of-range")
        << 2 << "-922337203685477"
        << QStringList { "101110010010001110100010100111000111011110011011", "5622164247073633",
               "-922337203685477", "B923A29C779B",
               chars({ 0xB9, 0x23, 0xA2, 0x153, 0x77, 0x203A }) }
        << 0;
    QTest::newRow("dec-below-range-rejected") << 2 << "-922337203685478" << StartFields << 1;
    QTest::newRow("dec-code-0-inside-ascii") << 2 << "4259905"
                                             << QStringList { "10000010000000001000001", "20200101",
                                                    "4259905", "410041", chars({ 'A', 0, 'A' }) }
                                             << 0;
    QTest::newRow("hex-twelve-F") << 3 << repeated(u'F', 12) << max << 0;
    QTest::newRow("hex-2^48-rejected") << 3 << "1" + repeated(u'0', 12) << StartFields << 1;
    QTest::newRow("ascii-space-A")
        << 4 << " A" << QStringList { "10000001000001", "20101", "8257", "2041", " A" } << 0;
    QTest::newRow("ascii-seven-rejected") << 4 << "ABCDEFG" << StartFields << 1;
    QTest::newRow("hex-ff-upper-cased")
        << 3 << "ff" << QStringList { "11111111", "377", "255", "FF", QString(y) } << 0;
    QTest::newRow("dec-minus-zero-is-zero")
        << 2 << "-0" << QStringList { "", "", "0", "", "" } << 0;
    QTest::newRow("dec-15-nines-rejected") << 2 << "999999999999999" << StartFields << 1;
    QTest::newRow("ascii-any-text-passes")
        << 4 << "fg" << QStringList { "110011001100111", "63147", "26215", "6667", "fg" } << 0;
    QTest::newRow("ascii-outside-code-page-rejected")
        << 4 << QString(QChar(0x0100)) << StartFields << 1;
    // As copied from a terminal line: its line end, and a tab, are trimmed as spaces are.
    const QStringList a1 = { "10100001", "241", "161", "A1", QString(QChar(0xA1)) };
    QTest::newRow("hex-line-feed-trimmed") << 3 << "A1\n" << a1 << 0;
    QTest::newRow("hex-tab-and-crlf-trimmed") << 3 << "\tA1\r\n" << a1 << 0;
    QTest::newRow("bin-crlf-trimmed") << 0 << " 10100001\r\n" << a1 << 0;
    QTest::newRow("oct-tab-trimmed") << 1 << "241\t" << a1 << 0;
    QTest::newRow("dec-line-ends-trimmed") << 2 << "\n161\n" << a1 << 0;
    QTest::newRow("ascii-keeps-its-line-end")
        << 4 << "A\n"
        << QStringList { "100000100001010", "40412", "16650", "410A", "A\n" } << 0;
}

void tst_frmMain::commit()
{
    QFETCH(int, Index);
    QFETCH(QString, text);
    QFETCH(QStringList, fields);
    QFETCH(int, beeps);

    enter(Index);
    paste(text);
    leave(Way::Tab, (Index + 1) % frmMain::FieldCount);

    QCOMPARE(fieldTexts(), fields);
    QCOMPARE(rememberedTexts(), fields);
    QCOMPARE(this->beeps->count(), beeps);
}

void tst_frmMain::foreignTextIsPutBackSilently_data()
{
    QTest::addColumn<QString>("before"); // the decimal text committed first; empty: none
    QTest::addColumn<int>("Index");
    QTest::addColumn<QString>("text");

    QTest::newRow("bin-102") << "65" << 0 << "102";
    QTest::newRow("bin-inner-space") << "65" << 0 << "1 0";
    QTest::newRow("bin-inner-tab") << "65" << 0 << "1\t0";
    QTest::newRow("hex-inner-line-feed") << "65" << 3 << "A\n1";
    QTest::newRow("oct-8") << "65" << 1 << "8";
    QTest::newRow("hex-fg") << "65" << 3 << "fg";
    QTest::newRow("hex-minus") << "65" << 3 << "-1";
    QTest::newRow("dec-007") << "65" << 2 << "007";
    QTest::newRow("dec-plus-5") << "65" << 2 << "+5";
    QTest::newRow("dec-1.5") << "65" << 2 << "1.5";
    QTest::newRow("dec-1e3") << "65" << 2 << "1e3";
    QTest::newRow("dec-5-minus") << "65" << 2 << "5-";
    QTest::newRow("dec-lone-minus") << "65" << 2 << "-";
    QTest::newRow("dec-16-digits") << "65" << 2 << "1000000000000000";
    QTest::newRow("dec-1e999") << "65" << 2 << "1e999";
    QTest::newRow("dec-32767-digits") << "65" << 2 << repeated(u'9', 32767);
    QTest::newRow("dec-emptied") << "65" << 2 << "";
    // A negative value's other fields show its 48-bit pattern, which must not be read back as
    // the large positive value it also writes.
    QTest::newRow("minus-1-hex-G") << "-1" << 3 << "G";
    QTest::newRow("minus-1-bin-12") << "-1" << 0 << "12";
    QTest::newRow("minus-1-oct-9") << "-1" << 1 << "9";
    QTest::newRow("minus-5000000-bin-12") << "-5000000" << 0 << "12";
    // The start texts read as 0, which writes itself as empty fields.
    QTest::newRow("start-bin-2") << "" << 0 << "2";
    QTest::newRow("start-dec-007") << "" << 2 << "007";
}

// A text with a character outside its field's notation gets the remembered text back without a
// beep, and nothing else changes: not the value, no other field, no size.
void tst_frmMain::foreignTextIsPutBackSilently()
{
    QFETCH(QString, before);
    QFETCH(int, Index);
    QFETCH(QString, text);

    useNumberFormat("nl_NL");
    if (!before.isEmpty()) {
        enter(2);
        type(before);
        leave(Way::Tab, 3);
        QCOMPARE(field(2)->text(), before);
    }
    const QStringList fields = fieldTexts();
    const QStringList sizes = sizeTexts() + spokenSizes();

    enter(Index);
    paste(text);
    leave(Way::Tab, (Index + 1) % frmMain::FieldCount);

    QCOMPARE(fieldTexts(), fields);
    QCOMPARE(rememberedTexts(), fields);
    QCOMPARE(sizeTexts() + spokenSizes(), sizes);
    QCOMPARE(beeps->count(), 0);
}

void tst_frmMain::sizes_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QStringList>("sizes");

    const QString wide = "########";
    QTest::newRow("one-kb") << "nl_NL"
                            << "1024" << QStringList { "1,0", "0,0", "0,0", "0,0" };
    QTest::newRow("one-Mb-nl") << "nl_NL"
                               << "1048576" << QStringList { "1.024,0", "1,0", "0,0", "0,0" };
    QTest::newRow("one-Mb-en") << "en_US"
                               << "1048576" << QStringList { "1,024.0", "1.0", "0.0", "0.0" };
    QTest::newRow("halfway-rounds-up") << "nl_NL"
                                       << "256" << QStringList { "0,3", "0,0", "0,0", "0,0" };
    QTest::newRow("minus-1-has-no-sign") << "nl_NL"
                                         << "-1" << QStringList { "0,0", "0,0", "0,0", "0,0" };
    QTest::newRow("max") << "nl_NL"
                         << "281474976710655" << QStringList { wide, wide, "262.144,0", "256,0" };
    QTest::newRow("bottom-of-range")
        << "nl_NL"
        << "-922337203685477" << QStringList { wide, wide, "-858.993,5", "-838,9" };
}

void tst_frmMain::sizes()
{
    QFETCH(QString, locale);
    QFETCH(QString, decimal);
    QFETCH(QStringList, sizes);

    useNumberFormat(locale.toLatin1());

    enter(2);
    type(decimal);
    leave(Way::Tab, 3);
    QCOMPARE(sizeTexts(), sizes);
    // Whatever a size label shows, "########" included, it shows whole.
    for (const char *name : { "lblkb", "lblMb", "lblGb", "lblTb" }) {
        auto *label = window->findChild<QLabel *>(name);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
    }

    // A rejected text leaves the sizes as they were.
    type("1000000000000");
    leave(Way::Tab, 4);
    QCOMPARE(beeps->count(), 1);
    QCOMPARE(sizeTexts(), sizes);
}

void tst_frmMain::sizeCaptionAsWideAsItsLabelStays_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("caption");

    QTest::newRow("kb") << "lblkb" << 1048576LL << "1.024,0";
    QTest::newRow("Mb") << "lblMb" << 1073741824LL << "1.024,0";
    QTest::newRow("Gb-deep-negative") << "lblGb" << -922337203685477LL << "-858.993,5";
    QTest::newRow("Tb-deep-negative") << "lblTb" << -922337203685477LL << "-838,9";
}

// Measured in the label's own font: a figure exactly as wide as its label is shown whole, and
// one pixel less makes it too wide, for every size label.
void tst_frmMain::sizeCaptionAsWideAsItsLabelStays()
{
    QFETCH(QString, label);
    QFETCH(qint64, value);
    QFETCH(QString, caption);

    useNumberFormat("nl_NL");
    auto *size = window->findChild<QLabel *>(label);
    const int width = size->fontMetrics().horizontalAdvance(caption);

    size->resize(width, size->height());
    enter(2);
    type(QString::number(value));
    leave(Way::Tab, 3);
    QCOMPARE(size->text(), caption);

    size->resize(width - 1, size->height());
    enter(2);
    type(QString::number(value + 1));
    leave(Way::Tab, 3);
    QCOMPARE(size->text(), "########");
}

// From one value to the next, each size label shows its figure whole, or "########" whole, in
// whatever face it showed the last; also where a wider face stands in for the figures' narrow one
// and "########" is squeezed to fit.
void tst_frmMain::sizesStayWholeFromValueToValue()
{
    useNumberFormat("nl_NL");
    const char *const values[]
        = { "281474976710655", "1073741824", "1048576", "0", "-922337203685477", "-1" };
    for (const char *decimal : values) {
        enter(2);
        type(decimal);
        leave(Way::Tab, 3);
        for (const char *name : { "lblkb", "lblMb", "lblGb", "lblTb" }) {
            auto *label = window->findChild<QLabel *>(name);
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                qPrintable(QStringLiteral("%1 after %2: %3").arg(name, decimal, label->text())));
        }
    }
}

void tst_frmMain::everyWayOfLeavingCommits_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("to");

    QTest::newRow("tab") << Way::Tab << 4;
    QTest::newRow("shift-tab") << Way::Backtab << 2;
    QTest::newRow("click") << Way::Click << 0;
    QTest::newRow("alt-o") << Way::AccessKey << 1;
}

void tst_frmMain::everyWayOfLeavingCommits()
{
    QFETCH(Way, way);
    QFETCH(int, to);

    enter(3);
    type("41");
    leave(way, to);

    QCOMPARE(fieldTexts(), (QStringList { "1000001", "101", "65", "41", "A" }));
    QCOMPARE(beeps->count(), 0);
    // The keyboard selects the whole new text of the field it enters; a click places the caret.
    if (way != Way::Click)
        QCOMPARE(field(to)->selectedText(), field(to)->text());
}

void tst_frmMain::hexWalkThrough()
{
    enter(3);
    type("FF");
    leave(Way::Tab, 4);

    QCOMPARE(fieldTexts(), (QStringList { "11111111", "377", "255", "FF", QString(QChar(0xFF)) }));
    QCOMPARE(field(4)->selectedText(), QString(QChar(0xFF)));
    QCOMPARE(beeps->count(), 0);
}

// A field too narrow for its figure shows the sign and the leading digits once it is left.
void tst_frmMain::longFiguresShowTheirStart()
{
    enter(2);
    type("-922337203685477");
    leave(Way::Tab, 3);
    for (const int Index : { 0, 1, 2, 4 })
        QCOMPARE(field(Index)->cursorPosition(), 0);

    type("1000000000000");
    leave(Way::Tab, 4);
    QCOMPARE(beeps->count(), 1);
    QCOMPARE(field(3)->text(), "B923A29C779B");
    QCOMPARE(field(3)->cursorPosition(), 0);
}

// Each byte, control characters and code 0 among them, is written into the ASCII field as its
// character, stays there whole, and reads back as the same byte.
void tst_frmMain::everyByteThroughTheAsciiField()
{
    for (int byte = 0; byte < 256; ++byte) {
        enter(2);
        type(QString::number(0x4100 + byte));
        leave(Way::Tab, 3);
        const QString written = field(4)->text();
        QCOMPARE(written.size(), 2);
        QCOMPARE(written[0], u'A');
        QCOMPARE(window->rememberedText(4), written);

        enter(4);
        paste(QStringLiteral("B") + written[1]);
        leave(Way::Tab, 0);
        QCOMPARE(field(2)->text(), QString::number(0x4200 + byte));
    }
    QCOMPARE(beeps->count(), 0);
}

void tst_frmMain::unreadableTextIsPutBackWithOneBeep()
{
    enter(2);
    type("300");
    leave(Way::Tab, 3);
    const QStringList committed = fieldTexts();

    type("1000000000000");
    leave(Way::Backtab, 2);

    QCOMPARE(fieldTexts(), committed);
    QCOMPARE(rememberedTexts(), committed);
    QCOMPARE(beeps->count(), 1);

    // Leaving the put-back text again is no change, so no second beep.
    leave(Way::Tab, 3);
    leave(Way::Tab, 4);
    QCOMPARE(beeps->count(), 1);
}

void tst_frmMain::unchangedFieldDoesNothing()
{
    enter(2);
    type("-1");
    leave(Way::Tab, 3);
    // The binary field shows 48 ones, which would read as 2^48 - 1: a rewrite would show.
    enter(0);
    leave(Way::Tab, 1);
    QCOMPARE(field(2)->text(), "-1");
    // Spaces around an unchanged text are no change either.
    enter(0);
    type("  " + repeated(u'1', 48) + " ");
    leave(Way::Tab, 1);
    QCOMPARE(field(2)->text(), "-1");
    // At start the empty ASCII field equals its remembered text.
    enter(4);
    leave(Way::Tab, 0);
    QCOMPARE(beeps->count(), 0);
}

// A field the commit leaves as it was typed keeps what was typed in it to undo, as any text
// field does; Ctrl+Z there brings back what it showed before, an edit like any other.
void tst_frmMain::typingKeptAsTypedCanBeUndone()
{
    enter(0);
    type("101");
    leave(Way::Tab, 1);
    QCOMPARE(field(2)->text(), "5");
    leave(Way::Backtab, 0);
    QTest::keyClick(field(0), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field(0)->text(), "0");
    leave(Way::Tab, 1);
    QCOMPARE(field(2)->text(), "0");
}

void tst_frmMain::fieldsHoldTheLongestText_data()
{
    QTest::addColumn<int>("Index");
    QTest::addColumn<QChar>("character");
    QTest::addColumn<int>("pasted");
    QTest::addColumn<int>("held");

    QTest::newRow("bin-32767-whole") << 0 << QChar(u'0') << 32767 << 32767;
    QTest::newRow("bin-32768-cut") << 0 << QChar(u'0') << 32768 << 32767;
    QTest::newRow("ascii-32767-whole") << 4 << QChar(u'A') << 32767 << 32767;
    QTest::newRow("ascii-40000-cut") << 4 << QChar(u'A') << 40000 << 32767;
}

// A field takes 32,767 characters and no more, however long a text is pasted into it; what it
// then holds is committed as any text is.
void tst_frmMain::fieldsHoldTheLongestText()
{
    QFETCH(int, Index);
    QFETCH(QChar, character);
    QFETCH(int, pasted);
    QFETCH(int, held);

    enter(Index);
    paste(repeated(character, pasted));
    QCOMPARE(field(Index)->text().size(), held);
    QTest::keyClick(field(Index), Qt::Key_End);
    QTest::keyClicks(field(Index), "1");
    QCOMPARE(field(Index)->text().size(), held);
}

void tst_frmMain::contextMenuDoesNotCommit()
{
    enter(3);
    type("41");
    QWidget *menu = openContextMenu(field(3));
    QVERIFY(menu);
    QCOMPARE(fieldTexts(), (QStringList { "0", "0", "0", "41", "" }));
    menu->close();
    QCOMPARE(focused(), field(3));
    leave(Way::Tab, 4);
    QCOMPARE(field(2)->text(), "65");
}

void tst_frmMain::anotherWindowDoesNotCommit()
{
    enter(3);
    type("41");
    QWidget other;
    activate(&other);
    QCOMPARE(field(3)->text(), "41");
    QCOMPARE(field(2)->text(), "0");

    activate(window.get());
    QCOMPARE(focused(), field(3));
    leave(Way::Tab, 4);
    QCOMPARE(field(2)->text(), "65");
}

void tst_frmMain::contextMenuActsOnTheSelection_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("clipboardAfter");

    QTest::newRow("copy") << QByteArray("copy") << ""
                          << "48656C6C6F21"
                          << "21";
    QTest::newRow("cut") << QByteArray("cut") << ""
                         << "48656C6C6F"
                         << "21";
    QTest::newRow("delete") << QByteArray("delete") << "7E"
                            << "48656C6C6F"
                            << "7E";
    QTest::newRow("paste") << QByteArray("paste") << "7E"
                           << "48656C6C6F7E"
                           << "7E";
}

// The menu's entries act on the selection the user made, as their keys do, and what they change
// is an edit like typing: committed when the field is left, not before.
void tst_frmMain::contextMenuActsOnTheSelection()
{
    QFETCH(QByteArray, action);
    QFETCH(QString, clipboard);
    QFETCH(QString, edited);
    QFETCH(QString, clipboardAfter);

    enter(3);
    type("48656C6C6F21");
    leave(Way::Tab, 4);
    const QStringList committed = fieldTexts();
    enter(3);
    QTest::keyClick(field(3), Qt::Key_End);
    QTest::keyClick(field(3), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(field(3), Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(field(3)->selectedText(), "21");
    QApplication::clipboard()->setText(clipboard);

    QMenu *menu = openContextMenu(field(3));
    QVERIFY(menu);
    QAction *entry = menuEntry(menu, action);
    QVERIFY(entry && entry->isEnabled());
    choose(menu, entry);

    QCOMPARE(focused(), field(3));
    QCOMPARE(field(3)->text(), edited);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    QCOMPARE(rememberedTexts(), committed);
    QCOMPARE(field(2)->text(), committed[2]);

    QTest::keyClick(field(3), Qt::Key_Return);
    QCOMPARE(field(2)->text(), QString::number(edited.toLongLong(nullptr, 16)));
    QCOMPARE(rememberedTexts(), fieldTexts());
    QCOMPARE(beeps->count(), 0);
}

void tst_frmMain::comingBackKeepsTheEdit_data()
{
    QTest::addColumn<QString>("away");

    QTest::newRow("another-window") << "another-window";
    QTest::newRow("context-menu-escape") << "context-menu-escape";
    QTest::newRow("context-menu-select-all") << "context-menu-select-all";
}

// A half-typed edit goes on where it was after another window or a popup had the focus: same
// text, same selection, same caret, and the next key adds to it.
void tst_frmMain::comingBackKeepsTheEdit()
{
    QFETCH(QString, away);

    enter(3);
    type("12");
    QTest::keyClick(field(3), Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(field(3)->selectedText(), "2");
    const int caret = field(3)->cursorPosition();

    if (away == "another-window") {
        QWidget other;
        activate(&other);
        activate(window.get());
    } else {
        QMenu *menu = openContextMenu(field(3));
        QVERIFY(menu);
        if (away == "context-menu-escape")
            QTest::keyClick(menu, Qt::Key_Escape);
        else
            choose(menu, menuEntry(menu, "select-all"));
    }

    QCOMPARE(focused(), field(3));
    QCOMPARE(field(3)->text(), "12");
    if (away == "context-menu-select-all") {
        QCOMPARE(field(3)->selectedText(), "12");
        return;
    }
    QCOMPARE(field(3)->selectedText(), "2");
    QCOMPARE(field(3)->cursorPosition(), caret);
    type("3");
    QCOMPARE(field(3)->text(), "13");
    QCOMPARE(fieldTexts(), (QStringList { "0", "0", "0", "13", "" }));
    leave(Way::Tab, 4);
    QCOMPARE(field(2)->text(), "19");
}

void tst_frmMain::dropIsAnEditOfItsField_data()
{
    QTest::addColumn<QString>("binaryTyped");
    QTest::addColumn<bool>("fromAnotherWindow");
    QTest::addColumn<QString>("dropped");

    QTest::newRow("nothing-typed") << "" << false << "1099";
    QTest::newRow("binary-typed-is-committed-first") << "101" << false << "599";
    QTest::newRow("while-another-window-is-active") << "" << true << "1099";
    QTest::newRow("binary-typed-while-another-window-is-active") << "101" << true << "599";
}

// Text dropped on a field lands where it is dropped, and the field becomes the one being edited,
// its caret after the drop: the field edited until then is committed as if left for it, and
// leaving the dropped-on field commits the drop. Nothing stays on screen that the other fields
// do not agree with.
void tst_frmMain::dropIsAnEditOfItsField()
{
    QFETCH(QString, binaryTyped);
    QFETCH(bool, fromAnotherWindow);
    QFETCH(QString, dropped);

    enter(2);
    type("10");
    leave(Way::Tab, 3);
    enter(0);
    if (!binaryTyped.isEmpty())
        type(binaryTyped);

    QWidget other;
    if (fromAnotherWindow) {
        activate(&other);
    }
    QMimeData text;
    text.setText("99");
    const QPoint end(field(2)->width() - 2, field(2)->height() / 2);
    QDragEnterEvent dragEnter(end, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field(2), &dragEnter);
    QDragMoveEvent dragMove(end, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field(2), &dragMove);
    QDropEvent drop(end, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field(2), &drop);
    QVERIFY(drop.isAccepted());

    QCOMPARE(window->focusWidget(), field(2));
    QCOMPARE(field(2)->text(), dropped);
    const QString before = dropped.chopped(2);
    QCOMPARE(window->rememberedText(2), before);
    const qint64 value = before.toLongLong();
    QCOMPARE(field(0)->text(), QString::number(value, 2));
    if (fromAnotherWindow) {
        activate(window.get());
        QCOMPARE(field(2)->text(), dropped);
    }
    // The caret stands after what was dropped, and typing goes on from there.
    type("1");
    QCOMPARE(field(2)->text(), dropped + "1");

    leave(Way::Click, 3);
    QCOMPARE(field(3)->text(), QString::number((dropped + "1").toLongLong(), 16).toUpper());
    QCOMPARE(rememberedTexts(), fieldTexts());
    QCOMPARE(beeps->count(), 0);
}

// Keys that reach a window without the focus (on an X server without a window manager) would
// edit a field that no focus event could ever commit: the window asks for the focus instead.
void tst_frmMain::inactiveWindowTakesNoKeys()
{
    enter(3);
    type("12");
    QWidget other;
    activate(&other);

    QTest::keyClicks(field(3), "3");
    QTest::keyClick(field(3), Qt::Key_Tab);
    QCOMPARE(fieldTexts(), (QStringList { "0", "0", "0", "12", "" }));
    QCOMPARE(window->focusWidget(), field(3));

    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    type("3");
    leave(Way::Tab, 4);
    QCOMPARE(field(2)->text(), "291");
}

void tst_frmMain::startFiguresInTheUsersNumberFormat_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("zero");

    QTest::newRow("nl_NL") << "nl_NL"
                           << "0,0";
    QTest::newRow("en_US") << "en_US"
                           << "0.0";
}

void tst_frmMain::startFiguresInTheUsersNumberFormat()
{
    QFETCH(QString, locale);
    QFETCH(QString, zero);

    useNumberFormat(locale.toLatin1());
    window = std::make_unique<frmMain>();
    QCOMPARE(sizeTexts(), QStringList(4, zero));
    const QString kb = QAccessible::queryAccessibleInterface(window->findChild<QLabel *>("lblkb"))
                           ->text(QAccessible::Name);
    QCOMPARE(kb, zero + " kb");
}

void tst_frmMain::valuesShowWhole_data()
{
    QTest::addColumn<int>("Index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("fontDpi");

    const std::pair<int, QString> widest[] = {
        { 1, repeated(u'7', 16) },
        { 2, "281474976710655" },
        { 2, "-922337203685477" },
        { 3, repeated(u'D', 12) }, // D and C are the widest hexadecimal digits
        { 4, "ABCDEF" },
        { 4, repeated(QChar(0xFF), 6) },
    };
    for (const auto &[Index, text] : widest) {
        for (const qreal fontDpi : { 96.0, 120.0, 144.0 }) {
            QTest::addRow(
                "%s-%s-dpi-%g", qPrintable(Captions[Index]), qPrintable(text.left(4)), fontDpi)
                << Index << text << fontDpi;
        }
    }
}

// Every value a number field can hold, and six ASCII characters, fit their field with the caret
// after them, in the face the window takes at that font DPI. The build's tests run this again
// at the scale factors 1.25, 1.5 and 2 (QT_SCALE_FACTOR).
void tst_frmMain::valuesShowWhole()
{
    QFETCH(int, Index);
    QFETCH(QString, text);
    QFETCH(qreal, fontDpi);

    QImage screen(1, 1, QImage::Format_ARGB32);
    const int dotsPerMeter = qRound(fontDpi / 0.0254);
    screen.setDotsPerMeterX(dotsPerMeter);
    screen.setDotsPerMeterY(dotsPerMeter);
    const qreal advance = QFontMetricsF(FigureFace(fontDpi), &screen).horizontalAdvance(text);

    QLineEdit *edit = field(Index);
    QStyleOptionFrame frame;
    frame.initFrom(edit);
    frame.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit);
    const int contents
        = edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit).width();
    const int caret = edit->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, edit);
    // A line edit keeps two pixels on each side of its text.
    const int room = contents - 4 - caret;
    const qreal scale = qApp->devicePixelRatio();
    const QString why = QStringLiteral("%1 px for %2 px at scale %3");
    QVERIFY2(advance <= room, qPrintable(why.arg(advance).arg(room).arg(scale)));
}

// The fields and size figures take the narrow face, installed and found, from its OpenType file
// (which has a CFF table; the Type 1 copies beside it have none); the captions and units take the
// condensed one; and the figures' digits are no smaller to read than the captions' beside them.
void tst_frmMain::figuresStandNoLowerThanCaptions()
{
    const QFont face = FigureFace(window->logicalDpiY());
    const QList<QWidget *> shown = { field(0), field(4), window->findChild<QLabel *>("lblkb") };
    for (const QWidget *figure : shown) {
        QCOMPARE(figure->font(), face);
        QVERIFY2(QFontInfo(figure->font()).family().startsWith("Nimbus Sans Narrow"),
            qPrintable(QFontInfo(figure->font()).family()));
    }
    QVERIFY(!QRawFont::fromFont(face).fontTable("CFF ").isEmpty());
    const QFont captionFace = CaptionFace(window->logicalDpiY());
    for (const char *name : { "lblBinair", "lblAscii", "lblkbL", "lblTbL" })
        QCOMPARE(window->findChild<QLabel *>(name)->font(), captionFace);
    const QString digits = QStringLiteral("0123456789");
    const qreal figures = QFontMetricsF(field(2)->font()).tightBoundingRect(digits).height();
    const qreal captions = QFontMetricsF(captionFace).tightBoundingRect(digits).height();
    QVERIFY2(figures >= captions, qPrintable(QStringLiteral("%1 < %2").arg(figures).arg(captions)));
}

void tst_frmMain::hoverShowsWhatIsHidden_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tip");

    const QString max = repeated(u'F', 12);
    QTest::newRow("binary-48-digits") << max << "txtData0"
                                      << "" << repeated(u'1', 48);
    QTest::newRow("binary-short-whole") << "5"
                                        << "txtData0"
                                        << ""
                                        << "";
    QTest::newRow("octal-16-digits-whole") << max << "txtData1"
                                           << ""
                                           << "";
    QTest::newRow("decimal-as-typed") << "5"
                                      << "txtData2" << repeated(u'9', 30) << repeated(u'9', 30);
    QTest::newRow("kb-hashes") << max << "lblkb"
                               << ""
                               << "274.877.906.944,0 kb";
    QTest::newRow("Mb-hashes") << max << "lblMb"
                               << ""
                               << "268.435.456,0 Mb";
    QTest::newRow("Gb-whole") << max << "lblGb"
                              << ""
                              << "";
    QTest::newRow("kb-whole") << "FFFF"
                              << "lblkb"
                              << ""
                              << "";
}

// The pointer resting on a field or size label that cannot show its whole text shows it whole:
// the field's text as it stands, the figure with its unit. A whole text has no tip.
void tst_frmMain::hoverShowsWhatIsHidden()
{
    QFETCH(QString, hex);
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, tip);

    useNumberFormat("nl_NL");
    enter(3);
    type(hex);
    leave(Way::Tab, 4);
    auto *hovered = window->findChild<QWidget *>(control);
    QVERIFY(hovered);
    if (!typed.isEmpty()) {
        QTest::mouseClick(hovered, Qt::LeftButton);
        QTest::keyClick(hovered, Qt::Key_A, Qt::ControlModifier);
        type(typed);
    }
    const auto hideTip = qScopeGuard([] { QToolTip::hideText(); });
    QCOMPARE(tipOn(hovered), tip);
    // Screen readers hear a control's tool tip as its description: there is none to hear.
    QCOMPARE(QAccessible::queryAccessibleInterface(hovered)->text(QAccessible::Description), "");
}

// The tip of a hidden text goes when the pointer comes to rest on a text shown whole.
void tst_frmMain::tipGoesWhereNothingIsHidden()
{
    useNumberFormat("nl_NL");
    enter(3);
    type(repeated(u'F', 12));
    leave(Way::Tab, 4);
    const auto hideTip = qScopeGuard([] { QToolTip::hideText(); });
    const auto on = [this](const char *name) { return tipOn(window->findChild<QWidget *>(name)); };
    QCOMPARE(on("lblkb"), "274.877.906.944,0 kb");
    (void)on("lblGb");
    QTRY_VERIFY(!QToolTip::isVisible());
    QCOMPARE(on("txtData0"), repeated(u'1', 48));
    (void)on("txtData1");
    QTRY_VERIFY(!QToolTip::isVisible());
}

void tst_frmMain::contextMenuSpeaksTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");

    QTest::newRow("nl_NL") << "nl_NL";
    QTest::newRow("en_US") << "en_US";
}

// Qt's own texts follow the user's language where Qt's translation for it is installed; the
// expected text is Qt's own translation, asked of Qt.
void tst_frmMain::contextMenuSpeaksTheUsersLanguage()
{
    QFETCH(QString, locale);

    QTranslator qtTexts;
    const bool translated = InstallQtTranslation(
        qtTexts, QLocale(locale), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (locale == "nl_NL" && !translated)
        QSKIP("Qt's Dutch translation is not installed (Debian's qt6-translations-l10n)");
    const QString copy = QCoreApplication::translate("QLineEdit", "&Copy");
    if (locale == "nl_NL")
        QVERIFY2(copy != "&Copy", "Qt's Dutch translation leaves Copy in English");
    else
        QCOMPARE(copy, "&Copy");

    QMenu *menu = openContextMenu(field(3));
    QVERIFY(menu);
    const auto closeMenu = qScopeGuard([menu] { menu->close(); });
    QAction *entry = menuEntry(menu, "copy");
    QVERIFY(entry);
    QVERIFY2(entry->text().startsWith(copy), qPrintable(entry->text()));
}

void tst_frmMain::neverStaysMaximised_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

// As Qt's own title bar on Wayland asks it, and a compositor grants it.
void tst_frmMain::neverStaysMaximised()
{
    QFETCH(Qt::WindowState, state);
    enter(3);
    type("ff");

    window->windowHandle()->setWindowStates(state);
    QTRY_COMPARE(window->windowHandle()->windowStates(), Qt::WindowNoState);
    QTRY_COMPARE(window->size(), QSize(312, 126));
    QCOMPARE(field(3)->text(), "ff");
}

void tst_frmMain::returnCommitsInPlace_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("Index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<int>("beeps");

    const QStringList sizes65 = { "0,1", "0,0", "0,0", "0,0" };
    const QStringList ff = { "11111111", "377", "255", "FF", QString(QChar(0xFF)) };
    const QStringList sizesFF = { "0,2", "0,0", "0,0", "0,0" };
    const QStringList max = { repeated(u'1', 48), repeated(u'7', 16), "-1", repeated(u'F', 12),
        repeated(QChar(0xFF), 6) };
    const QStringList sizesMax = { "0,0", "0,0", "0,0", "0,0" };

    // Not a structured binding: Clang before 16 cannot capture one in a lambda.
    for (const auto &keyAndName :
        { std::pair { Qt::Key_Return, "return" }, std::pair { Qt::Key_Enter, "enter" } }) {
        const Qt::Key key = keyAndName.first;
        const char *name = keyAndName.second;
        const auto row = [&](const char *what) -> QTestData & {
            return QTest::newRow(qPrintable(QStringLiteral("%1-%2").arg(name, what))) << int(key);
        };
        row("dec-unchanged") << 2 << "65" << SixtyFive << sizes65 << 0;
        row("hex-ff-readable") << 3 << "ff" << ff << sizesFF << 0;
        row("dec-minus-1-readable") << 2 << "-1" << max << sizesMax << 0;
        row("bin-102-put-back") << 0 << "102" << SixtyFive << sizes65 << 0;
        row("oct-17-digits-unreadable") << 1 << repeated(u'7', 17) << SixtyFive << sizes65 << 1;
        row("ascii-seven-unreadable") << 4 << "ABCDEFG" << SixtyFive << sizes65 << 1;
    }
}

// Return and the keypad's Enter commit the field where it is, as leaving it would, and leave it
// ready for the next edit with its whole text selected.
void tst_frmMain::returnCommitsInPlace()
{
    QFETCH(int, key);
    QFETCH(int, Index);
    QFETCH(QString, text);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, sizes);
    QFETCH(int, beeps);

    commitSixtyFive();
    enter(Index);
    type(text);
    const Qt::KeyboardModifiers modifiers
        = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(focused(), Qt::Key(key), modifiers);

    QCOMPARE(fieldTexts(), fields);
    QCOMPARE(rememberedTexts(), fields);
    QCOMPARE(sizeTexts(), sizes);
    QCOMPARE(this->beeps->count(), beeps);
    QCOMPARE(focused(), field(Index));
    QCOMPARE(field(Index)->selectedText(), field(Index)->text());
    QVERIFY(window->isVisible());

    // What Return committed is no change any more when the field is left.
    leave(Way::Tab, (Index + 1) % frmMain::FieldCount);
    QCOMPARE(fieldTexts(), fields);
    QCOMPARE(sizeTexts(), sizes);
    QCOMPARE(this->beeps->count(), beeps);
}

void tst_frmMain::escapePutsBackTheRememberedText_data()
{
    QTest::addColumn<int>("Index");
    QTest::addColumn<QString>("text");

    QTest::newRow("dec-unchanged") << 2 << "65";
    QTest::newRow("hex-ff-readable") << 3 << "ff";
    QTest::newRow("bin-102-foreign") << 0 << "102";
    QTest::newRow("ascii-seven-unreadable") << 4 << "ABCDEFG";
    QTest::newRow("oct-emptied") << 1 << "";
}

// Escape abandons the edit, silently and without a commit, and never the window.
void tst_frmMain::escapePutsBackTheRememberedText()
{
    QFETCH(int, Index);
    QFETCH(QString, text);

    commitSixtyFive();
    const QStringList sizes = sizeTexts();
    enter(Index);
    type(text);
    QTest::keyClick(focused(), Qt::Key_Escape);

    QCOMPARE(fieldTexts(), SixtyFive);
    QCOMPARE(rememberedTexts(), SixtyFive);
    QCOMPARE(sizeTexts(), sizes);
    QCOMPARE(beeps->count(), 0);
    QCOMPARE(focused(), field(Index));
    QCOMPARE(field(Index)->selectedText(), SixtyFive[Index]);
    QVERIFY(window->isVisible());

    leave(Way::Tab, (Index + 1) % frmMain::FieldCount);
    QCOMPARE(fieldTexts(), SixtyFive);
    QCOMPARE(beeps->count(), 0);

    // Closing stays with the title bar and the window manager.
    QVERIFY(window->close());
    QVERIFY(!window->isVisible());
}

void tst_frmMain::desktopCloseKeysCloseTheWindow_data()
{
    QTest::addColumn<int>("Index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::Key>("key");

    QTest::newRow("ctrl-q-hex-unreadable") << 3 << "1000000000000" << Qt::Key_Q;
    QTest::newRow("ctrl-w-hex-unreadable") << 3 << "1000000000000" << Qt::Key_W;
    QTest::newRow("ctrl-q-dec-readable") << 2 << "12" << Qt::Key_Q;
    QTest::newRow("ctrl-w-ascii-readable") << 4 << "B" << Qt::Key_W;
}

// Ctrl+Q and Ctrl+W close the window from any field, as Alt+F4 does: whatever is half-typed is
// neither committed nor put back with a beep. That the program then ends, the real-window test
// shows.
void tst_frmMain::desktopCloseKeysCloseTheWindow()
{
    QFETCH(int, Index);
    QFETCH(QString, text);
    QFETCH(Qt::Key, key);

    commitSixtyFive();
    enter(Index);
    type(text);
    QTest::keyClick(focused(), key, Qt::ControlModifier);

    QVERIFY(!window->isVisible());
    QCOMPARE(rememberedTexts(), SixtyFive);
    QCOMPARE(beeps->count(), 0);
}

void tst_frmMain::enteredFieldIsAnnouncedBeforeAnyChange_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("entered");

    QTest::newRow("tab-dec-to-hex") << Way::Tab << 2 << "-1" << 3 << repeated(u'F', 12);
    QTest::newRow("backtab-hex-to-dec") << Way::Backtab << 3 << "ff" << 2 << "255";
    QTest::newRow("click-bin-to-ascii") << Way::Click << 0 << "1000001" << 4 << "A";
    QTest::newRow("accesskey-oct-to-bin") << Way::AccessKey << 1 << "777" << 0 << "111111111";
}

// The commit rewrites the field being entered after it has the focus but before screen readers
// are told so. Told of its new text or caret first, a screen reader takes the focus to be there
// already and never names the field: nothing of that rewrite may reach it before the focus.
void tst_frmMain::enteredFieldIsAnnouncedBeforeAnyChange()
{
    QFETCH(Way, way);
    QFETCH(int, from);
    QFETCH(QString, text);
    QFETCH(int, to);
    QFETCH(QString, entered);

    if (!screenReaderListens())
        QSKIP("Controls tell screen readers nothing here; the screen-reader run checks this");
    enter(from);
    type(text);
    ScreenReaderLog log;
    leave(way, to);
    QCOMPARE(field(to)->text(), entered);

    const auto focus = std::find_if(log.told.cbegin(), log.told.cend(), [&](const auto &told) {
        return told.event == QAccessible::Focus && told.control == field(to);
    });
    QVERIFY(focus != log.told.cend());
    for (auto told = log.told.cbegin(); told != focus; ++told) {
        if (told->control != field(to))
            continue;
        QVERIFY2(told->event != QAccessible::TextInserted && told->event != QAccessible::TextRemoved
                && told->event != QAccessible::TextUpdated
                && told->event != QAccessible::TextCaretMoved,
            qPrintable(QStringLiteral("event 0x%1 before the focus").arg(told->event, 0, 16)));
    }
}

// Screen readers build what they say of a field from its text in runs of attributes, and place
// it on screen by its characters.
void tst_frmMain::screenReadersGetEachFieldsWholeText()
{
    commitSixtyFive();
    for (int Index = 0; Index < frmMain::FieldCount; ++Index) {
        enter(Index);
        QAccessibleInterface *view = QAccessible::queryAccessibleInterface(field(Index));
        QCOMPARE(view->role(), QAccessible::EditableText);
        QCOMPARE(view->text(QAccessible::Name), Captions[Index]);
        QCOMPARE(view->text(QAccessible::Value), SixtyFive[Index]);
        QVERIFY(view->state().focused);
        QVERIFY(view->state().editable);
        QVERIFY(view->editableTextInterface());

        QAccessibleTextInterface *text = view->textInterface();
        const int length = int(SixtyFive[Index].size());
        QCOMPARE(text->characterCount(), length);
        QCOMPARE(text->text(0, length), SixtyFive[Index]);
        QCOMPARE(text->selectionCount(), 1);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, length));
        const QRect onScreen(field(Index)->mapToGlobal(QPoint()), field(Index)->size());
        for (int offset = 0; offset < length; ++offset) {
            text->attributes(offset, &start, &end);
            QCOMPARE(std::pair(start, end), std::pair(0, length));
            const QRect character = text->characterRect(offset);
            QVERIFY(onScreen.contains(character));
            QCOMPARE(text->offsetAtPoint(character.center()), offset);
        }
    }
}

void tst_frmMain::putBacksAreAnnounced_data()
{
    QTest::addColumn<int>("key"); // Tab, Return or Escape
    QTest::addColumn<int>("Index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("notice"); // empty: nothing is put back
    QTest::addColumn<int>("beeps");

    const auto row = [](const char *name, Qt::Key key, int Index, const QString &text,
                         const char *notice, int beeps) {
        QTest::newRow(name) << int(key) << Index << text << apart(notice) << beeps;
    };
    row("tab-bin-foreign", Qt::Key_Tab, 0, "102", "Niet overgenomen. Binair is nu 1·0·0, 0·0·0·1.",
        0);
    row("tab-hex-unreadable", Qt::Key_Tab, 3, "1" + repeated(u'0', 12),
        "Niet overgenomen. Hexadecimaal is nu 4·1.", 1);
    row("return-ascii-unreadable", Qt::Key_Return, 4, "ABCDEFG", "Niet overgenomen. ASCII is nu A.",
        1);
    row("return-dec-foreign", Qt::Key_Return, 2, "6.5", "Niet overgenomen. Decimaal is nu 65.", 0);
    row("escape-oct", Qt::Key_Escape, 1, "12", "Niet overgenomen. Octaal is nu 1·0·1.", 0);
    row("tab-hex-readable", Qt::Key_Tab, 3, "ff", "", 0);
    row("return-unchanged", Qt::Key_Return, 2, "65", "", 0);
    row("escape-unchanged", Qt::Key_Escape, 2, "65", "", 0);
    // Spaces around what the field held are no edit: the field shows what it held, unannounced.
    row("tab-spaces-around-held", Qt::Key_Tab, 2, " 65 ", "", 0);
    row("return-spaces-around-held", Qt::Key_Return, 0, "  1000001 ", "", 0);
}

// A beep names nothing, and the input check puts a text back without a sound: each put-back is
// told to screen readers once, after what the key does besides (the focus moving among it), and
// nothing is shown.
void tst_frmMain::putBacksAreAnnounced()
{
    QFETCH(int, key);
    QFETCH(int, Index);
    QFETCH(QString, text);
    QFETCH(QString, notice);
    QFETCH(int, beeps);

    commitSixtyFive();
    enter(Index);
    type(text);
    ScreenReaderLog log;
    QTest::keyClick(focused(), Qt::Key(key));
    const auto notices = [&log] {
        QStringList said;
        for (const ScreenReaderLog::Told &told : log.told) {
            if (!told.notice.isEmpty())
                said << told.notice;
        }
        return said;
    };
    if (notice.isEmpty())
        QTest::qWait(50);
    else
        QTRY_VERIFY(!notices().isEmpty());
    QCOMPARE(notices(), notice.isEmpty() ? QStringList() : QStringList { notice });
    qsizetype noticeAt = -1;
    qsizetype lastFocus = -1;
    for (qsizetype i = 0; i < log.told.size(); ++i) {
        if (!log.told[i].notice.isEmpty())
            noticeAt = i;
        if (log.told[i].event == QAccessible::Focus)
            lastFocus = i;
    }
    QVERIFY(noticeAt > lastFocus || notice.isEmpty());
    auto *announcer = window->findChild<Announcer *>();
    QVERIFY(announcer && announcer->size().isEmpty());
    QCOMPARE(field(Index)->text(), window->rememberedText(Index));
    QCOMPARE(this->beeps->count(), beeps);
}

QTEST_MAIN(tst_frmMain)
#include "tst_frmmain.moc"
