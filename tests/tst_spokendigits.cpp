#include "access/putbacknotice.h"
#include "access/spokendigits.h"
#include "texts.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

class tst_SpokenDigits : public QObject
{
    Q_OBJECT

private slots:
    void eachDigitIsHeardAlone_data();
    void eachDigitIsHeardAlone();
    void putBackNotice_data();
    void putBackNotice();
};

namespace {

// What espeak-ng's Dutch voice makes of a text: its phonemes without the marks of stress, pause
// and word boundary, so that two texts compare by the sounds a listener hears.
QString dutchSounds(const QString &text)
{
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"), { "-q", "-v", "nl", "-x", text });
    if (!espeak.waitForFinished() || espeak.exitStatus() != QProcess::NormalExit
        || espeak.exitCode() != 0)
        return QStringLiteral("(espeak-ng failed: %1)").arg(espeak.errorString());
    static const QRegularExpression marks(QStringLiteral("[_!|',\\s]"));
    return QString::fromUtf8(espeak.readAllStandardOutput()).remove(marks);
}

// Whether a program can be started from here at all: under qemu-user before 8 (Debian 12's 7.2),
// QProcess cannot, for qemu refuses the clone it asks for (CLONE_PIDFD).
bool startsPrograms()
{
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"), { QStringLiteral("--version") });
    return espeak.waitForFinished();
}

} // namespace

void tst_SpokenDigits::eachDigitIsHeardAlone_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("groupSize");
    QTest::addColumn<QString>("spoken");

    const auto row
        = [](const char *name, const QString &digits, int groupSize, const char *spoken) {
              QTest::newRow(name) << digits << groupSize << apart(spoken);
          };
    row("bin-0", "0", 4, "0");
    row("bin-1000010", "1000010", 4, "1·0·0, 0·0·1·0");
    row("bin-1000-is-no-thousand", "10000000", 4, "1·0·0·0, 0·0·0·0");
    row("bin-48-ones", repeated(u'1', 48), 4,
        "1·1·1·1, 1·1·1·1, 1·1·1·1, 1·1·1·1, 1·1·1·1, 1·1·1·1, "
        "1·1·1·1, 1·1·1·1, 1·1·1·1, 1·1·1·1, 1·1·1·1, 1·1·1·1");
    row("oct-102", "102", 3, "1·0·2");
    row("oct-16-sevens", repeated(u'7', 16), 3, "7, 7·7·7, 7·7·7, 7·7·7, 7·7·7, 7·7·7");
    row("hex-7E-is-no-seventh", "7E", 4, "7·E");
    row("hex-42", "42", 4, "4·2");
    row("hex-twelve-F", repeated(u'F', 12), 4, "F·F·F·F, F·F·F·F, F·F·F·F");
    row("hex-letters-that-make-words", "BEEFCAFEDEAD", 4, "B·E·E·F, C·A·F·E, D·E·A·D");
    row("hex-one-and-six-zeros", "1000000", 4, "1·0·0, 0·0·0·0");
}

// Given as it stands, a voice reads "1000010" as one million ten: the text written for it holds
// the digits in order, and Dutch espeak-ng says each digit's name once, in order, and nothing
// else (no thousand, no ten, no ordinal), as if each digit stood alone.
void tst_SpokenDigits::eachDigitIsHeardAlone()
{
    QFETCH(QString, digits);
    QFETCH(int, groupSize);
    QFETCH(QString, spoken);

    QCOMPARE(SpokenDigits(digits, groupSize), spoken);

    const QString emulator = qEnvironmentVariable("ZANDRIK_EMULATOR");
    if (!emulator.isEmpty() && !startsPrograms())
        QSKIP(qPrintable("espeak-ng cannot be started under " + emulator
            + ", which refuses the clone QProcess asks for (CLONE_PIDFD); qemu 8 takes it"));
    QString oneByOne;
    for (const QChar digit : digits)
        oneByOne += dutchSounds(digit);
    QCOMPARE(dutchSounds(spoken), oneByOne);
}

void tst_SpokenDigits::putBackNotice_data()
{
    QTest::addColumn<int>("Index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("notice");

    const auto row = [](const char *name, int Index, const char *caption, const QString &held,
                         const char *notice) {
        QTest::newRow(name) << Index << QString::fromUtf8(caption) << held << apart(notice);
    };
    // Binary and hexadecimal in fours, octal in threes, from the right; decimal and ASCII as
    // they stand; an empty field as the word for it.
    row("bin", 0, "Binair", "1000001", "Niet overgenomen. Binair is nu 1·0·0, 0·0·0·1.");
    row("oct", 1, "Octaal", "1234567", "Niet overgenomen. Octaal is nu 1, 2·3·4, 5·6·7.");
    row("dec", 2, "Decimaal", "-281474976710655",
        "Niet overgenomen. Decimaal is nu -281474976710655.");
    row("hex", 3, "Hexadecimaal", "7FFFFFFFE",
        "Niet overgenomen. Hexadecimaal is nu 7, F·F·F·F, F·F·F·E.");
    row("ascii", 4, "ASCII", "AB12", "Niet overgenomen. ASCII is nu AB12.");
    row("emptied", 0, "Binair", "", "Niet overgenomen. Binair is nu leeg.");
}

void tst_SpokenDigits::putBackNotice()
{
    QFETCH(int, Index);
    QFETCH(QString, caption);
    QFETCH(QString, held);
    QFETCH(QString, notice);

    QCOMPARE(PutBackNotice(Index, caption, held), notice);
}

QTEST_GUILESS_MAIN(tst_SpokenDigits)
#include "tst_spokendigits.moc"
