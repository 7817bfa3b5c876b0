/*
 * Checks the character tables SingleByteCodePage returns against the characters Windows itself
 * gives through MultiByteToWideChar, so it needs the Windows API to build and run. The
 * table-driven tests take a page number from their data function and look at that page's table
 * byte by byte. The others cover the pages that are refused, the agreement with the built-in
 * Windows1252 table, and the conversion pair CodePageChar and CodePageByte, which has to follow
 * the ANSI page of the system the test runs on.
 */
#include "codepage.h"
#include "platform/codepage_ansi.h"

#include <QSet>
#include <QTest>

#include <windows.h>

class tst_CodePageAnsi : public QObject
{
    Q_OBJECT

private slots:
    void singleBytePagesGoBothWays_data();
    void singleBytePagesGoBothWays();
    void unassignedBytesAreNoPagesLetter_data();
    void unassignedBytesAreNoPagesLetter();
    void pagesOfMoreBytesAreNotTaken();
    void windows1252IsWindowsOwn();
    void fieldTakesTheSystemsAnsiPage();
};

void tst_CodePageAnsi::singleBytePagesGoBothWays_data()
{
    QTest::addColumn<unsigned>("page");
    QTest::addColumn<std::uint8_t>("byte");
    QTest::addColumn<char16_t>("character");
    // The same byte stands for different characters in different pages, so a table of the wrong
    // page fails: 0xC0 is U+0410 in 1251 but U+0104 in 1257.
    QTest::newRow("874 Thai") << 874u << std::uint8_t(0xA1) << u'\u0E01';
    QTest::newRow("1250 Central European") << 1250u << std::uint8_t(0x8A) << u'\u0160';
    QTest::newRow("1251 Cyrillic") << 1251u << std::uint8_t(0xC0) << u'\u0410';
    QTest::newRow("1252 Western") << 1252u << std::uint8_t(0x80) << u'\u20AC';
    QTest::newRow("1253 Greek") << 1253u << std::uint8_t(0xC1) << u'\u0391';
    QTest::newRow("1254 Turkish") << 1254u << std::uint8_t(0xDD) << u'\u0130';
    QTest::newRow("1255 Hebrew") << 1255u << std::uint8_t(0xE0) << u'\u05D0';
    QTest::newRow("1256 Arabic") << 1256u << std::uint8_t(0xC7) << u'\u0627';
    QTest::newRow("1257 Baltic") << 1257u << std::uint8_t(0xC0) << u'\u0104';
    QTest::newRow("1258 Vietnamese") << 1258u << std::uint8_t(0xC3) << u'\u0102';
}

// Each byte has its own character, the page's own, and ASCII stays ASCII.
void tst_CodePageAnsi::singleBytePagesGoBothWays()
{
    QFETCH(unsigned, page);
    QFETCH(std::uint8_t, byte);
    QFETCH(char16_t, character);
    const std::optional<CodePageTable> table = SingleByteCodePage(page);
    // A failed QVERIFY leaves the function, so the optional is not dereferenced while empty.
    QVERIFY(table);
    QCOMPARE((*table)[byte], character);
    for (unsigned b = 0; b < 0x80; ++b)
        QCOMPARE((*table)[b], char16_t(b));
    // Sorting brings equal characters side by side, where adjacent_find sees them. Two bytes with
    // one character would leave the way back from character to byte ambiguous.
    QList<char16_t> characters(table->begin(), table->end());
    std::sort(characters.begin(), characters.end());
    QVERIFY(std::adjacent_find(characters.begin(), characters.end()) == characters.end());
}

namespace {

constexpr unsigned SingleBytePages[]
    = { 874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258 };

// The character Windows gives byte b of page, where it assigns one.
std::optional<char16_t> assigned(unsigned page, std::uint8_t b)
{
    const char byte = char(b);
    wchar_t character = 0;
    // With MB_ERR_INVALID_CHARS the call fails on an invalid byte instead of putting in a default
    // character. The explicit length of 1 lets byte 0 through as character 0, which is not the
    // same as nullopt.
    if (MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, &byte, 1, &character, 1) != 1)
        return std::nullopt;
    return char16_t(character);
}

} // namespace

void tst_CodePageAnsi::unassignedBytesAreNoPagesLetter_data()
{
    QTest::addColumn<unsigned>("page");
    for (const unsigned page : SingleBytePages)
        QTest::addRow("%u", page) << page;
}

// A byte the page leaves unassigned shows as a character that no page assigns to any byte, so
// that no letter typed or pasted in, of this page or another, reads as it. Windows-1252's five
// keep the control characters of their numbers.
void tst_CodePageAnsi::unassignedBytesAreNoPagesLetter()
{
    QFETCH(unsigned, page);
    // Gathered over all the listed pages, not just the one under test, since a letter pasted in
    // may belong to another.
    QSet<char16_t> lettersOfAnyPage;
    for (const unsigned other : SingleBytePages) {
        for (unsigned b = 0; b < 256; ++b) {
            if (const auto character = assigned(other, std::uint8_t(b)))
                lettersOfAnyPage.insert(*character);
        }
    }
    const CodePageTable table = *SingleByteCodePage(page);
    for (unsigned b = 0; b < 256; ++b) {
        const std::optional<char16_t> own = assigned(page, std::uint8_t(b));
        if (own) {
            QCOMPARE(table[b], *own);
            continue;
        }
        // Only bytes without a character of their own get here. The isLetter check also rules out
        // letters that none of the listed pages has.
        const char16_t shown = table[b];
        const QString what = QString::asprintf("byte %02X shows U+%04X", b, unsigned(shown));
        QVERIFY2(!lettersOfAnyPage.contains(shown) && !QChar(shown).isLetter(), qPrintable(what));
    }
    if (page == 1252) {
        for (const std::uint8_t unassigned : { 0x81, 0x8D, 0x8F, 0x90, 0x9D })
            QCOMPARE(table[unassigned], char16_t(unassigned));
    }
}

void tst_CodePageAnsi::pagesOfMoreBytesAreNotTaken()
{
    // A refusal is an empty optional, which lets a caller fall back with value_or, as the last
    // test does.
    for (const unsigned page : { 932u, 936u, 949u, 950u, unsigned(CP_UTF8), 12345u })
        QCOMPARE(SingleByteCodePage(page), std::nullopt);
}

// The page the Linux build writes in, byte for byte.
void tst_CodePageAnsi::windows1252IsWindowsOwn()
{
    // An empty optional never equals a table, so a refusal of 1252 fails here too.
    QCOMPARE(SingleByteCodePage(1252), Windows1252());
}

void tst_CodePageAnsi::fieldTakesTheSystemsAnsiPage()
{
    // Where the system's ANSI page has more bytes to a character, as 932 does, the expected table
    // is Windows-1252.
    const CodePageTable expected = SingleByteCodePage(GetACP()).value_or(Windows1252());
    for (unsigned b = 0; b < 256; ++b) {
        QCOMPARE(CodePageChar(std::uint8_t(b)).unicode(), expected[b]);
        QCOMPARE(CodePageByte(CodePageChar(std::uint8_t(b))), std::optional<std::uint8_t>(b));
    }
}

QTEST_GUILESS_MAIN(tst_CodePageAnsi)
#include "tst_codepage_ansi.moc"
