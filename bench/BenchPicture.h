#pragma once
// The 2000 x 1200 picture the effect benchmarks run on.
// VEXMORA_BENCH_PICTURE names a picture file to use instead of the built-in one
// (scripts/bench-effects.sh passes the picture it also gives ImageMagick).
#include <QImage>
#include <QString>
#include <QtGlobal>
#include <cstdint>

namespace {

constexpr int W = 2000, H = 1200;

QImage BenchPicture() {
    const QByteArray file = qgetenv("VEXMORA_BENCH_PICTURE");
    if (!file.isEmpty()) {
        QImage img(QString::fromLocal8Bit(file));
        if (!img.isNull()) return img.convertToFormat(QImage::Format_RGB32);
    }
    // Smooth gradients with some grain, every channel value present.
    QImage img(W, H, QImage::Format_RGB32);
    uint32_t s = 1;
    for (int y = 0; y < H; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < W; ++x) {
            s = s * 1664525u + 1013904223u;
            const int grain = int(s >> 28) - 8;
            auto ch = [&](int v) { return qBound(0, v + grain, 255); };
            row[x] = qRgb(ch(x * 255 / W), ch(y * 255 / H), ch(((x + y) / 7) % 256));
        }
    }
    return img;
}

}  // namespace
