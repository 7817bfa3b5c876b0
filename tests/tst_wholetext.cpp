// Whether a field shows its whole text, held against the field itself: a line edit that cannot
// show its text and the caret after it scrolls when it paints, and the caret at the end of the
// text then stands left of where it stands in a field wide enough.
#include "faces.h"
#include "texts.h"
#include "wholetext.h"

#include <QLineEdit>
#include <QTest>

namespace {

// Where the caret stands once the field has painted, which is when it scrolls.
int paintedCaretX(QLineEdit &field)
{
    field.setCursorPosition(int(field.text().size()));
    (void)field.grab();
    return field.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
}

} // namespace

class tst_WholeText : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithTheFieldAtEveryWidth_data();
    void agreesWithTheFieldAtEveryWidth();
};

void tst_WholeText::agreesWithTheFieldAtEveryWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("frame");

    const QString texts[] = { "0", "281474976710655", "-922337203685477", repeated(u'D', 12),
        repeated(u'1', 48), "ABCDEF" };
    for (const QString &text : texts) {
        for (const bool frame : { true, false }) {
            QTest::addRow("%s-%s", qPrintable(text.left(6)), frame ? "framed" : "frameless")
                << text << frame;
        }
    }
}

// At every width from far too narrow to wide enough: at exactly the narrowest width that shows
// the text whole, and one pixel less, the answer is the field's own.
void tst_WholeText::agreesWithTheFieldAtEveryWidth()
{
    QFETCH(QString, text);
    QFETCH(bool, frame);

    QLineEdit field(text);
    field.setFont(FigureFace(field.logicalDpiY()));
    field.setFrame(frame);
    field.resize(2000, 19);
    const int unscrolled = paintedCaretX(field);

    int narrowestWhole = 0;
    for (int width = 400; width > 0; --width) {
        field.resize(width, 19);
        const bool whole = paintedCaretX(field) == unscrolled;
        if (whole)
            narrowestWhole = width;
        const QString why = whole ? "at %1 px the field does not scroll" : "at %1 px it scrolls";
        QVERIFY2(ShowsWhole(&field) == whole, qPrintable(why.arg(width)));
    }
    QVERIFY2(narrowestWhole > 1, "the text shows whole at every width");
}

QTEST_MAIN(tst_WholeText)
#include "tst_wholetext.moc"
