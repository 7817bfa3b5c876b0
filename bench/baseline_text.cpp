// Baseline: a minimal window with text, one label and one line edit, in the utility's size.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(312, 126);
    auto *label = new QLabel(QStringLiteral("&Binair"), &window);
    label->setGeometry(8, 8, 73, 17);
    auto *edit = new QLineEdit(QStringLiteral("0"), &window);
    edit->setGeometry(96, 8, 209, 19);
    label->setBuddy(edit);
    window.show();
    return app.exec();
}
