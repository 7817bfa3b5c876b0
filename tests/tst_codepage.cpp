/*
 * Compares CodePageChar with iconv's CP1252 for the bytes iconv converts, then checks that
 * CodePageByte undoes CodePageChar for all 256 bytes. Bytes iconv refuses are checked by number
 * instead, and characters outside the page must give nullopt.
 */
#include "codepage.h"

#include <QTest>

#include <iconv.h>

namespace {

// The character the system's iconv gives for byte b of CP1252, or nullopt where it has none.
std::optional<char16_t> systemCharacter(iconv_t cd, std::uint8_t b)
{
    char in[1] = { char(b) };
    char16_t out[2] = {};
    char *inPtr = in;
    char *outPtr = reinterpret_cast<char *>(out);
    size_t inLeft = 1;
    size_t outLeft = sizeof out;
    // Null buffers reset the descriptor, so a byte that failed before cannot affect this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1))
        return std::nullopt;
    return out[0];
}

} // namespace

class tst_CodePage : public QObject
{
    Q_OBJECT

private slots:
    void matchesTheSystemsWindows1252();
    void everyByteHasOneCharacterAndBack();
    void charactersOutsideThePageHaveNoByte();
};

void tst_CodePage::matchesTheSystemsWindows1252()
{
    const iconv_t cd = iconv_open("UTF-16LE", "CP1252");
    QVERIFY(cd != iconv_t(-1));
    int assigned = 0;
    for (int b = 0; b < 256; ++b) {
        const auto expected = systemCharacter(cd, std::uint8_t(b));
        if (!expected)
            continue;
        ++assigned;
        QCOMPARE(CodePageChar(std::uint8_t(b)).unicode(), *expected);
    }
    iconv_close(cd);
    // 256 less the five unassigned bytes. Without this count, an iconv that refused each byte
    // would pass the loop.
    QCOMPARE(assigned, 251);
}

void tst_CodePage::everyByteHasOneCharacterAndBack()
{
    // If two bytes shared a character, one of them would come back as the other.
    for (int b = 0; b < 256; ++b)
        QCOMPARE(CodePageByte(CodePageChar(std::uint8_t(b))), std::optional<std::uint8_t>(b));
    for (const std::uint8_t unassigned : { 0x81, 0x8D, 0x8F, 0x90, 0x9D })
        QCOMPARE(CodePageChar(unassigned).unicode(), char16_t(unassigned));
}

void tst_CodePage::charactersOutsideThePageHaveNoByte()
{
    // U+0080 is Latin-1's byte 0x80 but not this page's: 0x80 is the euro sign here.
    for (const char16_t code : { 0x0080, 0x0100, 0x20AD, 0xD83D, 0xFFFD })
        QCOMPARE(CodePageByte(QChar(code)), std::nullopt);
}

QTEST_GUILESS_MAIN(tst_CodePage)
#include "tst_codepage.moc"
