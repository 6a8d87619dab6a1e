#pragma once
// The 2000 x 1200 picture the effect benchmarks run on.
// VEXMORA_BENCH_PICTURE names a picture file to use instead of the built-in one
// (scripts/bench-effects.sh passes the picture it also gives ImageMagick).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <cstring>
#include <vector>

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

// The floor every effect is measured against: a plain copy of the three colour planes and the
// picture into buffers that already exist.
inline void BM_Floor_PlainCopy(benchmark::State& state) {
    static const QImage pic = BenchPicture();
    const size_t n = size_t(pic.width() + 1) * size_t(pic.height() + 1);
    std::vector<double> src[3], dst[3];
    for (int c = 0; c < 3; ++c) {
        src[c].assign(n, 1.0 + c);
        dst[c].assign(n, 0.0);
    }
    QImage copy(pic.size(), pic.format());
    for (auto _ : state) {
        for (int c = 0; c < 3; ++c) std::memcpy(dst[c].data(), src[c].data(), n * sizeof(double));
        std::memcpy(copy.bits(), pic.constBits(), size_t(pic.sizeInBytes()));
        benchmark::DoNotOptimize(dst[0].data());
        benchmark::DoNotOptimize(copy.constBits());
    }
}

}  // namespace
