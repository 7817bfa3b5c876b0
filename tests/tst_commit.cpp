// What leaving a field decides, from its text and what it held, with no window at all.
#include "commit.h"
#include "texts.h"

#include <QTest>

using Action = commit::Outcome::Action;

// QTest keeps data columns by metatype, and the action column holds this enum.
Q_DECLARE_METATYPE(Action)

namespace commit {

// The outcome by its name in a failure's message, found by QCOMPARE through the enum's namespace.
char *toString(Outcome::Action action)
{
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // enumerator; a value outside the enum still gets the "?" below.
    switch (action) {
    case Outcome::Action::Keep:
        // QTest frees the returned string with delete[], so it has to be a copy from qstrdup, not
        // the literal itself.
        return qstrdup("Keep");
    case Outcome::Action::PutBack:
        return qstrdup("PutBack");
    case Outcome::Action::PutBackWithBeep:
        return qstrdup("PutBackWithBeep");
    case Outcome::Action::Take:
        return qstrdup("Take");
    }
    return qstrdup("?");
}

} // namespace commit

class tst_Commit : public QObject
{
    Q_OBJECT

private slots:
    void decide_data();
    void decide();
    void fieldTexts_data();
    void fieldTexts();
};

void tst_Commit::decide_data()
{
    // 0 is the binary field, 1 octal, 2 decimal, 3 hexadecimal and 4 ASCII; the row names begin
    // with the same field.
    QTest::addColumn<int>("Index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<Action>("action");
    QTest::addColumn<qint64>("value"); // with Take only

    // 2^48 - 1, or 281474976710655, fills 48 bits: 48 binary ones, 16 octal sevens of three bits,
    // 12 hexadecimal F's of four, or 6 bytes of 0xFF.
    constexpr qint64 Max = (qint64(1) << 48) - 1;
    // The same twelve F's serve as the text that -1 leaves in the hexadecimal field and as a typed
    // text, which reads as Max and not as -1.
    const QString minusOneHex = repeated(u'F', 12);

    // What the field held, spaces aside, is no edit; in the ASCII field a space is one.
    QTest::newRow("bin-unchanged") << 0 << "0"
                                   << "0" << Action::Keep << 0LL;
    QTest::newRow("bin-unchanged-in-spaces") << 0 << " 0\r\n"
                                             << "0" << Action::Keep << 0LL;
    QTest::newRow("ascii-unchanged") << 4 << ""
                                     << "" << Action::Keep << 0LL;
    QTest::newRow("ascii-space-is-an-edit") << 4 << " "
                                            << "" << Action::Take << 32LL;
    // The comparison is by text, not by value: "ff" and "FF" both read as 255, yet this is an
    // edit.
    QTest::newRow("hex-lower-case-is-an-edit") << 3 << "ff"
                                               << "FF" << Action::Take << 255LL;
    QTest::newRow("hex-a-to-f-upper-cased") << 3 << "aBcDeF"
                                            << "0" << Action::Take << 0xABCDEFLL;

    QTest::newRow("bin-spaces-trimmed") << 0 << " 101 "
                                        << "0" << Action::Take << 5LL;
    QTest::newRow("bin-leading-zeros") << 0 << "0011"
                                       << "0" << Action::Take << 3LL;
    // An emptied binary field reads as 0, while an emptied decimal field is put back
    // (dec-emptied).
    QTest::newRow("bin-emptied-is-zero") << 0 << ""
                                         << "0" << Action::Take << 0LL;
    QTest::newRow("bin-48-ones") << 0 << repeated(u'1', 48) << "0" << Action::Take << Max;
    // The longest binary text that is read; one more zero, in bin-1025-zeros, gives a beep
    // although the value would still be 0.
    QTest::newRow("bin-1024-zeros") << 0 << repeated(u'0', 1024) << "0" << Action::Take << 0LL;
    QTest::newRow("oct-16-sevens") << 1 << repeated(u'7', 16) << "0" << Action::Take << Max;
    QTest::newRow("dec-minus-1") << 2 << "-1"
                                 << "0" << Action::Take << -1LL;
    // The remembered text is "5" so that the zero is an edit. A single zero after the minus is
    // taken, but "-00" and "-05" are put back.
    QTest::newRow("dec-minus-zero") << 2 << "-0"
                                    << "5" << Action::Take << 0LL;
    QTest::newRow("dec-zero") << 2 << "0"
                              << "5" << Action::Take << 0LL;
    // Fifteen digits are within the decimal notation. A sixteenth puts the text back without a
    // beep, as dec-16-digits shows.
    QTest::newRow("dec-15-digits") << 2 << "100000000000000"
                                   << "0" << Action::Take << 100000000000000LL;
    QTest::newRow("dec-max") << 2 << "281474976710655"
                             << "0" << Action::Take << Max;
    // The lowest whole number taken; dec-below-range, one lower, is put back with a beep.
    QTest::newRow("dec-bottom-of-range") << 2 << "-922337203685477"
                                         << "0" << Action::Take << -922337203685477LL;
    QTest::newRow("dec-line-ends-trimmed") << 2 << "\n161\n"
                                           << "0" << Action::Take << 161LL;
    QTest::newRow("hex-tab-crlf-trimmed") << 3 << "\tA1\r\n"
                                          << "0" << Action::Take << 161LL;
    QTest::newRow("hex-twelve-F") << 3 << minusOneHex << "0" << Action::Take << Max;
    QTest::newRow("ascii-A") << 4 << "A"
                             << "" << Action::Take << 65LL;
    // The characters are read as bytes, the first one highest: 0x20 * 256 + 0x41 = 8192 + 65 =
    // 8257.
    QTest::newRow("ascii-space-A") << 4 << " A"
                                   << "" << Action::Take << 8257LL;
    QTest::newRow("ascii-six-bytes") << 4 << repeated(QChar(0xFF), 6) << "" << Action::Take << Max;
    // Letters that the hexadecimal field refuses are plain bytes here: 0x66 * 256 + 0x67 = 26215.
    QTest::newRow("ascii-fg-any-text") << 4 << "fg"
                                       << "" << Action::Take << 26215LL;

    // Outside the field's notation: put back, whatever the value was, negative ones included.
    QTest::newRow("bin-102") << 0 << "102"
                             << "0" << Action::PutBack << 0LL;
    // The remembered 48 ones are the pattern of -1, but read as a binary number they would be 2^48
    // - 1. PutBack carries no value to take, so the pattern is not read back as that number.
    QTest::newRow("bin-12-after-minus-1")
        << 0 << "12" << repeated(u'1', 48) << Action::PutBack << 0LL;
    QTest::newRow("bin-inner-space") << 0 << "1 0"
                                     << "0" << Action::PutBack << 0LL;
    QTest::newRow("oct-8") << 1 << "8"
                           << "0" << Action::PutBack << 0LL;
    QTest::newRow("oct-9-after-minus-1")
        << 1 << "9" << repeated(u'7', 16) << Action::PutBack << 0LL;
    QTest::newRow("hex-fg") << 3 << "fg"
                            << "0" << Action::PutBack << 0LL;
    QTest::newRow("hex-G-after-minus-1") << 3 << "G" << minusOneHex << Action::PutBack << 0LL;
    // Qt upper-cases the ligature ﬀ, which copied text brings, to the two letters FF.
    const QString ligature(QChar(0xFB00));
    // The characters have to be judged before any upper-casing; afterwards this single foreign
    // character would pass as "FF" and be taken as 255.
    QTest::newRow("hex-ff-ligature") << 3 << ligature << "0" << Action::PutBack << 0LL;
    const QString amongDigits = "1" + ligature + "1";
    QTest::newRow("hex-ligature-among-digits") << 3 << amongDigits << "0" << Action::PutBack << 0LL;
    // A letter that looks like a digit is still foreign: U+FF41 is not the ASCII a.
    QTest::newRow("hex-full-width-a")
        << 3 << QString(QChar(0xFF41)) << "0" << Action::PutBack << 0LL;
    QTest::newRow("hex-g") << 3 << "g"
                           << "0" << Action::PutBack << 0LL;
    // The neighbours of the digit ranges catch a bound that is off by one: @ is 0x40, just before
    // A, the backtick is 0x60, just before a, and g follows f.
    QTest::newRow("hex-at-sign-before-A") << 3 << "@"
                                          << "0" << Action::PutBack << 0LL;
    QTest::newRow("hex-backtick-before-a") << 3 << "`"
                                           << "0" << Action::PutBack << 0LL;
    QTest::newRow("hex-minus") << 3 << "-1"
                               << "0" << Action::PutBack << 0LL;
    // Leading zeros are foreign to the decimal notation, though the binary field takes them:
    // "0011" there is 3.
    QTest::newRow("dec-007") << 2 << "007"
                             << "0" << Action::PutBack << 0LL;
    // This row and the next two are texts a general number parser may accept, so they show that
    // the field's own notation is stricter.
    QTest::newRow("dec-plus-5") << 2 << "+5"
                                << "0" << Action::PutBack << 0LL;
    QTest::newRow("dec-1.5") << 2 << "1.5"
                             << "0" << Action::PutBack << 0LL;
    QTest::newRow("dec-1e3") << 2 << "1e3"
                             << "0" << Action::PutBack << 0LL;
    QTest::newRow("dec-5-minus") << 2 << "5-"
                                 << "0" << Action::PutBack << 0LL;
    QTest::newRow("dec-lone-minus") << 2 << "-"
                                    << "0" << Action::PutBack << 0LL;
    QTest::newRow("dec-minus-leading-zero") << 2 << "-05"
                                            << "0" << Action::PutBack << 0LL;
    QTest::newRow("dec-minus-two-zeros") << 2 << "-00"
                                         << "0" << Action::PutBack << 0LL;
    QTest::newRow("dec-two-minuses") << 2 << "--5"
                                     << "0" << Action::PutBack << 0LL;
    QTest::newRow("dec-two-zeros") << 2 << "00"
                                   << "0" << Action::PutBack << 0LL;
    QTest::newRow("dec-inner-minus") << 2 << "5-5"
                                     << "0" << Action::PutBack << 0LL;
    QTest::newRow("dec-emptied") << 2 << ""
                                 << "0" << Action::PutBack << 0LL;
    QTest::newRow("dec-16-digits") << 2 << "1000000000000000"
                                   << "0" << Action::PutBack << 0LL;
    QTest::newRow("dec-minus-16-digits") << 2 << "-1000000000000000"
                                         << "0" << Action::PutBack << 0LL;

    // Spaces, tabs, carriage returns and line feeds around a text are trimmed, and nothing else:
    // other white space is a character the field does not take.
    for (const QChar space : { u' ', u'\t', u'\r', u'\n' }) {
        QTest::addRow("oct-U+%04X-before-is-trimmed", space.unicode())
            << 1 << space + QStringLiteral("7") << "0" << Action::Take << 7LL;
        QTest::addRow("hex-U+%04X-after-is-trimmed", space.unicode())
            << 3 << QStringLiteral("A") + space << "0" << Action::Take << 10LL;
    }
    // QChar::isSpace is true for each of these, so QString::trimmed would strip them and let the
    // "1" through as a readable number.
    const QChar untrimmed[] = { QChar(0x00A0), u'\v', u'\f', QChar(0x0085), QChar(0x2028),
        QChar(0x3000), QChar(0x202F) };
    for (const QChar space : untrimmed) {
        QTest::addRow("bin-U+%04X-before-is-foreign", space.unicode())
            << 0 << space + QStringLiteral("1") << "0" << Action::PutBack << 0LL;
        QTest::addRow("dec-U+%04X-after-is-foreign", space.unicode())
            << 2 << QStringLiteral("1") + space << "0" << Action::PutBack << 0LL;
    }
    // The ASCII field trims nothing and has no foreign characters of its own, so the no-break
    // space is read as its byte, 160.
    QTest::newRow("ascii-no-break-space-is-a-byte")
        << 4 << QString(QChar(0x00A0)) << "" << Action::Take << 0xA0LL;
    // Trimmed, this text would equal the remembered "A" and be kept; untrimmed, it is the three
    // bytes 0x20, 0x41 and 0x20.
    QTest::newRow("ascii-spaces-around-are-bytes") << 4 << " A "
                                                   << "A" << Action::Take << 0x204120LL;

    // Of the notation, but unreadable: put back with a beep.
    QTest::newRow("bin-2^48") << 0 << "1" + repeated(u'0', 48) << "0" << Action::PutBackWithBeep
                              << 0LL;
    QTest::newRow("bin-1025-zeros")
        << 0 << repeated(u'0', 1025) << "0" << Action::PutBackWithBeep << 0LL;
    // 8^16 is 2^48, one more than Max; hex-2^48 below reaches the same number as 16^12.
    QTest::newRow("oct-17-digits")
        << 1 << "1" + repeated(u'0', 16) << "0" << Action::PutBackWithBeep << 0LL;
    QTest::newRow("dec-2^48") << 2 << "281474976710656"
                              << "0" << Action::PutBackWithBeep << 0LL;
    // Its fifteen digits pass the notation, so only the value, which is above Max, stops it. That
    // is why it beeps and the sixteen-digit text does not.
    QTest::newRow("dec-15-nines") << 2 << "999999999999999"
                                  << "0" << Action::PutBackWithBeep << 0LL;
    QTest::newRow("dec-below-range") << 2 << "-922337203685478"
                                     << "0" << Action::PutBackWithBeep << 0LL;
    QTest::newRow("hex-2^48") << 3 << "1" + repeated(u'0', 12) << "0" << Action::PutBackWithBeep
                              << 0LL;
    // Seven characters would need 56 bits, and a value has 48.
    QTest::newRow("ascii-seven") << 4 << "ABCDEFG"
                                 << "" << Action::PutBackWithBeep << 0LL;
    // A character without a byte in the code page makes the text unreadable, not foreign, hence
    // the beep.
    QTest::newRow("ascii-outside-code-page")
        << 4 << QString(QChar(0x0100)) << "" << Action::PutBackWithBeep << 0LL;
}

void tst_Commit::decide()
{
    QFETCH(int, Index);
    QFETCH(QString, text);
    QFETCH(QString, remembered);
    QFETCH(Action, action);
    QFETCH(qint64, value);

    const commit::Outcome outcome = commit::Decide(Index, text, remembered);
    QCOMPARE(outcome.action, action);
    // In rows with another action the value column is only a filler, so it is not compared.
    if (action == Action::Take)
        QCOMPARE(outcome.value.whole(), value);
}

void tst_Commit::fieldTexts_data()
{
    QTest::addColumn<qint64>("value");
    // One text for each field, in the order of Index.
    QTest::addColumn<QStringList>("texts");

    const QChar y(0xFF);
    // Zero is written as no digits at all, except in the decimal field.
    QTest::newRow("zero") << 0LL << QStringList { "", "", "0", "", "" };
    QTest::newRow("255") << 255LL << QStringList { "11111111", "377", "255", "FF", QString(y) };
    // Zero bytes in front of the value are left out, but one after the first byte in use is kept:
    // 256 is the bytes 1 and 0, so the ASCII text has two characters.
    QTest::newRow("256-inner-zeros")
        << 256LL << QStringList { "100000000", "400", "256", "100", chars({ 1, 0 }) };
    // 4259905 is 0x410041, the bytes 0x41, 0 and 0x41. The text is built by chars, since a plain
    // string literal would end at its code 0.
    QTest::newRow("code-0-inside-ascii") << 4259905LL
                                         << QStringList { "10000010000000001000001", "20200101",
                                                "4259905", "410041", chars({ 'A', 0, 'A' }) };
    // Only the decimal text keeps the sign. The other four show the 48-bit two's complement, which
    // for -1 is all ones, the same texts as for 2^48 - 1.
    QTest::newRow("minus-1-as-48-bits") << -1LL
                                        << QStringList { repeated(u'1', 48), repeated(u'7', 16),
                                               "-1", repeated(u'F', 12), repeated(y, 6) };
}

void tst_Commit::fieldTexts()
{
    QFETCH(qint64, value);
    QFETCH(QStringList, texts);

    // The result of fromWhole is dereferenced at once, so a new row needs a value for which it has
    // one.
    const auto written = commit::FieldTexts(*Currency::fromWhole(value));
    // As string lists the two are compared in length too, and a failure names the first field that
    // differs.
    QCOMPARE(QStringList(written.begin(), written.end()), texts);
}

// Only a QCoreApplication is created, so the tested functions must manage without anything that
// needs a GUI application.
QTEST_GUILESS_MAIN(tst_Commit)
#include "tst_commit.moc"
