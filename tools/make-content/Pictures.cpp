#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace Pictures {
namespace {
QImage Blank(QSize size, QColor back) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(back);
    return img;
}
}  // namespace

QImage Gradient(QSize size, QColor from, QColor to, double angleDegrees) {
    QImage img = Blank(size, from);
    QPainter p(&img);
    const double a = angleDegrees * M_PI / 180.0;
    const QPointF c(size.width() / 2.0, size.height() / 2.0);
    const double r = std::hypot(size.width(), size.height()) / 2.0;
    QLinearGradient g(c - QPointF(std::cos(a) * r, std::sin(a) * r), c + QPointF(std::cos(a) * r, std::sin(a) * r));
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.fillRect(img.rect(), g);
    return img;
}

QImage Waves(QSize size, QColor back, QColor wave, int count) {
    QImage img = Blank(size, back);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count; ++i) {
        QPainterPath path;
        const double base = size.height() * (0.62 + 0.1 * i);
        path.moveTo(0, size.height());
        path.lineTo(0, base);
        for (int x = 0; x <= size.width(); x += 4)
            path.lineTo(x, base + std::sin((x / double(size.width())) * M_PI * (1.5 + i * 0.4) + i) * size.height() * 0.06);
        path.lineTo(size.width(), size.height());
        path.closeSubpath();
        QColor c = wave;
        c.setAlpha(90 + 50 * i);
        p.fillPath(path, c);
    }
    return img;
}

QImage Corner(QSize size, QColor back, QColor accent, bool portrait) {
    QImage img = Blank(size, back);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    if (portrait) {
        path.moveTo(0, 0);
        path.lineTo(size.width(), 0);
        path.lineTo(size.width(), size.height() * 0.22);
        path.cubicTo(size.width() * 0.6, size.height() * 0.32, size.width() * 0.3, size.height() * 0.18, 0, size.height() * 0.3);
    } else {
        path.moveTo(size.width() * 0.62, 0);
        path.lineTo(size.width(), 0);
        path.lineTo(size.width(), size.height());
        path.lineTo(size.width() * 0.8, size.height());
        path.cubicTo(size.width() * 0.7, size.height() * 0.6, size.width() * 0.85, size.height() * 0.3, size.width() * 0.62, 0);
    }
    p.fillPath(path, accent);
    QColor light = accent.lighter(140);
    light.setAlpha(120);
    p.setPen(QPen(light, 3));
    p.drawPath(path);
    return img;
}

QImage Stripes(QSize size, QColor back, QColor stripe, int every) {
    QImage img = Blank(size, back);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(stripe, 2));
    for (int x = -size.height(); x < size.width(); x += every) p.drawLine(x, size.height(), x + size.height(), 0);
    return img;
}

QImage Dots(QSize size, QColor back, QColor dot, int step) {
    QImage img = Blank(size, back);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int y = step / 2; y < size.height(); y += step)
        for (int x = step / 2 + ((y / step) % 2) * step / 2; x < size.width(); x += step) {
            const double fade = std::pow(double(x) / size.width(), 2.0);  // strongest at the right, clear of the text
            QColor c = dot;
            c.setAlphaF(0.15 + 0.6 * fade);
            p.setBrush(c);
            p.drawEllipse(QPointF(x, y), 1.0 + 2.0 * fade, 1.0 + 2.0 * fade);
        }
    return img;
}

