/*
 * Table-driven Qt tests pin down how text in radix 2, 8, 16 or 256 turns into a whole Currency
 * value and back. Radix 256 is the ASCII mode, where a character stands for one byte, and the
 * tests derive the mode flag from the radix. Reading accepts values up to 48 bits, while writing
 * wraps a number into 48 bits, so negative numbers come out as two's complement. Further tests
 * cover the digit helpers, which change their arguments, and the two input checks for allowed
 * characters and plain integers.
 */
#include "mdlcode.h"

#include "texts.h"

#include <QTest>

#include <cstdint>

using namespace mdlCode;

namespace {

// 281474976710655, all 48 bits set. It fills the widest text exactly in each radix: 48 binary, 16
// octal (3 bits each), 12 hex (4 bits) or 6 ASCII digits (8 bits).
constexpr qint64 Max48 = (qint64(1) << 48) - 1;
constexpr qint64 Bottom = -922'337'203'685'477; // the lowest whole Currency value

// Dereferences the result of fromWhole without checking it, so n must be a whole number that
// Currency can hold; Bottom is the lowest one used here.
Currency whole(std::int64_t n)
{
    return *Currency::fromWhole(n);
}

} // namespace

// QTest pairs a slot with its data slot by name: X_data fills the table, then X runs once for each
// row. Rename both together, or the rows no longer reach the test.
class tst_mdlCode : public QObject
{
    Q_OBJECT

private slots:
    void textToValue_data();
    void textToValue();
    void valueToText_data();
    void valueToText();
    void digitTextRaisesTheCallersLetterDigit();
    void joinDigitDropsOnlyLeadingZeros();
    void hasOnlyChars_data();
    void hasOnlyChars();
    void isPlainInteger_data();
    void isPlainInteger();
};

void tst_mdlCode::textToValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("radix");
    QTest::addColumn<bool>("readable");
    // QTest checks the streamed type against the column type, so values here are long long
    // literals; a plain int would abort the test. Rows with readable false carry a 0 that is not
    // compared.
    QTest::addColumn<qint64>("value");

    const QString ascii255 = repeated(QChar(0xFF), 6);
    QTest::newRow("empty-is-zero") << "" << 2 << true << 0LL;
    QTest::newRow("bin-leading-zeros") << "0001" << 2 << true << 1LL;
    // Length is limited apart from value: zeros are accepted up to 1024 bits' worth of digits,
    // rounded up. That gives 1024 binary, 342 octal (1024 / 3 = 341.3), 256 hex and 128 ASCII
    // digits, and one more fails even though the value is still zero.
    QTest::newRow("bin-1024-zeros") << repeated(u'0', 1024) << 2 << true << 0LL;
    QTest::newRow("bin-1025-zeros-fails") << repeated(u'0', 1025) << 2 << false << 0LL;
    QTest::newRow("bin-2^47") << "1" + repeated(u'0', 47) << 2 << true << (1LL << 47);
    QTest::newRow("bin-2^48-fails") << "1" + repeated(u'0', 48) << 2 << false << 0LL;
    QTest::newRow("bin-48-ones") << repeated(u'1', 48) << 2 << true << Max48;
    QTest::newRow("bin-digit-2-fails") << "102" << 2 << false << 0LL;
    QTest::newRow("bin-sign-fails") << "-1" << 2 << false << 0LL;
    QTest::newRow("oct-16-sevens") << repeated(u'7', 16) << 8 << true << Max48;
    QTest::newRow("oct-17-digits-fails") << "1" + repeated(u'0', 16) << 8 << false << 0LL;
    QTest::newRow("oct-342-zeros") << repeated(u'0', 342) << 8 << true << 0LL;
    QTest::newRow("oct-343-zeros-fails") << repeated(u'0', 343) << 8 << false << 0LL;
    QTest::newRow("oct-digit-8-fails") << "8" << 8 << false << 0LL;
    QTest::newRow("hex-FF") << "FF" << 16 << true << 255LL;
    QTest::newRow("hex-twelve-F") << repeated(u'F', 12) << 16 << true << Max48;
    QTest::newRow("hex-2^48-fails") << "1" + repeated(u'0', 12) << 16 << false << 0LL;
    QTest::newRow("hex-256-zeros") << repeated(u'0', 256) << 16 << true << 0LL;
    QTest::newRow("hex-257-zeros-fails") << repeated(u'0', 257) << 16 << false << 0LL;
    QTest::newRow("hex-lower-case-fails") << "ff" << 16 << false << 0LL;
    QTest::newRow("hex-G-fails") << "G" << 16 << false << 0LL;
    QTest::newRow("ascii-A") << "A" << 256 << true << 65LL;
    // The first character is the highest byte: 65 * 256 + 66 = 16706.
    QTest::newRow("ascii-AB") << "AB" << 256 << true << 16'706LL;
    QTest::newRow("ascii-space-A") << " A" << 256 << true << 8'257LL;
    QTest::newRow("ascii-code-0-inside") << chars({ 'A', 0, 'A' }) << 256 << true << 4'259'905LL;
    // ASCII mode goes by the Windows-1252 byte, not the Unicode number: the euro sign U+20AC reads
    // as 0x80, and 0x81, which has no character there, keeps its own number.
    QTest::newRow("ascii-euro-is-0x80") << chars({ 0x20AC }) << 256 << true << 128LL;
    QTest::newRow("ascii-unassigned-0x81") << chars({ 0x81 }) << 256 << true << 129LL;
    QTest::newRow("ascii-six-255") << ascii255 << 256 << true << Max48;
    // Byte 1 followed by six zero bytes is 2^48, one above the limit. The next row also has seven
    // characters but passes, because its leading zero byte adds nothing.
    QTest::newRow("ascii-seven-fails") << chars({ 1, 0, 0, 0, 0, 0, 0 }) << 256 << false << 0LL;
    QTest::newRow("ascii-seven-leading-0")
        << chars({ 0, 'A', 'B', 'C', 'D', 'E', 'F' }) << 256 << true << 0x414243444546LL;
    QTest::newRow("ascii-128-zeros") << repeated(QChar(0), 128) << 256 << true << 0LL;
    QTest::newRow("ascii-129-zeros-fails") << repeated(QChar(0), 129) << 256 << false << 0LL;
    QTest::newRow("ascii-outside-code-page-fails") << chars({ 0x0100 }) << 256 << false << 0LL;
    QTest::newRow("ascii-emoji-fails")
        << QString::fromUtf8("\xF0\x9F\x98\x80") << 256 << false << 0LL;
}

