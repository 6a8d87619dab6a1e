// An A4 sheet of ten standard cards drawn at 600 dpi, and printed to a PDF.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "card/CardHooks.h"
#include "card/CardPainter.h"
#include "card/DesignerState.h"
#include "card/CardSurface.h"
#include "print/layout/SheetLayout.h"
#include "print/layout/SheetPrinting.h"

namespace {

struct Sheet {
    DesignerState S;
    CardHooks hooks;
    CardSurface card{S, hooks};
    SheetPrinting::PrintSheetInput in;

    explicit Sheet(SheetOptions::PrintMode mode) {
        for (int i = 0; i < 6; ++i) {
            Element* e = card.LoadNext(ElementKind::TextLabel);
            e->Tag = QStringLiteral("0");
            e->Visible = true;
            e->Left = 300;
            e->Top = 200 + i * 450;
            e->Width = 4000;
            e->Height = 400;
            e->FontSize = 10 + i;
            e->Caption = QStringLiteral("张明远 总经理 %1").arg(i);
        }
        card.LabelCount = 6;
        SheetLayout::SheetLayoutInput layout;
        layout.PaperWidth = 2100;
        layout.PaperHeight = 2970;
        layout.SheetCardWidth = card.Width / 5.67f;
        layout.SheetCardHeight = card.Height / 5.67f;
        layout.HorizontalGapText = layout.VerticalGapText = QStringLiteral("30");
        const SheetLayout::SheetLayoutResult r = SheetLayout::ComputeSheetLayout(layout);
        in.WholeCardCapture = CardPainter::Render(card);
        CardPainter::Options noText;
        noText.text = false;
        in.TextlessCapture = CardPainter::Render(card, 1.0, noText);
        const auto placed = SheetLayout::PlaceCards(r, in.WholeCardCapture.width() * 15.0f, in.WholeCardCapture.height() * 15.0f);
        in.Cards = SheetOptions::CardImagesOnPage(placed, r.SheetRows, r.SheetColumns, false);
        in.SheetRows = r.SheetRows;
        in.SheetColumns = r.SheetColumns;
        in.Mode = mode;
        in.Card = &card;
        for (int i : {0, 1, 2}) in.Options.Ticked[size_t(i)] = true;
    }
};

void RenderAt600Dpi(benchmark::State& state) {
    Sheet sheet(SheetOptions::PrintMode(state.range(0)));
    QImage page(4961, 7016, QImage::Format_RGB32);
    for (auto _ : state) {
        page.fill(Qt::white);
        QPainter p(&page);
        p.scale(600.0 / 1440, 600.0 / 1440);
        SheetPrinting::PaintPrintedSheet(p, sheet.in);
        p.end();
        benchmark::DoNotOptimize(page.constBits());
    }
}
BENCHMARK(RenderAt600Dpi)->Arg(0)->Arg(1)->ArgNames({"picture_mode"})->Unit(benchmark::kMillisecond);

void PrintToPdf(benchmark::State& state) {
    Sheet sheet(SheetOptions::PrintMode(state.range(0)));
    QTemporaryDir dir;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(600);
        printer.setOutputFileName(dir.filePath(QStringLiteral("sheet.pdf")));
        QPainter p(&printer);
        p.scale(printer.logicalDpiX() / 1440.0, printer.logicalDpiY() / 1440.0);
        SheetPrinting::PaintPrintedSheet(p, sheet.in);
        p.end();
    }
}
BENCHMARK(PrintToPdf)->Arg(0)->Arg(1)->ArgNames({"picture_mode"})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
