#include "appicon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace {

constexpr bool Bits[2][4] = { { true, false, true, true }, { false, true, false, false } };
const QColor Top(0x3d, 0x7c, 0xc9);
const QColor Bottom(0x1f, 0x4f, 0x8f);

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
    face.setColorAt(0, Top);
    face.setColorAt(1, Bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    painter.setPen(QPen(Qt::white, 3));
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column) {
            painter.setBrush(Bits[row][column] ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
            painter.drawRoundedRect(QRectF(10.5 + 12 * column, 14.5 + 22 * row, 7, 13), 2, 2);
        }
    }
    return pixmap;
}

// At 16 pixels the picture is drawn on the pixel grid, not scaled down: a hollow cell has no room
// for its hole there, so a zero is a dim cell and a one a white one.
QPixmap paintSmallIcon()
{
    constexpr int Size = 16;
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QLinearGradient face(0, 0, 0, Size);
    face.setColorAt(0, Top);
    face.setColorAt(1, Bottom);
    painter.fillRect(QRect(1, 0, Size - 2, Size), face);
    painter.fillRect(QRect(0, 1, Size, Size - 2), face);
    const QColor zero(255, 255, 255, 96);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column)
            painter.fillRect(
                1 + 4 * column, 3 + 6 * row, 2, 4, Bits[row][column] ? QColor(Qt::white) : zero);
    }
    return pixmap;
}

} // namespace

QIcon AppIcon()
{
    QIcon icon;
    icon.addPixmap(paintSmallIcon());
    for (const int size : { 32, 48, 64 })
        icon.addPixmap(paintIcon(size));
    return icon;
}
