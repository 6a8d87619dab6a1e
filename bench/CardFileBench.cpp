// Save and open of a card of 20 elements, 10 of them pictures, with a background; the pictures
// small (200 x 150) or large (1000 x 600). Each prints its yardstick beside it, the two taking
// turns: a save (of a changed card, and of an unchanged one) the same bytes written through
// QSaveFile, an open the file read whole; every open checks that the pictures came back.
#include <benchmark/benchmark.h>

#include "QtBenchmarkMain.h"

#include <QApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "../tests/support/HostilePictures.h"
#include "card/CardSurface.h"
#include "document/CardDocument.h"
#include "document/CardFileCodec.h"
#include "platform/BitmapFile.h"
#include "platform/MessageBox.h"

namespace {

struct Card {
    DesignerState S;
    CardHooks hooks;
    CardSurface card{S, hooks};
    CardDocument doc{S, card};

    Element* Make(ElementKind kind) {
        Element* e = card.LoadNext(kind);
        e->Tag = QStringLiteral("0");
        e->Visible = true;
        if (IsLabelBased(kind)) e->LinkTimeout = int16_t(kind);
        S.SelectedElement = e->Ref();
        card.AddToZOrderList();
        return e;
    }

    explicit Card(int pictureWidth = 200, int pictureHeight = 150) {
        const ElementKind others[] = {ElementKind::TextLabel, ElementKind::SymbolField, ElementKind::Line,
                                      ElementKind::Shape, ElementKind::ColorBlock};
        for (int i = 0; i < 10; ++i) {
            Element* e = Make(others[i % 5]);
            e->Left = float(100 * i);
            e->Top = float(80 * i);
            e->X2 = e->Left + 900;
            e->Caption = QStringLiteral("名片设计 %1").arg(i);
        }
        for (int i = 0; i < 10; ++i) {
            Element* e = Make(ElementKind::Picture);
            QImage img(pictureWidth, pictureHeight, QImage::Format_RGB32);
            img.fill(QColor::fromHsv(i * 30, 200, 200));
            e->Picture = img;
            e->Left = float(300 * i);
        }
        QImage bg(340, 204, QImage::Format_RGB32);
        bg.fill(qRgb(240, 240, 250));
        card.OriginalPicture = bg;
    }
};

QTemporaryDir& Dir() {
    static QTemporaryDir dir;
    return dir;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// ours() and yardstick() in turns, once each an iteration, the benchmark timing ours() alone;
// the counters give both medians (ms, named oursName and yardstickName) and their ratio.
template <typename Ours, typename Yardstick>
void TakingTurns(benchmark::State& state, const char* oursName, const char* yardstickName, Ours ours,
                 Yardstick yardstick) {
    using Clock = std::chrono::steady_clock;
    const auto msSince = [](Clock::time_point t) {
        return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
    };
    std::vector<double> a, b;
    for (auto _ : state) {
        auto t = Clock::now();
        ours();
        a.push_back(msSince(t));
        state.PauseTiming();
        t = Clock::now();
        yardstick();
        b.push_back(msSince(t));
        state.ResumeTiming();
    }
    state.counters[oursName] = Median(a);
    state.counters[yardstickName] = Median(b);
    state.counters["ratio"] = Median(a) / std::max(Median(b), 1e-9);
}

// The card saved, `change` run on it before each save, beside the same file's bytes written
// through QSaveFile, the two taking turns.
void SaveBesideWrite(benchmark::State& state, const QString& name, const std::function<void(Card&)>& change) {
    Card c(int(state.range(0)), int(state.range(1)));
    const QString path = Dir().filePath(name);
    const QString plain = Dir().filePath(QStringLiteral("bench-plain.bin"));
    c.S.CurrentFilePath = path;
    c.S.DocumentSaved = false;
    c.doc.SaveCardFile(false);
    QFile written(path);
    written.open(QIODevice::ReadOnly);
    const QByteArray bytes = written.readAll();
    TakingTurns(
        state, "save_ms", "qsavefile_ms",
        [&] {
            change(c);
            c.S.DocumentSaved = false;
            if (!c.doc.SaveCardFile(false)) state.SkipWithError("save failed");
        },
        [&] {
            QSaveFile file(plain);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
                state.SkipWithError("plain write failed");
        });
    state.counters["file_MB"] = double(bytes.size()) / 1e6;
}

// Every picture changed before each save: nothing of the last save's bytes can be reused.
void BM_SaveChangedCard(benchmark::State& state) {
    int n = 0;
    SaveBesideWrite(state, QStringLiteral("bench-changed.jvk"), [&n](Card& c) {
        for (Element* e : c.card.Img.Loaded()) e->Picture.setPixel(0, 0, qRgb(n % 256, 0, 0));
        ++n;
    });
}
BENCHMARK(BM_SaveChangedCard)->Args({200, 150})->Args({1000, 600})->Unit(benchmark::kMillisecond);

// The same card saved again unchanged: its pictures' encodings from the last save are reused.
void BM_SaveUnchangedCard(benchmark::State& state) {
    SaveBesideWrite(state, QStringLiteral("bench-unchanged.jvk"), [](Card&) {});
}
BENCHMARK(BM_SaveUnchangedCard)->Args({200, 150})->Args({1000, 600})->Unit(benchmark::kMillisecond);

// Whether a card read back holds the ten pictures of the size saved, and the background.
bool PicturesCameBack(const Card& c, int pictureWidth, int pictureHeight) {
    const auto pictures = c.card.Img.Loaded();
    if (pictures.size() != 10 || c.card.OriginalPicture.isNull()) return false;
    return std::all_of(pictures.begin(), pictures.end(), [&](const Element* e) {
        return e->Picture.size() == QSize(pictureWidth, pictureHeight);
    });
}

// Saves the card `fill` leaves at path.
void SaveOnce(const QString& path, int pictureWidth, int pictureHeight, const std::function<void(Card&)>& fill) {
    Card c(pictureWidth, pictureHeight);
    fill(c);
    c.S.CurrentFilePath = path;
    c.S.DocumentSaved = false;
    c.doc.SaveCardFile(false);
}

// Saves the card `fill` leaves under `name`, then times opening that file beside reading it
// whole with QFile, the two taking turns.
void OpenRepeatedly(benchmark::State& state, const QString& name, int pictureWidth, int pictureHeight,
                    const std::function<void(Card&)>& fill) {
    const QString path = Dir().filePath(name);
    SaveOnce(path, pictureWidth, pictureHeight, fill);
    Card reader;
    TakingTurns(
        state, "open_ms", "read_ms",
        [&] {
            if (!reader.doc.ReadCardFile(path)) state.SkipWithError("read failed");
        },
        [&] {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("plain read failed");
            const QByteArray bytes = file.readAll();
            benchmark::DoNotOptimize(bytes.constData());
        });
    if (!PicturesCameBack(reader, pictureWidth, pictureHeight)) state.SkipWithError("the pictures did not come back");
}

void BM_OpenCard(benchmark::State& state) {
    OpenRepeatedly(state, QStringLiteral("bench-open.jvk"), int(state.range(0)), int(state.range(1)), [](Card&) {});
}
BENCHMARK(BM_OpenCard)->Args({200, 150})->Args({1000, 600})->Unit(benchmark::kMillisecond);

// A card of nothing but a photo background, kept at the 2126 x 1276 pixels a 600-dpi print of a
// 90 x 54 mm card uses (an 8 MB file): opening it must stay well under a second.
void BM_OpenPhotoBackground(benchmark::State& state) {
    const QString name = QStringLiteral("bench-photo.jvk");
    OpenRepeatedly(state, name, 200, 150, [](Card& c) {
        c.card.UnloadAllElements();
        c.card.ClearZOrderList();
        QImage photo(c.card.PicturePixelBound(), QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x ^ y) % 256));
        c.card.SetBackground(photo, BackgroundFit::Stretch);
    });
    state.counters["file_MB"] = double(QFile(Dir().filePath(name)).size()) / 1e6;
}
BENCHMARK(BM_OpenPhotoBackground)->Unit(benchmark::kMillisecond);

