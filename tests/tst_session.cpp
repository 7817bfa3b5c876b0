// A long seeded session of random edits, made as a person makes them, with the window's promises
// checked after every field that is left. ZANDRIK_SESSION_SEED replays or varies a session.
// What the window should show comes from the rules written out here (each field's characters as
// a regular expression, the trimmed characters, the length limits, the sizes in whole tenths with
// the Dutch symbols spelled out) and from Qt's own toULongLong and QString::number. The one thing
// shared with the code under test is the code page's table, which tst_codepage holds against
// the system's iconv.
#include "codepage.h"
#include "contextmenu.h"
#include "frmmain.h"
#include "numberformat.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <iterator>
#include <optional>
#include <random>

namespace {

constexpr int Actions = 4000;
constexpr std::int16_t Radices[] = { 2, 8, 10, 16, 256 };
static_assert(std::size(Radices) == frmMain::FieldCount);
constexpr Qt::Key AccessKeys[] = { Qt::Key_B, Qt::Key_O, Qt::Key_D, Qt::Key_H, Qt::Key_A };
static_assert(std::size(AccessKeys) == frmMain::FieldCount);
const char *const SizeLabels[] = { "lblkb", "lblMb", "lblGb", "lblTb" };
const char16_t *const Units[] = { u"kb", u"Mb", u"Gb", u"Tb" };

// Characters a person may type or paste: digits and letters of every field, signs, spaces and
// tabs, white space that is not trimmed, control characters, Latin-1 and Windows-1252 letters,
// the ligature ﬀ, right-to-left text, and emoji.
const QString Pool
    = QString::fromUtf8("0123456789ABCDEFabcdefgxyz-+.e ,\t€é\u00FF\u05D0\u0627\u202E"
                        "\u00A0\v\u2028\uFB00")
    + QChar(0) + QChar(1) + QChar(0x81) + QChar(0x100) + QString::fromUtf8("\xF0\x9F\x98\x80");

// What is trimmed around a text in every field but ASCII, and nothing else.
const QString OuterSpaces = QStringLiteral(" \t\r\n");

// The nl_NL number format, as glibc's locale gives it.
const QString DutchGroup = QStringLiteral(".");
const QString DutchDecimal = QStringLiteral(",");

// What a person sees of the field being edited, which a popup or another window coming and
// going must leave as it was.
struct EditState
{
    QString text;
    int selectionStart;
    QString selected;
    int caret;
    friend bool operator==(const EditState &, const EditState &) = default;
};

EditState editState(const QLineEdit *field)
{
    return { field->text(), field->selectionStart(), field->selectedText(),
        field->cursorPosition() };
}

struct Snapshot
{
    QStringList fields;
    QStringList sizes;
    friend bool operator==(const Snapshot &, const Snapshot &) = default;
};

constexpr quint64 Limit = quint64(1) << 48;
constexpr qint64 LowestDecimal = -922'337'203'685'477; // the fixed-point type's lowest whole number

// Each field's notation as the rules say it; the ASCII field takes any text.
const QRegularExpression Notations[] = {
    QRegularExpression("^[01]*$"),
    QRegularExpression("^[0-7]*$"),
    QRegularExpression("^-?(0|[1-9][0-9]{0,14})$"),
    QRegularExpression("^[0-9A-Fa-f]*$"),
};

// Every digit's place value is a double, so a text fails once radix^(length - 1) reaches 2^1024,
// zeros or not.
constexpr qsizetype LongestText[] = { 1024, 342, 0, 256, 128 };

// The value a checked text reads as, or nullopt where it must be put back with a beep. The ASCII
// field's bytes are the code page's, itself checked against the system's iconv.
std::optional<qint64> expectedRead(int Index, const QString &text)
{
    if (Index == 2) {
        const qint64 value = text.toLongLong();
        if (value < LowestDecimal || value >= qint64(Limit))
            return std::nullopt;
        return value;
    }
    if (text.size() > LongestText[Index])
        return std::nullopt;
    quint64 value = 0;
    if (Index == 4) {
        for (const QChar ch : text) {
            const std::optional<std::uint8_t> byte = CodePageByte(ch);
            if (!byte)
                return std::nullopt;
            value = value * 256 + *byte;
            if (value >= Limit)
                return std::nullopt;
        }
        return qint64(value);
    }
    bool read = true;
    if (!text.isEmpty())
        value = text.toULongLong(&read, Radices[Index]);
    if (!read || value >= Limit)
        return std::nullopt;
    return qint64(value);
}

// The five fields for value: the low 48 bits of its two's complement in radix 2, 8 and 16 and
// as bytes, leading zeros dropped; decimal as the number itself.
QStringList expectedFields(qint64 value)
{
    const quint64 pattern = quint64(value) & (Limit - 1);
    const auto digits = [pattern](int radix) {
        static const QString alphabet = QStringLiteral("0123456789ABCDEF");
        QString text;
        for (quint64 rest = pattern; rest > 0; rest /= quint64(radix))
            text.prepend(alphabet[int(rest % quint64(radix))]);
        return text;
    };
    QString bytes;
    for (int shift = 40; shift >= 0; shift -= 8) {
        const auto byte = std::uint8_t(pattern >> shift);
        if (!bytes.isEmpty() || byte != 0)
            bytes += CodePageChar(byte);
    }
    return { digits(2), digits(8), QString::number(value), digits(16), bytes };
}

// The figure of value bytes in the unit of 1024^divisions bytes, in whole tenths rounded half
// away from zero, written in the Dutch symbols.
QString expectedSize(qint64 value, int divisions)
{
    const quint64 tenthsTimesUnit = quint64(value < 0 ? -value : value) * 10;
    const quint64 unit = quint64(1) << (10 * divisions);
    quint64 tenths = tenthsTimesUnit / unit;
    if (2 * (tenthsTimesUnit % unit) >= unit)
        ++tenths;
    const QString whole = QString::number(tenths / 10);
    QString figure = value < 0 && tenths > 0 ? QStringLiteral("-") : QString();
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            figure += DutchGroup;
        figure += whole[i];
    }
    return figure + DutchDecimal + QString::number(tenths % 10);
}

