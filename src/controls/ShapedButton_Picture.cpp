#include "controls/ShapedButton_Picture.h"

#include <QPainter>
#include <cstdlib>

#include "platform/Runtime.h"

namespace ShapedButton_Picture {

bool NearKey(QRgb p, QRgb key) {
    return std::abs(qRed(p) - qRed(key)) <= 3 && std::abs(qGreen(p) - qGreen(key)) <= 3 &&
           std::abs(qBlue(p) - qBlue(key)) <= 3;
}

QImage PreparePicture(const QImage& bitmap, int width, int height) {
    if (bitmap.isNull() || width <= 0 || height <= 0) return {};
    QImage copy = bitmap.convertToFormat(QImage::Format_RGB32)
                      .scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QRgb key = copy.pixel(0, 0);
    for (int y = 0; y < copy.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x)
            if (NearKey(row[x], key)) row[x] = key;
    }
    return copy;
}

KeyCut CutKeyRuns(const QImage& prepared, const QRegion& region, int SW, int SH) {
    KeyCut cut{region, QRegion(0, 0, SW, SH), QRegion(0, 0, SW, SH)};
    if (prepared.isNull()) return cut;
    const QRgb key = prepared.pixel(0, 0);
    for (int y = 0; y < prepared.height(); ++y) {
        int x = 0;
        while (x < prepared.width()) {
            if (prepared.pixel(x, y) != key) { ++x; continue; }
            const int x1 = x;
            while (x < prepared.width() && prepared.pixel(x, y) == key) ++x;
            const int x2 = x - 1;
            cut.region -= QRegion(x1, y, x2 + 1 - x1, 1);
            cut.inset1 -= QRegion(x1 - 1, y - 1, x2 + 3 - x1, 3);
            cut.inset2 -= QRegion(x1 - 2, y - 2, x2 + 5 - x1, 5);
        }
    }
    return cut;
}

QSize BlitTransparent(ShapedButton_Canvas& target, const ButtonRect& dest, const QImage& prepared, int width, int height) {
    if (prepared.isNull()) return {width, height};
    const int destW = dest.right == 0 ? width : dest.width();
    const int destH = dest.bottom == 0 ? height : dest.height();
    if ((width > destW || height > destH) && width > 0 && height > 0) {
        const float r = std::min(float(destW) / float(width), float(destH) / float(height));
        width = int(Runtime::RoundHalfEven(width * r));
        height = int(Runtime::RoundHalfEven(height * r));
    }
    if (width <= 0 || height <= 0) return {width, height};
    const QImage src = prepared.size() == QSize(width, height)
                           ? prepared
                           : prepared.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QRgb key = prepared.pixel(0, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb p = src.pixel(x, y);
            if (p != key) target.setPixel(dest.left + x, dest.top + y, Ole::RGB(qRed(p), qGreen(p), qBlue(p)));
        }
    return {width, height};
}

void DrawIcon(ShapedButton_Canvas& target, const ButtonRect& dest, const QImage& icon) {
    if (icon.isNull() || dest.width() <= 0 || dest.height() <= 0) return;
    QPainter p(&target.image());
    if (target.clip()) p.setClipRegion(*target.clip());
    p.drawImage(QRect(dest.left, dest.top, dest.width(), dest.height()), icon);
}

void ApplyDisabledLook(ShapedButton_Canvas& target, int left, int top, const QImage& scratch) {
    constexpr QRgb brush = 0x808080;
    for (int y = 0; y < scratch.height(); ++y)
        for (int x = 0; x < scratch.width(); ++x) {
            if (!target.inClip(left + x, top + y)) continue;
            const QRgb s = scratch.pixel(x, y) & 0xFFFFFF;
            const QRgb d = target.image().pixel(left + x, top + y) & 0xFFFFFF;
            target.image().setPixel(left + x, top + y, 0xFF000000u | (d & s) | (brush & ~s & 0xFFFFFF));
        }
}

}  // namespace ShapedButton_Picture
