// What reaches the printer is the card painted at the printer's resolution, not its 96-dpi
// capture: a template card printed to the PDF queue of the private CUPS server and read back.
#include <QCheckBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>

#include "CupsReadBack.h"
#include "card/CardPainter.h"
#include "document/CardDocument.h"
#include "print/layout/CutGuides.h"
#include "print/preview/PreviewPage.h"

namespace {

// One line of `pdfimages -list`: an image placed on the page, its pixels and its resolution there.
struct PlacedImage {
    int width = 0, height = 0;
    double xPpi = 0, yPpi = 0;
};

std::vector<PlacedImage> PdfImages(const QString& pdf) {
    std::vector<PlacedImage> out;
    const QStringList lines = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n');
    for (const QString& line : lines.mid(2)) {
        const QStringList f = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
        if (f.size() < 14 || f[2] != QLatin1String("image")) continue;
        out.push_back({f[3].toInt(), f[4].toInt(), f[12].toDouble(), f[13].toDouble()});
    }
    return out;
}

// The template card 经典商务 as the designer opens it.
class TemplateOnPaper : public CupsReadBack {
protected:
    void PrepareCard() override {
        const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/mycard/商务/经典商务.jvk");
        QString why;
        const auto checked = ReadCheckedCardFile(file, &why);
        ASSERT_TRUE(checked) << file.toStdString() << " " << why.toStdString();
        ApplyCheckedCard(card, *checked);
    }
};

// A white card with the thinnest line the designer draws (one pixel, 15 twips), a block one
// twip high and a black square, printed in picture mode.
class EdgesOnPaper : public CupsReadBack {
protected:
    static constexpr float LineY = 600, HairY = 1200, SquareTop = 1800, SquareLeft = 1500;
    void PrepareCard() override {
        Element* line = &LoadShown(ElementKind::Line);
        line->X1 = 300, line->Y1 = LineY, line->X2 = 4500, line->Y2 = LineY;
        line->BorderStyle = 1;
        line->BorderWidth = 1;
        line->BorderColor = 0;
        Element* hair = &LoadShown(ElementKind::ColorBlock);
        hair->Left = 300, hair->Top = HairY, hair->Width = 4200, hair->Height = 1;
        hair->BackStyle = 1;
        hair->BackColor = 0;
        Element* square = &LoadShown(ElementKind::Shape);
        square->Left = SquareLeft, square->Top = SquareTop, square->Width = square->Height = 900;
        square->BackStyle = 1;
        square->BackColor = 0;
        square->BorderStyle = 0;
    }
};

// A white card with a horizontally hatched square, and a text whose left part a light grey
// block stacked above it covers, as the screen shows them.
class HatchAndCoverOnPaper : public CupsReadBack {
protected:
    static constexpr float HatchLeft = 3000, HatchTop = 300, HatchSide = 1500;
    static constexpr float TextLeft = 300, TextTop = 300, BlockWidth = 600;
    static constexpr int BlockGrey = 192;
    void PrepareCard() override {
        Element* text = &LoadShown(ElementKind::TextLabel);
        text->Left = TextLeft, text->Top = TextTop, text->Width = 2400, text->Height = 600;
        text->FontName = QStringLiteral("Arial");
        text->FontSize = 16;
        text->Caption = QStringLiteral("IIIIIIIIIIII");
        card.LabelCount = 1;
        Element* block = &LoadShown(ElementKind::ColorBlock);
        block->Left = TextLeft, block->Top = TextTop, block->Width = BlockWidth, block->Height = 600;
        block->BackStyle = 1;
        block->BackColor = Ole::RGB(BlockGrey, BlockGrey, BlockGrey);
        Element* hatch = &LoadShown(ElementKind::Shape);
        hatch->Left = HatchLeft, hatch->Top = HatchTop, hatch->Width = hatch->Height = HatchSide;
        hatch->BorderStyle = 0;
        hatch->BorderColor = 0;
        hatch->FillStyle = 2;
        for (Element* e : {text, block, hatch}) {
            S.SelectedElement = e->Ref();
            card.AddToZOrderList();
        }
        S.SelectedElement = ElementRef{};
    }
    // Card 0 of a text-mode sheet on paper, and where it lies there in pixels of 600 dpi.
    QImage PrintedTextMode(QPointF* cardOrigin) {
        PrintPreviewWindow& f = Open();
        EXPECT_TRUE(f.ModeOption(0)->isChecked());
        const QString pdf = PrintOne(f);
        EXPECT_FALSE(pdf.isEmpty());
        const QPointF origin = f.Session().Printer.PrintableArea.topLeft();
        const CutGuides::CardImage& c = f.Page()->Cards[0];
        *cardOrigin = QPointF(Px(origin.x() + c.Left), Px(origin.y() + c.Top));
        return pdf.isEmpty() ? QImage() : ReadBack(pdf);
    }
};

}  // namespace

