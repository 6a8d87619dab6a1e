#include "controls/ShapedButton_Canvas.h"

#include <cstdlib>

namespace {
QRgb ToRgb(OleColor c) { return qRgb(Ole::Red(c), Ole::Green(c), Ole::Blue(c)); }
}  // namespace

bool ShapedButton_Canvas::inClip(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return false;
    return !clip_ || clip_->contains(QPoint(x, y));
}

OleColor ShapedButton_Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return 0;
    const QRgb p = image_.pixel(x, y);
    return Ole::RGB(qRed(p), qGreen(p), qBlue(p));
}

void ShapedButton_Canvas::setPixel(int x, int y, OleColor rgb) {
    if (inClip(x, y)) image_.setPixel(x, y, ToRgb(rgb));
}

void ShapedButton_Canvas::box(int left, int top, int right, int bottom, OleColor rgb) {
    const QRect area = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & image_.rect();
    if (area.isEmpty()) return;
    const QRgb v = ToRgb(rgb);
    const QRegion parts = clip_ ? (*clip_ & area) : QRegion(area);
    for (const QRect& r : parts) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
            for (int x = r.left(); x <= r.right(); ++x) row[x] = v;
        }
    }
}

void ShapedButton_Canvas::line(int x1, int y1, int x2, int y2, OleColor rgb, bool dotted) {
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx - dy;
    int x = x1, y = y1, n = 0;
    while (x != x2 || y != y2) {
        if (!dotted || n % 2 == 0) setPixel(x, y, rgb);
        ++n;
        const int e2 = 2 * err;
        if (e2 > -dy) { err -= dy; x += sx; }
        if (e2 < dx) { err += dx; y += sy; }
    }
}

void ShapedButton_Canvas::frameRegion(const QRegion& region, OleColor rgb) {
    const QRect b = region.boundingRect() & image_.rect();
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x) {
            if (!region.contains(QPoint(x, y))) continue;
            if (!region.contains(QPoint(x - 1, y)) || !region.contains(QPoint(x + 1, y)) ||
                !region.contains(QPoint(x, y - 1)) || !region.contains(QPoint(x, y + 1)))
                setPixel(x, y, rgb);
        }
}

void ShapedButton_Canvas::focusRect(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    auto invert = [&](int x, int y) {
        if (inClip(x, y)) image_.setPixel(x, y, image_.pixel(x, y) ^ 0x00FFFFFFu);
    };
    int n = 0;
    for (int x = left; x < right; ++x, ++n) if (n % 2 == 0) invert(x, top);
    for (int y = top + 1; y < bottom; ++y, ++n) if (n % 2 == 0) invert(right - 1, y);
    for (int x = right - 2; x >= left; --x, ++n) if (n % 2 == 0) invert(x, bottom - 1);
    for (int y = bottom - 2; y > top; --y, ++n) if (n % 2 == 0) invert(left, y);
}
