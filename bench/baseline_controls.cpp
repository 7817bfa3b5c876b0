// Baseline: the utility's own controls in plain Qt with the default font: five line edits and
// thirteen labels at the utility's places and sizes, with its texts and access keys, the window
// active and its first field focused as the utility's are, its caret blinking. With --faces, in
// the utility's two faces: the captions' condensed one and the figures' narrow one, as sized at
// 96 dpi.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

struct Row
{
    const char *text;
    int left, top, width, height;
    Qt::Alignment alignment;
};

constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;

// In pixels at 96 dpi: the utility's twips divided by 15.
constexpr Row Captions[] = {
    { "&Binair", 8, 8, 73, 17, Right },
    { "&Octaal", 8, 32, 73, 17, Right },
    { "&Decimaal", 8, 56, 73, 17, Right },
    { "&Hexadecimaal", 8, 80, 73, 17, Right },
    { "&ASCII", 8, 104, 73, 17, Right },
};
constexpr Row Fields[] = {
    { "0", 96, 8, 209, 19, Left },
    { "0", 96, 32, 89, 19, Left },
    { "0", 96, 56, 89, 19, Left },
    { "0", 96, 80, 89, 19, Left },
    { "", 96, 104, 89, 19, Left },
};
constexpr Row Sizes[] = {
    { " Gb", 280, 80, 25, 17, Left },
    { " Mb", 280, 56, 25, 17, Left },
    { " kb", 280, 32, 25, 17, Left },
    { "0,0", 216, 80, 57, 17, Right },
    { "0,0", 216, 56, 57, 17, Right },
    { "0,0", 216, 32, 57, 17, Right },
    { "0,0", 216, 104, 57, 17, Right },
    { " Tb", 280, 104, 25, 17, Left },
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool faces = argc > 1 && QByteArrayView(argv[1]) == "--faces";
    QFont captionFace(QStringLiteral("DejaVu Sans Condensed"));
    captionFace.setPointSizeF(8);
    captionFace.setStretch(QFont::SemiCondensed);
    captionFace.setHintingPreference(QFont::PreferVerticalHinting);
    QFont figureFace(QStringLiteral("Nimbus Sans Narrow [UKWN]"));
    figureFace.setPointSizeF(8.25);
    figureFace.setHintingPreference(QFont::PreferVerticalHinting);
    QWidget window;
    if (faces)
        window.setFont(figureFace);
    window.setWindowTitle(QStringLiteral("Zandrik"));
    window.setFixedSize(312, 126);
    const auto label = [&](const Row &row, bool caption) {
        auto *label = new QLabel(QString::fromUtf8(row.text), &window);
        if (faces && caption)
            label->setFont(captionFace);
        label->setGeometry(row.left, row.top, row.width, row.height);
        label->setAlignment(row.alignment);
        return label;
    };
    for (int i = 0; i < 5; ++i) {
        QLabel *caption = label(Captions[i], true);
        auto *field = new QLineEdit(QString::fromUtf8(Fields[i].text), &window);
        field->setGeometry(Fields[i].left, Fields[i].top, Fields[i].width, Fields[i].height);
        caption->setBuddy(field);
    }
    // The units take the captions' face, the figures the window's.
    for (const Row &row : Sizes)
        (void)label(row, row.text[0] == ' ');
    window.show();
    window.activateWindow();
    return app.exec();
}