// A text as the log shows it, on one line and left to right: control and format characters, and
// white space other than the plain space, escaped.
QString escaped(const QString &text)
{
    QString shown;
    for (const QChar ch : text) {
        switch (ch.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
        case QChar::Separator_Space:
            if (ch == u' ')
                shown += ch;
            else if (ch == u'\t')
                shown += QStringLiteral("\\t");
            else if (ch == u'\n')
                shown += QStringLiteral("\\n");
            else if (ch == u'\r')
                shown += QStringLiteral("\\r");
            else
                shown += QStringLiteral("\\u%1").arg(uint(ch.unicode()), 4, 16, QChar(u'0'));
            break;
        default:
            shown += ch == u'\\' ? QStringLiteral("\\\\") : QString(ch);
        }
    }
    return shown;
}

class Session
{
public:
    explicit Session(quint64 seed)
        : random(seed)
    { }

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    bool chance(int percent) { return below(100) < percent; }

    QString digits(int Index, int length)
    {
        static const QString alphabet = QStringLiteral("0123456789ABCDEF");
        const int radix = Index == 2 ? 10 : Radices[Index];
        QString text;
        for (int i = 0; i < length; ++i)
            text += radix == 256 ? QChar(char16_t(32 + below(95))) : alphabet[below(radix)];
        return text;
    }

    QString anyText(int length)
    {
        QString text;
        while (text.size() < length) {
            const int at = below(int(Pool.size()));
            text += Pool[at];
            if (Pool[at].isHighSurrogate())
                text += Pool[at + 1];
        }
        return text;
    }