void tst_mdlCode::textToValue()
{
    QFETCH(QString, text);
    QFETCH(int, radix);
    QFETCH(bool, readable);
    QFETCH(qint64, value);

    // The nonzero start value exposes a read that leaves its output untouched, for example on the
    // empty text, which must give 0.
    Currency read = whole(12345); // must be reset by the read
    QCOMPARE(TextToValue(text, read, std::int16_t(radix), radix == 256), readable);
    if (readable)
        QCOMPARE(read.whole(), value);
    // A remainder of zero shows that the read left no fraction in the scaled count.
    if (readable)
        QCOMPARE(read.count() % Currency::Scale, 0);
}

void tst_mdlCode::valueToText_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("radix");
    QTest::addColumn<QString>("text");

    const QChar y(0xFF);
    // Zero gives empty text, not "0", in each radix. So does -2^48, whose low 48 bits are all
    // zero. The radix suffix keeps the row names distinct.
    for (const int radix : { 2, 8, 16, 256 }) {
        const QByteArray r = QByteArray::number(radix);
        QTest::newRow("zero-" + r) << 0LL << radix << "";
        QTest::newRow("minus-2^48-" + r) << -(1LL << 48) << radix << "";
    }
    QTest::newRow("one-bin") << 1LL << 2 << "1";
    QTest::newRow("one-ascii") << 1LL << 256 << chars({ 1 });
    QTest::newRow("255-bin") << 255LL << 2 << "11111111";
    QTest::newRow("255-oct") << 255LL << 8 << "377";
    QTest::newRow("255-hex") << 255LL << 16 << "FF";
    QTest::newRow("255-ascii") << 255LL << 256 << QString(y);
    QTest::newRow("max-bin") << Max48 << 2 << repeated(u'1', 48);
    QTest::newRow("max-oct") << Max48 << 8 << repeated(u'7', 16);
    QTest::newRow("max-hex") << Max48 << 16 << repeated(u'F', 12);
    QTest::newRow("max-ascii") << Max48 << 256 << repeated(y, 6);
    QTest::newRow("ascii-A") << 65LL << 256 << "A";
    QTest::newRow("ascii-AB") << 16'706LL << 256 << "AB";
    QTest::newRow("ascii-inner-zero-stays") << 4'259'905LL << 256 << chars({ 'A', 0, 'A' });
    QTest::newRow("ascii-0x80-is-euro") << 128LL << 256 << chars({ 0x20AC });
    QTest::newRow("hex-inner-zeros-stay") << 256LL << 16 << "100";
    // 2^24 is the first value to reach the upper 24 of the 48 bits; the six zeros below its
    // leading 1 must not be dropped.
    QTest::newRow("hex-half-boundary") << (1LL << 24) << 16 << "1000000";
    QTest::newRow("minus-1-bin") << -1LL << 2 << repeated(u'1', 48);
    QTest::newRow("minus-1-oct") << -1LL << 8 << repeated(u'7', 16);
    QTest::newRow("minus-1-hex") << -1LL << 16 << repeated(u'F', 12);
    QTest::newRow("minus-1-ascii") << -1LL << 256 << repeated(y, 6);
    // Negative numbers wrap by adding 2^48: 2^48 - 5 is FFFFFFFFFFFB.
    QTest::newRow("minus-5-hex") << -5LL << 16 << repeated(u'F', 11) + "B";
    // 2^48 - 2^47 - 1 = 2^47 - 1, so the top bit is clear and the text looks like that of a
    // positive number.
    QTest::newRow("minus-2^47-1-hex") << -(1LL << 47) - 1 << 16 << "7" + repeated(u'F', 11);
    QTest::newRow("minus-2^48-1-hex") << -(1LL << 48) - 1 << 16 << repeated(u'F', 12);
    // Far below -2^48, the wrap takes several turns: Bottom + 4 * 2^48 = 203562703157147, which is
    // B923A29C779B.
    QTest::newRow("bottom-of-range-hex") << Bottom << 16 << "B923A29C779B";
    QTest::newRow("bottom-of-range-oct") << Bottom << 8 << "5622164247073633";
}

