// Every colour and neighbourhood effect on a 2000 x 1200 picture, beside the yardsticks the
// effects are measured against: a plain copy of the three colour planes and the picture, and
// plain 3 x 3 and 5 x 5 running-sum passes over the three planes, the picture read into them
// and written back.
// VEXMORA_BENCH_PICTURE names a picture file to use instead of the built-in one
// (scripts/bench-effects.sh passes the picture it also gives ImageMagick).
#include <benchmark/benchmark.h>

#include "QtBenchmarkMain.h"

#include <QGuiApplication>
#include <QImage>
#include <cstring>
#include <functional>
#include <vector>

#include "imaging/effects-colour/BlurSharpen.h"
#include "imaging/effects-colour/ColorTone.h"
#include "imaging/effects-colour/PointColour.h"
#include "imaging/effects-colour/RandomStructural.h"
#include "imaging/effects-colour/Relief.h"
#include "imaging/effects-colour/SpecialColour.h"
#include "BenchPicture.h"
#include "imaging/pipeline/PixelPipeline.h"
#include "imaging/pipeline/PixelRows.h"
#include "platform/Runtime.h"

namespace {

const QImage& Picture() {
    static const QImage picture = BenchPicture();
    return picture;
}

using Effect = std::function<void(PixelPipeline&, int16_t&, int16_t&, int16_t&, int16_t&)>;

// The effect on the whole picture, the picture put back (untimed) before each run, after the
// editor's own work.
void RunEffect(benchmark::State& state, const Effect& effect) {
    PixelPipeline P;
    P.SetPicture(Picture());
    const size_t bytes = size_t(P.Picture.sizeInBytes());
    Runtime::Rnd::Seed(99);
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(P.Picture.bits(), Picture().constBits(), bytes);
        P.SelectWholeImage();
        AfterEditorWork();
        state.ResumeTiming();
        effect(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2);
        benchmark::DoNotOptimize(P.Picture.constBits());
    }
}

template <typename Arg>
Effect With(void (*f)(PixelPipeline&, int16_t&, int16_t&, int16_t&, int16_t&, Arg&), Arg a) {
    return [f, a](PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
        Arg copy = a;
        f(P, x1, y1, x2, y2, copy);
    };
}

void Register(const char* name, Effect effect) {
    benchmark::RegisterBenchmark(name, [effect](benchmark::State& s) { RunEffect(s, effect); })
        ->Unit(benchmark::kMillisecond);
}

// The floor of a point effect: the three planes and the picture copied once.
BENCHMARK(BM_Floor_PlainCopy)->Unit(benchmark::kMillisecond);

