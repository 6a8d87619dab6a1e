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
class PlainCopy {
public:
    explicit PlainCopy(const QImage& picture) : pic_(picture), copy_(picture.size(), picture.format()) {
        const size_t n = planeSize();
        for (int c = 0; c < 3; ++c) {
            src_[c].assign(n, 1.0 + c);
            dst_[c].assign(n, 0.0);
        }
    }
    void Run() {
        for (int c = 0; c < 3; ++c) std::memcpy(dst_[c].data(), src_[c].data(), planeSize() * sizeof(double));
        std::memcpy(copy_.bits(), pic_.constBits(), size_t(pic_.sizeInBytes()));
        benchmark::DoNotOptimize(dst_[0].data());
        benchmark::DoNotOptimize(copy_.constBits());
    }

private:
    size_t planeSize() const { return size_t(pic_.width() + 1) * size_t(pic_.height() + 1); }
    QImage pic_, copy_;
    std::vector<double> src_[3], dst_[3];
};

inline void BM_Floor_PlainCopy(benchmark::State& state) {
    PlainCopy copy(BenchPicture());
    for (auto _ : state) copy.Run();
}

// What the editor's own work before an effect (Qt's and the C library's AVX code) may leave on
// a processor with AVX: the upper halves of the vector registers in use, which slows code built
// for the baseline processor. The benchmarks run every routine after it, as users get them.
inline void AfterEditorWork() {
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx")) asm volatile("vpcmpeqd %%ymm15, %%ymm15, %%ymm15" ::: "xmm15");
#endif
}

}  // namespace
