#include "styling/PaletteImages.h"

#include <QPainter>
#include <QPolygonF>
#include <array>
#include <cmath>

namespace PaletteImages {
namespace {

QImage Blank() {
    QImage img(Width, Height, QImage::Format_RGB888);
    img.fill(QColor(0xF0, 0xF0, 0xF0));
    return img;
}

// 1: an 8 × 6 grid of framed squares: a row of greys, then eight hues in tints and shades.
QImage FramedSquares() {
    QImage img = Blank();
    QPainter p(&img);
    const std::array<double, 5> lightness{0.85, 0.7, 0.5, 0.35, 0.2};
    for (int row = 0; row < 6; ++row) {
        for (int col = 0; col < 8; ++col) {
            QColor c;
            if (row == 0) {
                const int v = 255 - col * 255 / 7;
                c = QColor(v, v, v);
            } else {
                c = QColor::fromHslF(col / 8.0, 1.0, lightness[size_t(row - 1)]);
            }
            const QRect cell(2 + col * 15, 2 + row * 15, 14, 14);
            p.fillRect(cell, Qt::black);
            p.fillRect(cell.adjusted(1, 1, -1, -1), c);
        }
    }
    return img;
}

// 2: a honeycomb of hexagonal cells: hue around the centre, lighter towards it.
QImage Honeycomb() {
    QImage img = Blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    const double r = 6.0;  // corner radius
    const double w = std::sqrt(3.0) * r;
    const QPointF centre(Width / 2.0, Height / 2.0);
    for (int row = 0; row * 1.5 * r < Height + r; ++row) {
        for (int col = 0; col * w < Width + w; ++col) {
            const QPointF c(col * w + (row % 2 ? w / 2 : 0), row * 1.5 * r);
            QPolygonF hex;
            for (int k = 0; k < 6; ++k) {
                const double a = (60.0 * k + 30.0) * M_PI / 180.0;
                hex << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            }
            const QPointF d = c - centre;
            const double hue = (std::atan2(d.y(), d.x()) + M_PI) / (2 * M_PI);
            const double dist = std::min(1.0, std::hypot(d.x() / (Width / 2.0), d.y() / (Height / 2.0)));
            const QColor fill = dist < 0.12 ? QColor(Qt::white) : QColor::fromHslF(std::fmod(hue, 1.0), 1.0, 0.9 - 0.5 * dist);
            p.setPen(QColor(0x60, 0x60, 0x60));
            p.setBrush(fill);
            p.drawPolygon(hex);
        }
    }
    return img;
}

// 3: a dense grid of small cells: hue across, light to dark down, greys in the last column.
QImage DenseGrid() {
    QImage img = Blank();
    QPainter p(&img);
    const int cols = 30, rows = 23;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            QColor c;
            if (col == cols - 1) {
                const int v = 255 - row * 255 / (rows - 1);
                c = QColor(v, v, v);
            } else {
                c = QColor::fromHslF(col / double(cols - 1), 1.0, 0.92 - 0.84 * row / (rows - 1));
            }
            p.fillRect(QRect(1 + col * 4, 1 + row * 4, 4, 4), c);
        }
    }
    return img;
}

// 4: a 12 × 11 grid of assorted colours from six levels of each channel.
QImage Assorted() {
    QImage img = Blank();
    QPainter p(&img);
    const std::array<int, 6> levels{0, 51, 102, 153, 204, 255};
    for (int row = 0; row < 11; ++row) {
        for (int col = 0; col < 12; ++col) {
            const int i = row * 12 + col;  // 0 .. 131 walk through the 216 combinations
            const int k = (i * 216) / 132;
            const QColor c(levels[size_t(k / 36)], levels[size_t((k / 6) % 6)], levels[size_t(k % 6)]);
            const QRect cell(1 + col * 10, 1 + row * 8, 10, 8);
            p.fillRect(cell, c);
            p.setPen(QColor(0xF0, 0xF0, 0xF0));
            p.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
    return img;
}

// 5: a continuous spectrum of hues that fades to grey towards the bottom.
QImage Spectrum() {
    QImage img(Width, Height, QImage::Format_RGB888);
    for (int y = 0; y < Height; ++y) {
        const double saturation = 1.0 - double(y) / (Height - 1);
        for (int x = 0; x < Width; ++x)
            img.setPixelColor(x, y, QColor::fromHsvF(double(x) / Width, saturation, 1.0 - 0.5 * (1.0 - saturation)));
    }
    return img;
}

}  // namespace

QImage PalettePicture(int n) {
    switch (n) {
        case 1: return FramedSquares();
        case 2: return Honeycomb();
        case 3: return DenseGrid();
        case 4: return Assorted();
        case 5: return Spectrum();
        default: return {};
    }
}

}  // namespace PaletteImages