QImage Emblem(int size, QColor color, int kind) {
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    const double s = size;
    switch (kind % 4) {
        case 0: {  // three rising bars
            for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(s * (0.16 + i * 0.25), s * (0.55 - i * 0.17), s * 0.18, s * (0.3 + i * 0.17)), 3, 3);
            break;
        }
        case 1: {  // a ring with a leaf
            p.setPen(QPen(color, s * 0.09));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(s * 0.15, s * 0.15, s * 0.7, s * 0.7));
            p.setPen(Qt::NoPen);
            p.setBrush(color.lighter(130));
            QPainterPath leaf;
            leaf.moveTo(s * 0.5, s * 0.28);
            leaf.cubicTo(s * 0.78, s * 0.4, s * 0.6, s * 0.7, s * 0.5, s * 0.72);
            leaf.cubicTo(s * 0.4, s * 0.7, s * 0.22, s * 0.4, s * 0.5, s * 0.28);
            p.drawPath(leaf);
            break;
        }
        case 2: {  // a diamond
            QPolygonF d{{s * 0.5, s * 0.1}, {s * 0.9, s * 0.5}, {s * 0.5, s * 0.9}, {s * 0.1, s * 0.5}};
            p.drawPolygon(d);
            p.setBrush(Qt::white);
            p.drawPolygon(QPolygonF{{s * 0.5, s * 0.3}, {s * 0.7, s * 0.5}, {s * 0.5, s * 0.7}, {s * 0.3, s * 0.5}});
            break;
        }
        default: {  // a book
            p.drawRoundedRect(QRectF(s * 0.15, s * 0.25, s * 0.33, s * 0.5), 3, 3);
            p.drawRoundedRect(QRectF(s * 0.52, s * 0.25, s * 0.33, s * 0.5), 3, 3);
            break;
        }
    }
    return img;
}

std::vector<Named> Backgrounds(bool portrait) {
    const QSize size = portrait ? QSize(204, 340) : QSize(340, 204);
    return {
        {"蓝色渐变", Gradient(size, QColor(0xE8, 0xF1, 0xFB), QColor(0x7F, 0xA8, 0xD8), 20)},
        {"暖阳", Gradient(size, QColor(0xFF, 0xF6, 0xE5), QColor(0xF3, 0xB7, 0x6B), 200)},
        {"青草", Gradient(size, QColor(0xF1, 0xFA, 0xEE), QColor(0x9C, 0xCF, 0x8A), 90)},
        {"淡紫", Gradient(size, QColor(0xF6, 0xF0, 0xFA), QColor(0xB9, 0x9B, 0xD3), 315)},
        {"海浪", Waves(size, QColor(0xFA, 0xFC, 0xFF), QColor(0x2C, 0x6F, 0xB5), 3)},
        {"沙丘", Waves(size, QColor(0xFF, 0xFB, 0xF3), QColor(0xC8, 0x8A, 0x3E), 2)},
        {"红角", Corner(size, QColor(0xFF, 0xFF, 0xFF), QColor(0xB3, 0x1B, 0x1B), portrait)},
        {"墨角", Corner(size, QColor(0xFB, 0xFB, 0xF8), QColor(0x2B, 0x2F, 0x36), portrait)},
        {"金角", Corner(size, QColor(0xFF, 0xFD, 0xF6), QColor(0xC9, 0x9A, 0x2E), portrait)},
        {"细纹", Stripes(size, QColor(0xF8, 0xF8, 0xF8), QColor(0xE4, 0xE8, 0xEE), 9)},
        {"点阵", Dots(size, QColor(0xFF, 0xFF, 0xFF), QColor(0x1F, 0x7A, 0x8C), 10)},
        {"夜空", Gradient(size, QColor(0x10, 0x1A, 0x33), QColor(0x2F, 0x4B, 0x7C), 60)},
    };
}

std::vector<Named> Patterns() {
    std::vector<Named> out;
    const QSize tile(64, 64);
    out.push_back({"格子", Stripes(tile, QColor(255, 255, 255), QColor(200, 200, 200), 8)});
    out.push_back({"圆点", Dots(tile, QColor(255, 255, 255), QColor(90, 90, 90), 8)});
    out.push_back({"波纹", Waves(tile, QColor(255, 255, 255), QColor(120, 120, 120), 3)});
    QImage check(tile, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) check.setPixel(x, y, ((x / 8 + y / 8) % 2) ? qRgb(230, 230, 230) : qRgb(255, 255, 255));
    out.push_back({"棋盘", check});
    return out;
}

}  // namespace Pictures
