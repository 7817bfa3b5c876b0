// The cost of one whole edit in the window (leave a field with a new text: read it, rewrite five
// fields and four sizes) and of each number routine on its own. Runs on the offscreen platform.
#include "commit.h"
#include "frmmain.h"
#include "mdlcode.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// Qt Test runs each private slot as a test; a slot ending in _data runs first and supplies the
// rows for the slot it is named after.
class bench_Commit : public QObject
{
    Q_OBJECT

private slots:
    void wholeEdit_data();
    void wholeEdit();
    void textToValue_data();
    void textToValue();
    void valueToText_data();
    void valueToText();
    void checks();
    void sizeTexts();
};

// Index is the number in the field's object name, txtData0 to txtData4. The two texts of a row
// differ, so that the field gets a new text each time its turn comes.
void bench_Commit::wholeEdit_data()
{
    QTest::addColumn<int>("Index");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("hex-short") << 3 << "FF"
                               << "FE";
    QTest::newRow("hex-twelve-digits") << 3 << "FFFFFFFFFFFF"
                                       << "FFFFFFFFFFFE";
    QTest::newRow("binary-48-digits") << 0 << QString(48, u'1') << QString(47, u'1') + "0";
    QTest::newRow("ascii-six-characters") << 4 << "ABCDEF"
                                          << "ABCDEG";
    QTest::newRow("decimal-negative") << 2 << "-922337203685477"
                                      << "-922337203685476";
    // Hexadecimal 1000000000000 is 2^48, one more than the twelve F's of the row above.
    QTest::newRow("rejected-with-beep") << 3 << "1000000000000"
                                        << "1000000000001";
}

// Each round leaves one field for another with a new text in it, so that every round is one
// whole commit: the field of the row and the decimal field (or, for the decimal row, the
// hexadecimal field) take turns.
void bench_Commit::wholeEdit()
{
    QFETCH(int, Index);
    QFETCH(QString, first);
    QFETCH(QString, second);

    frmMain window;
    window.show();
    // Focus moves between fields only in an active window, and the commits timed below hang on
    // those moves.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const int partnerIndex = Index == 2 ? 3 : 2;
    QLineEdit *fields[2] = {
        window.findChild<QLineEdit *>(QStringLiteral("txtData%1").arg(Index)),
        window.findChild<QLineEdit *>(QStringLiteral("txtData%1").arg(partnerIndex)),
    };
    // Round 0 puts first into the row's field, round 1 puts 1 into its partner, round 2 second,
    // round 3 puts 2 into the partner; round 4 begins again with first.
    const QString texts[2][2] = { { first, second }, { QStringLiteral("1"), QStringLiteral("2") } };
    // Round 0 leaves fields[0], so the focus has to be there before the timing starts.
    fields[0]->setFocus(Qt::ShortcutFocusReason);
    int round = 0;
    QBENCHMARK
    {
        const int from = round % 2;
        fields[from]->setText(texts[from][(round / 2) % 2]);
        fields[1 - from]->setFocus(Qt::TabFocusReason);
        ++round;
    }
}

// Radix 256 marks text read as characters: textToValue turns it into the routine's last argument.
void bench_Commit::textToValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("radix");

    QTest::newRow("bin-1-digit") << "1" << 2;
    QTest::newRow("bin-48-digits") << QString(48, u'1') << 2;
    QTest::newRow("oct-16-digits") << QString(16, u'7') << 8;
    QTest::newRow("hex-12-digits") << QString(12, u'F') << 16;
    QTest::newRow("ascii-6-characters") << "ABCDEF" << 256;
    QTest::newRow("bin-1024-zeros") << QString(1024, u'0') << 2;
    QTest::newRow("ascii-32767-characters-fails") << QString(32767, u'A') << 256;
}

void bench_Commit::textToValue()
{
    QFETCH(QString, text);
    QFETCH(int, radix);

    Currency value;
    bool read = false;
    QBENCHMARK
    {
        read = mdlCode::TextToValue(text, value, std::int16_t(radix), radix == 256);
    }
    // The result is not checked, since a row may hold a text that fails; only the time counts.
    Q_UNUSED(read);
}

void bench_Commit::valueToText_data()
{
    QTest::addColumn<int>("radix");

    QTest::newRow("bin") << 2;
    QTest::newRow("oct") << 8;
    QTest::newRow("hex") << 16;
    QTest::newRow("ascii") << 256;
}

void bench_Commit::valueToText()
{
    QFETCH(int, radix);

    // 2^48 - 1 is 281474976710655: 48 ones in binary, 16 sevens in octal, twelve F's in
    // hexadecimal. The cast comes before the shift because a 32-bit int cannot hold 1 << 48.
    const Currency value = *Currency::fromWhole((qint64(1) << 48) - 1);
    QString text;
    QBENCHMARK
    {
        text = mdlCode::ValueToText(value, std::int16_t(radix), radix == 256);
    }
}

void bench_Commit::checks()
{
    const QString digits = QStringLiteral("-922337203685477");
    bool passes = false;
    QBENCHMARK
    {
        passes = mdlCode::HasOnlyChars(digits, QStringLiteral("-0123456789"))
            && mdlCode::IsPlainInteger(digits);
    }
    // The second check runs only where the first passes, so this also shows that both were timed.
    QVERIFY(passes);
}

void bench_Commit::sizeTexts()
{
    // The symbols are fixed here, so the texts do not depend on the locale of the machine.
    const commit::NumberSymbols dutch { QStringLiteral("."), QStringLiteral(",") };
    const Currency value = *Currency::fromWhole((qint64(1) << 48) - 1);
    std::array<QString, commit::SizeCount> texts;
    QBENCHMARK
    {
        texts = commit::SizeTexts(value, dutch);
    }
}

// Makes a main with the QApplication that frmMain needs. The moc output is included after it
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(bench_Commit)
#include "bench_commit.moc"
