// Another program to drag text from, for the real-window test: a small window titled
// "dragsource" that shows the text it is given and starts dragging it as a mouse button goes
// down on it.
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>

namespace {

class DragSource : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        auto *drag = new QDrag(this);
        auto *data = new QMimeData;
        data->setText(text());
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    DragSource source(app.arguments().value(1));
    source.setWindowTitle(QStringLiteral("dragsource"));
    source.resize(120, 40);
    source.show();
    return app.exec();
}
