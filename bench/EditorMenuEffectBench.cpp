// Effects run from the picture editor's menu, on the 2000 x 1200 bench picture, beside their
// yardsticks: the window is shown (offscreen), so its progress strip, status line and picture
// really paint. The two sides take turns within one run; each benchmark prints both medians
// and their ratio. The picture is put back outside the timed part, and every side runs after
// the editor's own work, as users get it.
//   BM_MenuEffect_*: the menu item until the picture is painted, beside the routine alone; each
//   side after a pause, as a user chooses an effect some time after the last one, so that both
//   start from caches that other work has had the time to take.
//   BM_InEditor/<menu>(<item>): every point effect as the editor runs it (its undo step taken, on
//   the window's own pipeline with its status and progress), beside the plain copy of planes and
//   picture; the effect's caption is the label.
#include <benchmark/benchmark.h>

#include "QtBenchmarkMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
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

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The editor opened on a card whose background is the bench picture.
struct EditorOnPicture {
    DesignerState S;
    CardHooks hooks;
    CardSurface card{S, hooks};
    std::unique_ptr<PictureEditorWindow> w;
    QImage picture = BenchPicture();
    PaintCounter pictureBox;

    EditorOnPicture() {
        card.Width = float(picture.width() * Units::TwipsPerPixel);
        card.Height = float(picture.height() * Units::TwipsPerPixel);
        card.Picture = picture;
        S.EditingBackground = true;
        w = std::make_unique<PictureEditorWindow>(S, card);
        if (!w->Form_Load()) std::abort();
        w->PictureBox()->installEventFilter(&pictureBox);
        w->show();
        QApplication::processEvents();
    }

    // The picture put back, and what the window still had to show of the last run shown.
    void Restore(PixelPipeline& P) {
        std::memcpy(P.Picture.bits(), picture.constBits(), size_t(picture.sizeInBytes()));
        P.SelectWholeImage();
        QApplication::processEvents();
    }

    // The event loop run until the picture has been painted since `before` paints.
    void UntilPainted(int before) {
        QElapsedTimer limit;
        limit.start();
        do QApplication::processEvents();
        while (pictureBox.paints == before && limit.elapsed() < 5000);
        if (pictureBox.paints == before) std::abort();  // the window never showed the result
    }
};

// Built at the first use, dropped before the application object goes.
std::unique_ptr<EditorOnPicture> editor;

EditorOnPicture& Editor() {
    if (!editor) editor = std::make_unique<EditorOnPicture>();
    return *editor;
}

template <typename Ours, typename Yardstick>
void TakingTurns(benchmark::State& state, const char* oursName, const char* yardstickName, Ours ours,
                 Yardstick yardstick) {
    std::vector<double> a, b;
    QElapsedTimer clock;
    for (auto _ : state) {
        b.push_back(yardstick(clock));
        const double ms = ours(clock);
        a.push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
    const double ma = Median(a), mb = Median(b);
    state.counters[oursName] = ma;
    state.counters[yardstickName] = mb;
    state.counters["ratio"] = mb > 0 ? ma / mb : 0;
}

double MsSince(const QElapsedTimer& clock) { return double(clock.nsecsElapsed()) / 1e6; }

// The time a user takes to choose the next effect.
void Pause() { QThread::msleep(50); }

void MenuBesideRoutine(benchmark::State& state, const char* array, int index) {
    const EffectMenuItem& item = MenuItem(array, index);
    EditorOnPicture& e = Editor();
    PixelPipeline alone;
    alone.SetPicture(e.picture);
    TakingTurns(
        state, "menu_ms", "routine_ms",
        [&](QElapsedTimer& clock) {
            e.Restore(e.w->P);
            Pause();
            const int before = e.pictureBox.paints;
            AfterEditorWork();
            clock.start();
            e.w->RunMenuItem(item);
            e.UntilPainted(before);
            return MsSince(clock);
        },
        [&](QElapsedTimer& clock) {
            e.Restore(alone);
            Pause();
            AfterEditorWork();
            clock.start();
            item.run(alone);
            benchmark::DoNotOptimize(alone.Picture.constBits());
            return MsSince(clock);
        });
}

void InEditorBesideCopy(benchmark::State& state, const char* array, int index) {
    const EffectMenuItem& item = MenuItem(array, index);
    EditorOnPicture& e = Editor();
    PlainCopy copy(e.picture);
    TakingTurns(
        state, "in_editor_ms", "plain_copy_ms",
        [&](QElapsedTimer& clock) {
            e.Restore(e.w->P);
            e.w->State.PushImageUndo();
            AfterEditorWork();
            clock.start();
            item.run(e.w->P);
            return MsSince(clock);
        },
        [&](QElapsedTimer& clock) {
            AfterEditorWork();
            clock.start();
            copy.Run();
            return MsSince(clock);
        });
}

void BM_MenuEffect_Invert(benchmark::State& state) { MenuBesideRoutine(state, "mnuCol", 9); }
void BM_MenuEffect_Blur(benchmark::State& state) { MenuBesideRoutine(state, "mnuFilter", 7); }
// Each turn pauses twice: a fixed number of turns keeps the run short.
BENCHMARK(BM_MenuEffect_Invert)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_MenuEffect_Blur)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// Every point effect of the menus: each pixel's colour from its own alone.
bool IsPointEffect(const EffectMenuItem& item) {
    if (item.kind != EffectMenuKind::Direct || !item.run) return false;
    const QLatin1String array(item.array);
    for (const char* whole : {"mnuKill", "mnuSwap", "mnuInv", "mnuBW", "mnuSoft", "mnuHard", "mnuSpFil"})
        if (array == QLatin1String(whole)) return true;
    return (array == QLatin1String("mnuCol") && (item.index == 9 || item.index == 13)) ||  // invert, grey
           (array == QLatin1String("mnuFilter") && item.index == 17);                      // noise
}

void RegisterInEditor() {
    for (const EffectMenuItem& item : EffectMenuItems()) {
        if (!IsPointEffect(item)) continue;
        const std::string name = std::string("BM_InEditor/") + item.array + "(" + std::to_string(item.index) + ")";
        benchmark::RegisterBenchmark(name.c_str(), [&item](benchmark::State& state) {
            state.SetLabel(item.caption);
            InEditorBesideCopy(state, item.array, item.index);
        })->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
    }
}

}  // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks<QApplication>(argc, argv, RegisterInEditor, [] { editor.reset(); });
}
