#include "appicon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace {

// Painted rather than decoded: reading a PNG makes Qt load every image format plugin to ask
// whether it wants the file, which costs start-up time and memory for a picture of rectangles.
QPixmap paintIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);

    QLinearGradient face(0, 2, 0, 62);
    face.setColorAt(0, QColor(0x3d, 0x7c, 0xc9));
    face.setColorAt(1, QColor(0x1f, 0x4f, 0x8f));
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    constexpr bool Bits[2][4] = { { true, false, true, true }, { false, true, false, false } };
    painter.setPen(QPen(Qt::white, 3));
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            painter.setBrush(Bits[row][column] ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
            painter.drawRoundedRect(QRectF(10.5 + 12 * column, 14.5 + 22 * row, 7, 13), 2, 2);
        }
    }
    return pixmap;
}

} // namespace

QIcon AppIcon()
{
    QIcon icon;
    for (const int size : { 16, 32, 48, 64 })
        icon.addPixmap(paintIcon(size));
    return icon;
}