// How many device pixels an edge takes to go from paper to ink: 10 % to 90 % of the way, along
// the column x from y0 in steps of dy.
// Beyond 40 pixels there is no edge to speak of.
int EdgeWidth(const QImage& page, int x, int y0, int dy) {
    int y = y0, n = 0;
    while (std::abs(y - y0) < 40 && qGray(page.pixel(x, y)) > 230) y += dy;
    while (n < 40 && qGray(page.pixel(x, y)) > 25) y += dy, ++n;
    return n;
}
// How many pixels of the column around y carry any ink at all.
int InkSpread(const QImage& page, int x, int y) {
    int n = 0;
    for (int d = -12; d <= 12; ++d) n += qGray(page.pixel(x, y + d)) < 250;
    return n;
}

TEST_F(EdgesOnPaper, LinesAndEdgesAreSharpAtSixHundredDpi) {
    REQUIRE_CUPS_QUEUE();
    PrintPreviewWindow& f = Open();
    f.ModeOption(1)->setChecked(true);
    const QString pdf = PrintOne(f);
    ASSERT_FALSE(pdf.isEmpty());
    const QImage page = ReadBack(pdf);
    const QPointF origin = f.Session().Printer.PrintableArea.topLeft();
    for (size_t k : {size_t(0), size_t(7)}) {
        SCOPED_TRACE(testing::Message() << "card " << k);
        const CutGuides::CardImage& c = f.Page()->Cards[k];
        const int x = int(Px(origin.x() + c.Left + 2000));
        auto y = [&](float twips) { return int(Px(origin.y() + c.Top + twips)); };
        // the line: 15 twips of ink (6.25 dots) with edges of a printer dot or two, where a
        // 96-ppi picture blurs each edge over a whole screen pixel (six dots and more)
        EXPECT_LE(EdgeWidth(page, x, y(LineY) - 12, 1), 3);
        EXPECT_LE(EdgeWidth(page, x, y(LineY) + 12, -1), 3);
        EXPECT_NEAR(InkSpread(page, x, y(LineY)), 8, 2);
        // a block one twip high stays a hairline instead of a band a screen pixel wide
        EXPECT_LE(InkSpread(page, x, y(HairY)), 5);
        EXPECT_GT(InkSpread(page, x, y(HairY)), 0);
        // the square's top edge
        EXPECT_LE(EdgeWidth(page, int(Px(origin.x() + c.Left + SquareLeft + 450)), y(SquareTop) - 12, 1), 3);
    }
}

// Text mode over the black card: the card without texts is a picture at the printer's
// resolution, placed as the layout says.
TEST_F(CupsReadBack, TextModeSheetMatchesTheLayoutWithPicturesAtThePrintersResolution) {
    REQUIRE_CUPS_QUEUE();
    PrintPreviewWindow& f = Open();
    ASSERT_TRUE(f.ModeOption(0)->isChecked());
    const QString pdf = PrintOne(f);
    ASSERT_FALSE(pdf.isEmpty());
    for (const PlacedImage& i : PdfImages(pdf)) EXPECT_GE(std::min(i.xPpi, i.yPpi), 300);
    EXPECT_EQ(ExpectCardsWhereTheLayoutPutsThem(ReadBack(pdf), f, 10), 10);
}

