// Turning and fading a logo at its own resolution, as a release of the logo panel's sliders
// does: the 2000 x 1200 bench picture, and a 500 x 500 part of it, the size of a typical logo.
#include <benchmark/benchmark.h>

#include "QtBenchmarkMain.h"

#include <QGuiApplication>

#include "BenchPicture.h"
#include "styling/LogoEffects.h"

namespace {

const QImage& Logo(int side) {
    static const QImage full = BenchPicture();
    static const QImage part = full.copy(0, 0, 500, 500);
    return side == 500 ? part : full;
}

void BM_LogoTurn(benchmark::State& state) {
    const QImage& logo = Logo(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(LogoEffects::Rotate(logo, 45.0f));
}
BENCHMARK(BM_LogoTurn)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_LogoFade(benchmark::State& state) {
    const QImage& logo = Logo(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(LogoEffects::Fade(logo, 75));
}
BENCHMARK(BM_LogoFade)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks<QGuiApplication>(argc, argv); }