void tst_mdlCode::valueToText()
{
    QFETCH(qint64, value);
    QFETCH(int, radix);
    QFETCH(QString, text);

    QCOMPARE(ValueToText(whole(value), std::int16_t(radix), radix == 256), text);
}

void tst_mdlCode::digitTextRaisesTheCallersLetterDigit()
{
    std::int16_t digit = 12;
    QCOMPARE(DigitText(digit, false), "C");
    // DigitText writes back to its argument: for a letter digit it adds 7, the gap between "9" and
    // "A" in ASCII, so 12 becomes 19 and 48 + 19 = 67 is "C". Digits below ten and ASCII mode
    // leave the argument alone.
    QCOMPARE(digit, 19);
    digit = 7;
    QCOMPARE(DigitText(digit, false), "7");
    QCOMPARE(digit, 7);
    digit = 0x9D;
    QCOMPARE(DigitText(digit, true), chars({ 0x9D }));
    QCOMPARE(digit, 0x9D);
}

void tst_mdlCode::joinDigitDropsOnlyLeadingZeros()
{
    QString zero = "0";
    QCOMPARE(JoinDigit("", zero, false), "");
    // A dropped leading zero is also cleared in the caller's string; once text precedes it, as in
    // the next case, the zero is kept and the string stays as it was.
    QCOMPARE(zero, "");
    zero = "0";
    QCOMPARE(JoinDigit("1", zero, false), "10");
    QCOMPARE(zero, "0");
    QString nul = chars({ 0 });
    QCOMPARE(JoinDigit("", nul, true), "");
    QString asciiZeroDigit = "0"; // the character "0" is byte 48 in ASCII mode, not a zero
    QCOMPARE(JoinDigit("", asciiZeroDigit, true), "0");
}

void tst_mdlCode::hasOnlyChars_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<bool>("only");

    QTest::newRow("empty-text") << ""
                                << "01" << true;
    QTest::newRow("bin-0110") << "0110"
                              << "01" << true;
    QTest::newRow("bin-102") << "102"
                             << "01" << false;
    QTest::newRow("hex-lower-case") << "ff"
                                    << "0123456789ABCDEF" << false;
    QTest::newRow("hex-upper-case") << "FF"
                                    << "0123456789ABCDEF" << true;
    // Only membership counts, not position, so a trailing minus passes here while isPlainInteger
    // rejects the same text.
    QTest::newRow("sign-anywhere") << "5-"
                                   << "-0123456789" << true;
    // Duplicates in the allowed set make no difference.
    QTest::newRow("repeated-set") << "11"
                                  << "1111" << true;
    QTest::newRow("code-0-not-in-set") << chars({ '1', 0 }) << "01" << false;
}

void tst_mdlCode::hasOnlyChars()
{
    QFETCH(QString, text);
    QFETCH(QString, allowed);
    QFETCH(bool, only);

    QCOMPARE(HasOnlyChars(text, allowed), only);
}

void tst_mdlCode::isPlainInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("plain");

    QTest::newRow("zero") << "0" << true;
    QTest::newRow("minus-zero") << "-0" << true;
    QTest::newRow("negative") << "-922337203685477" << true;
    // Fifteen digits is the limit, and the minus sign does not count towards it. This number is
    // larger in magnitude than Bottom, so the check concerns the form of the text, not whether
    // Currency can hold it.
    QTest::newRow("fifteen-digits") << "999999999999999" << true;
    QTest::newRow("sixteen-digits") << "1000000000000000" << false;
    QTest::newRow("leading-zeros") << "007" << false;
    QTest::newRow("plus-sign") << "+5" << false;
    QTest::newRow("trailing-minus") << "5-" << false;
    QTest::newRow("lone-minus") << "-" << false;
    QTest::newRow("double-minus") << "--5" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("inner-space") << "1 2" << false;
    QTest::newRow("point") << "1.5" << false;
    QTest::newRow("exponent") << "1e3" << false;
    QTest::newRow("beyond-double") << "1e999" << false;
    QTest::newRow("32767-digits") << "1" + repeated(u'0', 32766) << false;
    // U+0661 is a digit to Unicode, and QChar::isDigit would accept it, but only "0" to "9" count
    // here.
    QTest::newRow("arabic-indic-digit") << chars({ 0x0661 }) << false;
}

void tst_mdlCode::isPlainInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, plain);

    QCOMPARE(IsPlainInteger(text), plain);
}

// Supplies a main with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_mdlCode)
#include "tst_mdlcode.moc"