TEST_F(TemplateOnPaper, BothModesPrintTheCardAtThreeHundredPpiOrMoreAndTextModeItsTexts) {
    REQUIRE_CUPS_QUEUE();
    PrintPreviewWindow& f = Open();
    ASSERT_EQ(f.PaperList()->currentText(), QStringLiteral("A4"));
    const QPointF origin = f.Session().Printer.PrintableArea.topLeft();
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode == 0 ? "text mode" : "picture mode");
        f.ModeOption(mode)->setChecked(true);
        const QString pdf = PrintOne(f);
        ASSERT_FALSE(pdf.isEmpty());
        const std::vector<PlacedImage> images = PdfImages(pdf);
        EXPECT_EQ(images.size(), 10u);  // one picture a card, no 96-ppi capture under it
        for (const PlacedImage& i : images) {
            EXPECT_GE(std::min(i.xPpi, i.yPpi), 300) << i.width << " x " << i.height;
            EXPECT_GE(i.width, 1000);
        }
        if (mode == 1) {
            EXPECT_TRUE(PdfFonts(pdf).isEmpty());
            continue;
        }
        EXPECT_FALSE(PdfFonts(pdf).isEmpty());
        // every printed word lies in the box of a text of some card, as text mode places them
        const QString bbox = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        static const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\""));
        std::vector<QRectF> boxes;  // twips on the paper, a millimetre to spare
        for (const CutGuides::CardImage& c : f.Page()->Cards) {
            if (!c.Visible) continue;
            for (ElementArray* a : {&card.Label, &card.Field})
                for (const Element* e : a->Loaded()) {
                    if (!e->IsElement() || !e->Visible || e->Caption.trimmed().isEmpty()) continue;
                    const QSizeF text = CardPainter::CaptionSizeTwips(*e);
                    boxes.emplace_back(origin.x() + c.Left + e->Left - 57, origin.y() + c.Top + e->Top - 57,
                                       std::max<double>(e->Width, text.width()) + 114,
                                       std::max<double>(e->Height, text.height()) + 114);
                }
        }
        ASSERT_FALSE(boxes.empty());
        int words = 0;
        for (auto m = word.globalMatch(bbox); m.hasNext(); ++words) {
            const auto w = m.next();
            // points to twips; a word's height is its font's, so only its middle counts across
            const double x0 = w.captured(1).toDouble() * 20, x1 = w.captured(3).toDouble() * 20;
            const double y = (w.captured(2).toDouble() + w.captured(4).toDouble()) * 10;
            const bool inside = std::any_of(boxes.begin(), boxes.end(), [&](const QRectF& b) {
                return x0 >= b.left() && x1 <= b.right() && y >= b.top() - 300 && y <= b.bottom() + 300;
            });
            EXPECT_TRUE(inside) << w.captured(0).toStdString();
        }
        EXPECT_GE(words, 10);
    }
}

