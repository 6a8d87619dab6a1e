// Every geometry, overlay, border, fill, deformation and edge effect on a 2000 x 1200 picture,
// with the floors they stand on: a plain copy of picture and planes, the colour read before an
// effect and the mask blend of a full mask.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "BenchPicture.h"
#include "imaging/effects-geometry/Blend.h"
#include "imaging/effects-geometry/Deform.h"
#include "imaging/effects-geometry/GeometryEffectTable.h"
#include "imaging/pipeline/EffectPanelTable.h"
#include "imaging/pipeline/PixelPipeline.h"

namespace {

PixelPipeline& Pipeline() {
    static PixelPipeline P;
    static bool ready = false;
    if (!ready) {
        P.SetPicture(BenchPicture());
        P.SelectWholeImage();
        ready = true;
    }
    return P;
}

void Run(benchmark::State& state, void (*effect)(PixelPipeline&)) {
    PixelPipeline& P = Pipeline();
    const QImage original = P.Picture.copy();
    for (auto _ : state) {
        effect(P);
        benchmark::DoNotOptimize(P.Picture.constBits());
        state.PauseTiming();
        P.Picture = original.copy();
        P.SelectWholeImage();
        state.ResumeTiming();
    }
}

void Register() {
    benchmark::RegisterBenchmark("Floor/PlainCopy", BM_Floor_PlainCopy)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Floor/BeginEffect", [](benchmark::State& s) {
        Run(s, [](PixelPipeline& P) { P.BeginEffect(); });
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Floor/BlendMaskFull", [](benchmark::State& s) {
        Run(s, [](PixelPipeline& P) {
            P.TempMem = QImage(P.Width(), P.Height(), QImage::Format_RGB32);
            P.TempMem.fill(qRgb(10, 20, 30));
            float t = 5;
            int32_t c = 0;
            int16_t x1 = 0, y1 = 0, x2 = int16_t(P.Width()), y2 = int16_t(P.Height());
            P.BlendMask(x1, y1, x2, y2, t, c);
        });
    })->Unit(benchmark::kMillisecond);

    for (const GeometryMenuItem& m : GeometryMenuItems) {
        const std::string name = std::string("Menu/") + m.menu + "/" + std::to_string(m.index) + " " + m.caption;
        auto run = m.run;
        benchmark::RegisterBenchmark(name.c_str(), [run](benchmark::State& s) { Run(s, run); })
            ->Unit(benchmark::kMillisecond);
    }
    for (const GeometryPanelEffect& e : GeometryPanelEffects) {
        const EffectPanelEntry* entry = FindEffectPanel(e.code);
        const std::string name = "Panel/" + std::to_string(e.code) + " " + (entry ? entry->menuItem : "");
        auto run = e.run;
        benchmark::RegisterBenchmark(name.c_str(), [run](benchmark::State& s) {
            static const PanelControls controls = DesignPanelControls();
            PixelPipeline& P = Pipeline();
            const QImage original = P.Picture.copy();
            for (auto _ : s) {
                run(P, controls);
                s.PauseTiming();
                P.Picture = original.copy();
                P.SelectWholeImage();
                s.ResumeTiming();
            }
        })->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("Panel/Echo 5 copies 10%", [](benchmark::State& s) {
        Run(s, [](PixelPipeline& P) {
            int16_t count = 5, decrease = 10, dx = 0, dy = 0;
            Deform::Echo(P, count, decrease, dx, dy);
        });
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Panel/BlendPicture stretched 640x480", [](benchmark::State& s) {
        Run(s, [](PixelPipeline& P) {
            static const QImage file = BenchPicture().scaled(640, 480);
            float t = 5;
            int16_t stretch = -1;
            Blend::BlendPicture(P, file, t, stretch);
        });
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Panel/BlendPattern 32x32", [](benchmark::State& s) {
        Run(s, [](PixelPipeline& P) {
            static const QImage tile = BenchPicture().copy(0, 0, 32, 32);
            float t = 5;
            Blend::BlendPattern(P, tile, t);
        });
    })->Unit(benchmark::kMillisecond);
}

const bool registered = (Register(), true);

}  // namespace

BENCHMARK_MAIN();
