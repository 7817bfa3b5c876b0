// How far a face is squeezed to fit a text: no further than it must. Held against the face's own
// widths, stretch by stretch, in a face of normal width, as the one that stands in where the
// figures' narrow face is missing.
#include "faces.h"

#include <QFontMetrics>
#include <QTest>

namespace {

QFont standIn()
{
    QFont face(QStringLiteral("DejaVu Sans"));
    face.setPixelSize(11);
    return face;
}

QFont stretched(QFont face, int stretch)
{
    face.setStretch(stretch);
    return face;
}

int advance(const QFont &face, const QString &text)
{
    return QFontMetrics(face).horizontalAdvance(text);
}

} // namespace

class tst_Faces : public QObject
{
    Q_OBJECT

private slots:
    void squeezesNoMoreThanItMust_data();
    void squeezesNoMoreThanItMust();
};

// Each width is that of the text at a stretch, exactly and one pixel short; and the text's own
// width, which needs no squeeze, and a width no squeeze reaches.
void tst_Faces::squeezesNoMoreThanItMust_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");

    const QString texts[] = { QStringLiteral("########"), QStringLiteral("274.877.906.944,0") };
    for (const QString &text : texts) {
        const QByteArray name = text.startsWith(u'#') ? "hashes" : "figure";
        QTest::addRow("%s-unsqueezed", name.data()) << text << advance(standIn(), text);
        for (const int stretch : { 99, 97, 93, 88, 81, 72, 64, 56, 51 }) {
            const int width = advance(stretched(standIn(), stretch), text);
            QTest::addRow("%s-at-%d-exactly", name.data(), stretch) << text << width;
            QTest::addRow("%s-at-%d-one-pixel-short", name.data(), stretch) << text << width - 1;
        }
        QTest::addRow("%s-beyond-every-squeeze", name.data()) << text << 10;
    }
}

void tst_Faces::squeezesNoMoreThanItMust()
{
    QFETCH(QString, text);
    QFETCH(int, width);

    const QFont face = standIn();
    const QFont squeezed = SqueezedToFit(face, text, width);
    const int stretch = squeezed.stretch() ? squeezed.stretch() : int(QFont::Unstretched);
    // It fits, unless no face is narrower.
    if (stretch > QFont::UltraCondensed)
        QVERIFY2(advance(squeezed, text) <= width, qPrintable(QString::number(stretch)));
    // And one step less squeezed would not.
    if (stretch < QFont::Unstretched) {
        const QFont wider = stretch + 1 == QFont::Unstretched ? face : stretched(face, stretch + 1);
        QVERIFY2(advance(wider, text) > width, qPrintable(QString::number(stretch)));
    }
}

QTEST_MAIN(tst_Faces)
#include "tst_faces.moc"
