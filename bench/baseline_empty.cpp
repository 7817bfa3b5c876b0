// Baseline: the least a Qt Widgets program shows, one empty window of the utility's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(312, 126);
    window.show();
    return app.exec();
}
