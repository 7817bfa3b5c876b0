#include "placement.h"

#include <QTest>

class tst_Placement : public QObject
{
    Q_OBJECT

private slots:
    void frameIsCentredOnTheWorkArea_data();
    void frameIsCentredOnTheWorkArea();
};

void tst_Placement::frameIsCentredOnTheWorkArea_data()
{
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("client");

    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("no-window-manager") << screen << QMargins() << QPoint(356, 321);
    // A tall title bar on top: the client sits lower by half of it.
    QTest::newRow("title-bar") << screen << QMargins(1, 20, 1, 1) << QPoint(356, 330);
    QTest::newRow("panel-on-top") << QRect(0, 28, 1024, 740) << QMargins(1, 20, 1, 1)
                                  << QPoint(356, 344);
    QTest::newRow("second-screen-on-the-right")
        << QRect(1024, 0, 1280, 1024) << QMargins(4, 30, 4, 4) << QPoint(1508, 462);
}

// The frame's centre, not the client area's, lands on the work area's centre.
void tst_Placement::frameIsCentredOnTheWorkArea()
{
    QFETCH(QRect, workArea);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, client);

    const QSize size(312, 126);
    QCOMPARE(CentredClientPosition(workArea, size, frame), client);
    const QRect framed = QRect(client, size).marginsAdded(frame);
    QVERIFY((framed.center() - workArea.center()).manhattanLength() <= 1);
}

QTEST_APPLESS_MAIN(tst_Placement)
#include "tst_placement.moc"