    // A text that nearly belongs to field Index: what a person gets wrong, or what copied text
    // brings along. Leading zeros and signs in Decimaal, lower case and the ligature ﬀ in
    // Hexadecimaal, full-width and Arabic-Indic digits, white space that is not trimmed.
    QString nearMiss(int Index)
    {
        QString text = digits(Index, 1 + below(5));
        switch (below(6)) {
        case 0: {
            static const QString signs[] = { "-0", "0", "--", "+", "-00", "- " };
            return signs[below(6)] + text;
        }
        case 1:
            return text.toLower();
        case 2:
            return text.insert(below(int(text.size()) + 1), QChar(0xFB00));
        case 3:
            return text.insert(below(int(text.size()) + 1), QChar(char16_t(0xFF10 + below(10))));
        case 4:
            return text.insert(below(int(text.size()) + 1), QChar(char16_t(0x0660 + below(10))));
        default: {
            static const QString spaces[] = { "\u00A0", "\v", "\f", "\u2028", "\u3000" };
            return chance(50) ? spaces[below(5)] + text : text + spaces[below(5)];
        }
        }
    }

    /// A text for field Index, which holds held, and whether a keyboard can type it.
    std::pair<QString, bool> text(int Index, const QString &held)
    {
        static const QString around[] = { "  ", " ", "\t", "\n", "\r\n" };
        switch (below(10)) {
        case 0:
        case 1:
        case 2:
            return { digits(Index, below(chance(80) ? 14 : 60)), Index != 4 };
        case 3: {
            const qint64 near = chance(50) ? (qint64(1) << 48) : 922'337'203'685'477;
            return { QString::number((chance(50) ? near : -near) + below(5) - 2), true };
        }
        case 4:
            // As typed with spaces around it, or pasted from a terminal line.
            return { around[below(2)] + digits(Index, 1 + below(6)) + around[below(5)], false };
        case 5:
            // What the field holds, with spaces around it: no edit, where spaces are trimmed.
            return { around[below(5)] + held + around[below(5)], false };
        case 6:
            return { nearMiss(Index), false };
        case 7:
            return { QString(1 + below(32767), chance(50) ? u'0' : u'9'), false };
        default:
            return { anyText(below(chance(90) ? 10 : 400)), false };
        }
    }

    std::mt19937_64 random;
};

} // namespace

class tst_Session : public QObject
{
    Q_OBJECT

private slots:
    void fieldsAlwaysAgreeOnOneValue();
};