// A card of 200 labels, each one line of 16,000 characters mixing Chinese and Latin letters
// (a 4.8 MB file): opening fits every label to its text, which must stay well under a second.
void BM_OpenLongLabels(benchmark::State& state) {
    OpenRepeatedly(state, QStringLiteral("bench-long.jvk"), 200, 150, [](Card& c) {
        QString caption;
        for (int i = 0; i < 16000; ++i) caption += i % 2 ? QChar(u'a' + (i % 26)) : QChar(u'名' + (i % 64));
        for (int i = 0; i < 200; ++i) {
            Element* e = c.Make(ElementKind::TextLabel);
            e->Caption = caption;
            e->Top = float(20 * i);
        }
    });
}
BENCHMARK(BM_OpenLongLabels)->Unit(benchmark::kMillisecond);

// A card whose first picture is a 4096 x 4096 progressive JPEG of as many scans as the argument,
// each holding no bytes: decoded, every scan walks all 262,144 blocks of the picture. 100,000 scans
// (a picture of 1 MB) are refused; as many as a picture may have are opened.
void BM_OpenScanHeavyCard(benchmark::State& state) {
    const int scans = int(state.range(0));
    const QString path = Dir().filePath(QStringLiteral("bench-scans.jvk"));
    SaveOnce(path, 200, 150, [](Card&) {});
    QFile saved(path);
    saved.open(QIODevice::ReadOnly);
    CardRecord rec = *CardFileCodec::Parse(saved.readAll());
    saved.close();
    for (ElementRecord& r : rec.Elements)
        if (r.Kind == int16_t(ElementKind::Picture)) {
            r.Picture = HostilePictures::ProgressiveJpeg(scans, 4096, QByteArray()) + '\0';
            break;
        }
    QFile out(path);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(CardFileCodec::Write(rec));
    state.counters["file_MB"] = double(out.size()) / 1e6;
    out.close();
    Card reader;
    const bool opens = scans <= BitmapFile::MaxScans;
    for (auto _ : state)
        if (reader.doc.ReadCardFile(path) != opens) state.SkipWithError(opens ? "not opened" : "opened");
}
BENCHMARK(BM_OpenScanHeavyCard)->Arg(100000)->Arg(BitmapFile::MaxScans)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks<QApplication>(argc, argv, [] { SetMessageBoxHandler([](const MessageRequest&) { return MsgResult::OK; }); });
}