// The floor of a neighbourhood effect: the picture read into three planes, a plain box mean of
// radius R over them (column sums kept running down the rows and a running sum along each row)
// into new planes, and the picture written back from those, as every effect reads and writes.
void RunningSum(benchmark::State& state, int R) {
    const int S = W + 1;
    const size_t n = size_t(S) * size_t(H + 1);
    std::vector<double> src[3], dst[3];
    for (int c = 0; c < 3; ++c) {
        src[c].assign(n, 0.0);
        dst[c].assign(n, 0.0);
    }
    QImage pic = Picture().copy();
    const double count = (2 * R + 1) * (2 * R + 1);
    std::vector<double> colSum(static_cast<size_t>(S), 0.0);
    for (auto _ : state) {
        for (int y = 0; y < H; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(pic.constScanLine(y));
            double* r = src[0].data() + size_t(y) * S;
            double* g = src[1].data() + size_t(y) * S;
            double* b = src[2].data() + size_t(y) * S;
            for (int x = 0; x < W; ++x) {
                r[x] = qRed(row[x]);
                g[x] = qGreen(row[x]);
                b[x] = qBlue(row[x]);
            }
        }
        for (int c = 0; c < 3; ++c) {
            const double* in = src[c].data();
            double* out = dst[c].data();
            std::fill(colSum.begin(), colSum.end(), 0.0);
            for (int y = 0; y < 2 * R; ++y)
                for (int x = 0; x < W; ++x) colSum[x] += in[size_t(y) * S + x];
            for (int y = R; y < H - R; ++y) {
                const double* add = in + size_t(y + R) * S;
                for (int x = 0; x < W; ++x) colSum[x] += add[x];
                double run = 0;
                for (int x = 0; x < 2 * R; ++x) run += colSum[x];
                double* o = out + size_t(y) * S;
                for (int x = R; x < W - R; ++x) {
                    run += colSum[x + R];
                    o[x] = run / count;
                    run -= colSum[x - R];
                }
                const double* drop = in + size_t(y - R) * S;
                for (int x = 0; x < W; ++x) colSum[x] -= drop[x];
            }
        }
        for (int y = R; y < H - R; ++y) {
            const size_t o = size_t(y) * S + size_t(R);
            PixelRows::ComposeRow(dst[0].data() + o, dst[1].data() + o, dst[2].data() + o,
                                  reinterpret_cast<QRgb*>(pic.scanLine(y)) + R, W - 2 * R);
        }
        benchmark::DoNotOptimize(pic.constBits());
    }
}
void BM_Floor_RunningSum3x3(benchmark::State& state) { RunningSum(state, 1); }
void BM_Floor_RunningSum5x5(benchmark::State& state) { RunningSum(state, 2); }
BENCHMARK(BM_Floor_RunningSum3x3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor_RunningSum5x5)->Unit(benchmark::kMillisecond);

void RegisterEffects() {
    using namespace PointColour;
    Register("InvertColors", InvertColors);
    Register("Grayscale", Grayscale);
    Register("RemoveChannel", With(RemoveChannel, ColorChannel::Red));
    Register("InvertChannel", With(InvertChannel, ColorChannel::Green));
    Register("SwapChannels", With(SwapChannels, SwapOrder::BRG));
    Register("ScaleChannels", [](PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
        float r = 20, g = -10, b = 50;
        ScaleChannels(P, x1, y1, x2, y2, r, g, b);
    });
    Register("AdjustContrast", With(AdjustContrast, 20.0f));
    Register("BlackWhite", With(BlackWhite, int16_t(150)));
    Register("Emboss", Relief::Emboss);
    Register("Engrave", Relief::Engrave);
    Register("Neon", Relief::Neon);
    Register("EmbossSuppressRed", Relief::EmbossSuppressRed);
    Register("Blur", BlurSharpen::Blur);
    Register("BlurMore", BlurSharpen::BlurMore);
    Register("Sharpen", BlurSharpen::Sharpen);
    using namespace RandomStructural;
    Register("Diffuse", With(Diffuse, int16_t(5)));
    Register("Erode", With(Erode, int16_t(5)));
    Register("Weathering", With(Weathering, int16_t(6)));
    Register("AddSmoke", With(AddSmoke, int16_t(150)));
    Register("AddNoise", AddNoise);
    Register("Solidify", With(Solidify, 1.1f));
    Register("ColorTone_StrongBlue", With(ColorTone::ApplyColorTone, ToneMode::StrongBlue));
    Register("ColorTone_Stripes", With(ColorTone::ApplyColorTone, ToneMode::Stripes));
    Register("ColorTone_Pop", With(ColorTone::ApplyColorTone, ToneMode::Pop));
    Register("ColorTone_OilPaint", With(ColorTone::ApplyColorTone, ToneMode::OilPaint));
    using namespace SpecialColour;
    Register("Sepia", With(Sepia, int16_t(128)));
    Register("HardLight", HardLight);
    Register("YellowTone", YellowTone);
    Register("DarkGray", DarkGray);
    Register("DimLight", DimLight);
    Register("Eclipse", Eclipse);
    Register("PurpleRain", PurpleRain);
    Register("Ghost", Ghost);
    Register("Fantasy", Fantasy);
    Register("Flame", Flame);
    Register("Fog", Fog);
}

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks<QGuiApplication>(argc, argv, [] { RegisterEffects(); }); }