void tst_Session::fieldsAlwaysAgreeOnOneValue()
{
    const quint64 seed = qEnvironmentVariableIsSet("ZANDRIK_SESSION_SEED")
        ? qEnvironmentVariable("ZANDRIK_SESSION_SEED").toULongLong()
        : 20261212;
    const UsersNumberFormat format("nl_NL");
    QVERIFY2(format.made(), "no locale nl_NL (ctest makes it)");

    frmMain window;
    QSignalSpy beeps(&window, &frmMain::beeped);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const auto field = [&](int Index) {
        return window.findChild<QLineEdit *>(QStringLiteral("txtData%1").arg(Index));
    };
    const auto snapshot = [&] {
        Snapshot now;
        for (int Index = 0; Index < frmMain::FieldCount; ++Index)
            now.fields << field(Index)->text();
        for (const char *name : SizeLabels) {
            auto *label = window.findChild<QLabel *>(name);
            now.sizes << label->text()
                      << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        }
        return now;
    };

    Session session(seed);
    QStringList log;
    const auto failure = [&](const QString &what) {
        return QStringLiteral("%1\nseed %2 (ZANDRIK_SESSION_SEED), the last actions:\n%3")
            .arg(what)
            .arg(seed)
            .arg(log.mid(qMax(0, log.size() - 12)).join(u'\n'));
    };
    const auto require = [&](bool holds, const QString &what) {
        if (!holds)
            QTest::qFail(qPrintable(failure(what)), __FILE__, __LINE__);
        return holds;
    };

    int at = 0;
    QStringList shown = { "0", "0", "0", "0", "" }; // what the fields show, by the rules
    // The ways of changing or keeping an edit that a mouse, a menu or the desktop bring.
    const auto aside = [&](QLineEdit *edit) {
        const EditState kept = editState(edit);
        switch (session.below(5)) {
        case 0: {
            // A selection made with the keys, then an entry of the context menu acting on it.
            QTest::keyClick(edit, session.chance(50) ? Qt::Key_End : Qt::Key_Home);
            for (int i = session.below(3); i > 0; --i)
                QTest::keyClick(edit, Qt::Key_Left);
            for (int i = session.below(4); i > 0; --i)
                QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
            if (session.chance(50))
                QApplication::clipboard()->setText(session.text(at, edit->text()).first);
            QMenu *menu = openContextMenu(edit);
            if (!require(menu, "no context menu"))
                return false;
            const QByteArray name = MenuEntries[session.below(int(MenuEntries.size()))];
            QAction *entry = menuEntry(menu, name);
            if (!require(entry, "no menu entry " + name))
                return false;
            if (entry->isEnabled())
                choose(menu, entry);
            else
                QTest::keyClick(menu, Qt::Key_Escape);
            log << QStringLiteral("selection %1+%2, menu %3%4")
                       .arg(kept.selectionStart)
                       .arg(edit->selectedText().size())
                       .arg(QString::fromLatin1(name), entry->isEnabled() ? "" : " (disabled)");
            return require(QApplication::focusWidget() == edit, "the menu took the focus along");
        }
        case 1: {
            QMenu *menu = openContextMenu(edit);
            if (!require(menu, "no context menu"))
                return false;
            QTest::keyClick(menu, Qt::Key_Escape);
            log << QStringLiteral("context menu, Escape");
            break;
        }
        case 2: {
            QWidget other;
            other.show();
            other.activateWindow();
            if (!require(QTest::qWaitForWindowActive(&other), "another window not active"))
                return false;
            window.activateWindow();
            if (!require(QTest::qWaitForWindowActive(&window), "the window not active again"))
                return false;
            log << QStringLiteral("another window, and back");
            break;
        }
        default: {
            const bool undo = session.chance(60);
            QTest::keyClick(edit, Qt::Key_Z,
                undo ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
            log << (undo ? QStringLiteral("Ctrl+Z") : QStringLiteral("Ctrl+Shift+Z"));
            return true;
        }
        }
        return require(QApplication::focusWidget() == edit && editState(edit) == kept,
            "the edit changed while the field was away");
    };

    for (int action = 0; action < Actions; ++action) {
        // A drop may have left an edit in the field; the window itself holds the last commit.
        Snapshot before = snapshot();
        for (int Index = 0; Index < frmMain::FieldCount; ++Index)
            before.fields[Index] = window.rememberedText(Index);
        QLineEdit *edit = field(at);
        QCOMPARE(QApplication::focusWidget(), edit);

        // Edit the field, or leave it as it is.
        if (session.chance(85)) {
            const auto [text, typeable] = session.text(at, window.rememberedText(at));
            if (typeable && text.size() < 80) {
                QTest::keyClicks(edit, text);
                log << QStringLiteral("type %1 into field %2").arg(escaped(text)).arg(at);
            } else {
                QApplication::clipboard()->setText(text);
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
                log << QStringLiteral("paste %1 (%2 characters) into field %3")
                           .arg(escaped(text.left(40)))
                           .arg(text.size())
                           .arg(at);
            }
        }
        if (session.chance(40) && !aside(edit))
            return;

        // What the window must make of the text: trimmed, checked, then read or put back.
        QString text = edit->text();
        const QString prev = window.rememberedText(at);
        if (at != 4) {
            while (!text.isEmpty() && OuterSpaces.contains(text.front()))
                text.remove(0, 1);
            while (!text.isEmpty() && OuterSpaces.contains(text.back()))
                text.chop(1);
        }
        const bool changed = text != prev;
        const bool refused = at != 4 && !Notations[at].match(text).hasMatch();
        const std::optional<qint64> read
            = changed && !refused ? expectedRead(at, text) : std::nullopt;

        // Leave it, as a person does, for another field.
        int to = at;
        QString dropped;
        switch (session.below(5)) {
        case 0:
            to = (at + 1) % frmMain::FieldCount;
            QTest::keyClick(edit, Qt::Key_Tab);
            log << QStringLiteral("Tab");
            break;
        case 1:
            to = (at + frmMain::FieldCount - 1) % frmMain::FieldCount;
            QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
            log << QStringLiteral("Shift+Tab");
            break;
        case 2:
            to = (at + 1 + session.below(frmMain::FieldCount - 1)) % frmMain::FieldCount;
            QTest::mouseClick(field(to), Qt::LeftButton);
            log << QStringLiteral("click field %1").arg(to);
            break;
        case 3:
            to = (at + 1 + session.below(frmMain::FieldCount - 1)) % frmMain::FieldCount;
            QTest::keyClick(edit, AccessKeys[to], Qt::AltModifier);
            log << QStringLiteral("Alt+%1").arg(QKeySequence(AccessKeys[to]).toString());
            break;
        default: {
            // Text dragged from elsewhere and dropped at the end of another field.
            to = (at + 1 + session.below(frmMain::FieldCount - 1)) % frmMain::FieldCount;
            dropped = session.digits(to, 1 + session.below(3));
            QMimeData data;
            data.setText(dropped);
            const QPoint end(field(to)->width() - 2, field(to)->height() / 2);
            QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field(to), &enter);
            QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field(to), &drop);
            log << QStringLiteral("drop %1 on field %2").arg(escaped(dropped)).arg(to);
            break;
        }
        }
        if (!require(QApplication::focusWidget() == field(to), "focus did not move"))
            return;

        Snapshot after = snapshot();
        // The dropped text waits in its field, inserted into what the commit wrote there (at
        // its visible end, before the caret), for the field to be left.
        if (!dropped.isEmpty()) {
            const qsizetype landed = field(to)->cursorPosition() - dropped.size();
            if (!require(landed >= 0 && after.fields[to].sliced(landed, dropped.size()) == dropped
                        && after.fields[to].remove(landed, dropped.size())
                            == window.rememberedText(to),
                    "the drop did not land in what was committed"))
                return;
        }
        const int beeped = int(beeps.size());
        beeps.clear();
        if (!read) {
            const int beeps = changed && !refused ? 1 : 0;
            if (!require(after == before, "a text that was not committed changed something")
                || !require(
                    beeped == beeps, QStringLiteral("%1 beeps, not %2").arg(beeped).arg(beeps)))
                return;
        } else {
            const qint64 value = read.value_or(0);
            shown = expectedFields(value);
            if (!require(beeped == 0, "a readable text beeped"))
                return;
            for (int i = 0; i < 4; ++i) {
                const QString figure = expectedSize(value, i + 1);
                const QString size = after.sizes[2 * i];
                if (!require(after.sizes[2 * i + 1] == figure + u' ' + QString::fromUtf16(Units[i])
                            && (size == figure || size == QStringLiteral("########")),
                        QStringLiteral("%1 disagrees with %2").arg(SizeLabels[i]).arg(value)))
                    return;
            }
        }
        for (int Index = 0; Index < frmMain::FieldCount; ++Index) {
            if (!require(after.fields[Index] == shown[Index],
                    QStringLiteral("field %1 shows %2, not %3")
                        .arg(Index)
                        .arg(escaped(after.fields[Index].left(60)), escaped(shown[Index].left(60))))
                || !require(after.fields[Index] == window.rememberedText(Index),
                    QStringLiteral("field %1 differs from its remembered text").arg(Index)))
                return;
        }
        at = to;
    }
}

QTEST_MAIN(tst_Session)
#include "tst_session.moc"
