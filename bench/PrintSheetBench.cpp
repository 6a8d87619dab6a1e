// An A4 sheet of ten standard cards drawn at 600 dpi, and printed to a PDF, each case with the
// peak resident memory it reached itself.
#include <benchmark/benchmark.h>

#include "QtBenchmarkMain.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <string>

#include "card/CardHooks.h"
#include "card/CardPainter.h"
#include "card/DesignerState.h"
#include "card/CardSurface.h"
#include "platform/Units.h"
#include "print/layout/SheetLayout.h"
#include "print/layout/SheetPrinting.h"

namespace {

// A full card: a background picture, a logo, a line, a frame and six texts.
struct Sheet {
    DesignerState S;
    CardHooks hooks;
    CardSurface card{S, hooks};
    SheetPrinting::PrintSheetInput in;

    Element* LoadShown(ElementKind kind) {
        Element* e = card.LoadNext(kind);
        e->Tag = QStringLiteral("0");
        e->Visible = true;
        return e;
    }

    explicit Sheet(SheetOptions::PrintMode mode) {
        QImage background(340, 204, QImage::Format_RGB32);
        for (int y = 0; y < background.height(); ++y)
            for (int x = 0; x < background.width(); ++x) background.setPixel(x, y, qRgb(200 + x % 56, 220, 180 + y % 76));
        card.SetBackground(background, BackgroundFit::Stretch);
        for (int i = 0; i < 6; ++i) {
            Element* e = LoadShown(ElementKind::TextLabel);
            e->Left = 300;
            e->Top = 200 + i * 450;
            e->Width = 4000;
            e->Height = 400;
            e->FontSize = 10 + i;
            e->Caption = QStringLiteral("张明远 总经理 %1").arg(i);
        }
        card.LabelCount = 6;
        Element* logo = LoadShown(ElementKind::Picture);
        logo->Left = 3600;
        logo->Top = 300;
        logo->Width = logo->Height = 1200;
        logo->Stretch = true;
        logo->Picture = QImage(500, 500, QImage::Format_ARGB32);
        logo->Picture.fill(qRgba(30, 60, 200, 200));
        Element* line = LoadShown(ElementKind::Line);
        line->X1 = 300, line->Y1 = 2900, line->X2 = 4800, line->Y2 = 2900;
        line->BorderStyle = 1;
        Element* frame = LoadShown(ElementKind::Shape);
        frame->Shape = 4;
        frame->BorderStyle = 1;
        frame->BorderWidth = 2;
        frame->Left = frame->Top = 100;
        frame->Width = card.Width - 200;
        frame->Height = card.Height - 200;
        SheetLayout::SheetLayoutInput layout;
        layout.PaperWidth = 2100;
        layout.PaperHeight = 2970;
        layout.SheetCardWidth = card.Width / Units::TwipsPerTenthMm;
        layout.SheetCardHeight = card.Height / Units::TwipsPerTenthMm;
        layout.HorizontalGapText = layout.VerticalGapText = QStringLiteral("30");
        const SheetLayout::SheetLayoutResult r = SheetLayout::ComputeSheetLayout(layout);
        // the layout places the 96-dpi capture; printing paints the card itself at 600 dpi
        const QImage capture = CardPainter::Render(card);
        const auto placed = SheetLayout::PlaceCards(r, capture.width() * 15.0f, capture.height() * 15.0f);
        in.Cards = SheetOptions::CardImagesOnPage(placed, r.SheetRows, r.SheetColumns, false);
        in.SheetRows = r.SheetRows;
        in.SheetColumns = r.SheetColumns;
        in.Mode = mode;
        in.Card = &card;
        in.DotsPerInch = 600;
        for (int i : {0, 1, 2}) in.Options.Ticked[size_t(i)] = true;
    }
};

// A memory field of /proc/self/status, in kB.
double ResidentKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::strtod(line.c_str() + key.size(), nullptr);
    return -1;
}

// The peak resident memory of each case on its own, in megabytes: the process's peak (VmHWM) is
// set back to what it holds now before the case, where the kernel allows it, and read after.
// Where it does not, the peak since the start is reported, and own_peak says so.
class OwnPeak {
public:
    OwnPeak() {
        std::ofstream clear("/proc/self/clear_refs");
        clear << "5";
        clear.close();
        own_ = bool(clear) && ResidentKb("VmHWM") <= ResidentKb("VmRSS") + 4096;
    }
    void Report(benchmark::State& state) const {
        state.counters["peak_rss_MB"] = ResidentKb("VmHWM") / 1024.0;
        state.counters["own_peak"] = own_ ? 1 : 0;  // 0: the peak since the start
    }

private:
    bool own_ = false;
};

void RenderAt600Dpi(benchmark::State& state) {
    const OwnPeak peak;
    Sheet sheet(SheetOptions::PrintMode(state.range(0)));
    QImage page(4961, 7016, QImage::Format_RGB32);
    for (auto _ : state) {
        page.fill(Qt::white);
        QPainter p(&page);
        p.scale(600.0 / Units::TwipsPerInch, 600.0 / Units::TwipsPerInch);
        SheetPrinting::PaintPrintedSheet(p, sheet.in);
        p.end();
        benchmark::DoNotOptimize(page.constBits());
    }
    peak.Report(state);
}
BENCHMARK(RenderAt600Dpi)->Arg(0)->Arg(1)->ArgNames({"picture_mode"})->Unit(benchmark::kMillisecond);

void PrintToPdf(benchmark::State& state) {
    const OwnPeak peak;
    Sheet sheet(SheetOptions::PrintMode(state.range(0)));
    QTemporaryDir dir;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(600);
        printer.setOutputFileName(dir.filePath(QStringLiteral("sheet.pdf")));
        QPainter p(&printer);
        p.scale(printer.logicalDpiX() / double(Units::TwipsPerInch), printer.logicalDpiY() / double(Units::TwipsPerInch));
        SheetPrinting::PaintPrintedSheet(p, sheet.in);
        p.end();
    }
    peak.Report(state);
}
BENCHMARK(PrintToPdf)->Arg(0)->Arg(1)->ArgNames({"picture_mode"})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks<QApplication>(argc, argv); }