// The mirror flips the card painted at the printer's resolution; a single card prints card 0.
TEST_F(TemplateOnPaper, MirrorAndSingleCardAsBefore) {
    REQUIRE_CUPS_QUEUE();
    PrintPreviewWindow& f = Open();
    f.ModeOption(1)->setChecked(true);
    const QImage plain = ReadBack(PrintOne(f));
    f.OptionBox(int16_t(SheetOptions::SheetOption::MirrorPrint))->setChecked(true);
    ASSERT_TRUE(f.ModeOption(1)->isChecked());
    f.OptionBox(int16_t(SheetOptions::SheetOption::SingleCard))->setChecked(true);
    const QString mirroredPdf = PrintOne(f);
    for (const PlacedImage& i : PdfImages(mirroredPdf)) EXPECT_GE(std::min(i.xPpi, i.yPpi), 300);
    EXPECT_EQ(PdfImages(mirroredPdf).size(), 1u);
    const QImage mirrored = ReadBack(mirroredPdf);
    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(mirrored.isNull());
    const QPointF origin = f.Session().Printer.PrintableArea.topLeft();
    const CutGuides::CardImage& c = f.Page()->Cards[0];
    const QRect card0(int(Px(origin.x() + c.Left)) + 2, int(Px(origin.y() + c.Top)) + 2, int(Px(c.Width)) - 4,
                      int(Px(c.Height)) - 4);
    const QImage flipped = plain.copy(card0).mirrored(true, false);
    const QImage shown = mirrored.copy(card0);
    int differ = 0, inked = 0;
    for (int y = 0; y < shown.height(); y += 2)
        for (int x = 0; x < shown.width(); x += 2) {
            differ += std::abs(qGray(shown.pixel(x, y)) - qGray(flipped.pixel(x, y))) > 64;
            inked += qGray(shown.pixel(x, y)) < 200;
        }
    EXPECT_GT(inked, 1000);
    EXPECT_LT(differ, shown.width() * shown.height() / 4 / 100);
    // the single card: nothing where card 1 would be
    const CutGuides::CardImage& c1 = f.Page()->Cards[1];
    const QRect card1(int(Px(origin.x() + c1.Left)), int(Px(origin.y() + c1.Top)), int(Px(c1.Width)), int(Px(c1.Height)));
    int ink1 = 0;
    for (int y = card1.top(); y < card1.bottom(); y += 3)
        for (int x = card1.left(); x < card1.right(); x += 3) ink1 += qGray(mirrored.pixel(x, y)) < 200;
    EXPECT_EQ(ink1, 0);
}

TEST_F(HatchAndCoverOnPaper, AHatchPrintsAtTheSpacingTheScreenShows) {
    REQUIRE_CUPS_QUEUE();
    QPointF at;
    const QImage page = PrintedTextMode(&at);
    ASSERT_FALSE(page.isNull());
    // down the middle of the square, the hatch lines begin 8 pixels of the screen apart: 2.1 mm
    const int x = int(at.x() + Px(HatchLeft + HatchSide / 2));
    std::vector<int> starts;
    for (int y = int(at.y() + Px(HatchTop + 60)), end = int(at.y() + Px(HatchTop + HatchSide - 60)); y < end; ++y)
        if (Dark(page, x, y) && !Dark(page, x, y - 1)) starts.push_back(y);
    ASSERT_GE(starts.size(), 5u);
    const double pitchMm = double(starts.back() - starts.front()) / double(starts.size() - 1) / kDpi * 25.4;
    EXPECT_NEAR(pitchMm, 120 / 56.7, 0.05);
}

TEST_F(HatchAndCoverOnPaper, TextModePrintsTheBlockOverTheTextItCovers) {
    REQUIRE_CUPS_QUEUE();
    QPointF at;
    const QImage page = PrintedTextMode(&at);
    ASSERT_FALSE(page.isNull());
    auto pixels = [&](float left, float width, auto&& count) {
        int n = 0;
        for (int y = int(at.y() + Px(TextTop + 30)); y < int(at.y() + Px(TextTop + 570)); ++y)
            for (int x = int(at.x() + Px(left + 30)); x < int(at.x() + Px(left + width - 30)); ++x) n += count(qGray(page.pixel(x, y)));
        return n;
    };
    // under the block: the block's grey and no ink of the text; beside it the text as ever
    EXPECT_EQ(pixels(TextLeft, BlockWidth, [](int g) { return std::abs(g - BlockGrey) > 24; }), 0);
    EXPECT_GT(pixels(TextLeft + BlockWidth, 1200, [](int g) { return g < 128; }), 100);
}
