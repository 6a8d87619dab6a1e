// An effect run from the picture editor's menu beside the same routine run alone, on the
// 2000 x 1200 bench picture: the window is shown (offscreen), so its progress strip and status
// line really paint. The two sides take turns within one run; each benchmark prints both
// medians and their ratio (menu / routine). The picture is put back, and what the window left
// queued for the event loop (the repaint of the result) is run, outside the timed part; its
// median is printed beside them.
#include <benchmark/benchmark.h>

#include "QtBenchmarkMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "BenchPicture.h"
#include "card/CardSurface.h"
#include "imaging/editor/EffectMenus.h"
#include "imaging/editor/PictureEditorWindow.h"
#include "platform/Units.h"

namespace {

const EffectMenuItem& MenuItem(const char* array, int index) {
    for (const EffectMenuItem& item : EffectMenuItems())
        if (QLatin1String(item.array) == QLatin1String(array) && item.index == index) return item;
    std::abort();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The editor opened on a card whose background is the bench picture.
struct EditorOnPicture {
    DesignerState S;
    CardHooks hooks;
    CardSurface card{S, hooks};
    std::unique_ptr<PictureEditorWindow> w;
    QImage picture = BenchPicture();

    EditorOnPicture() {
        card.Width = float(picture.width() * Units::TwipsPerPixel);
        card.Height = float(picture.height() * Units::TwipsPerPixel);
        card.Picture = picture;
        S.EditingBackground = true;
        w = std::make_unique<PictureEditorWindow>(S, card);
        if (!w->Form_Load()) std::abort();
        w->show();
        QApplication::processEvents();
    }
};

void Restore(PixelPipeline& P, const QImage& picture) {
    std::memcpy(P.Picture.bits(), picture.constBits(), size_t(picture.sizeInBytes()));
    P.SelectWholeImage();
}

void MenuBesideRoutine(benchmark::State& state, const char* array, int index) {
    const EffectMenuItem& item = MenuItem(array, index);
    static EditorOnPicture editor;
    PixelPipeline alone;
    alone.SetPicture(editor.picture);
    std::vector<double> routine, menu, after;
    QElapsedTimer clock;
    for (auto _ : state) {
        Restore(alone, editor.picture);
        clock.start();
        item.run(alone);
        routine.push_back(double(clock.nsecsElapsed()) / 1e6);
        benchmark::DoNotOptimize(alone.Picture.constBits());

        Restore(editor.w->P, editor.picture);
        clock.start();
        editor.w->RunMenuItem(item);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        menu.push_back(ms);
        state.SetIterationTime(ms / 1e3);
        clock.start();
        QApplication::processEvents();
        after.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    const double r = Median(routine), m = Median(menu);
    state.counters["routine_ms"] = r;
    state.counters["menu_ms"] = m;
    state.counters["menu/routine"] = r > 0 ? m / r : 0;
    // what the event loop then spends showing the result, on neither side
    state.counters["shown_after_ms"] = Median(after);
}

void BM_MenuEffect_Invert(benchmark::State& state) { MenuBesideRoutine(state, "mnuCol", 9); }
void BM_MenuEffect_Blur(benchmark::State& state) { MenuBesideRoutine(state, "mnuFilter", 7); }
BENCHMARK(BM_MenuEffect_Invert)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_MenuEffect_Blur)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks<QApplication>(argc, argv); }
