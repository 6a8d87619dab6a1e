#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainter>

#include "card/CardPainter.h"
#include "card/CardSurface.h"
#include "print/layout/SheetPrinting.h"

using namespace SheetPrinting;
using SheetOptions::PrintMode;
using SheetOptions::SheetOption;

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Green = qRgb(0, 255, 0);
const QRgb Black = qRgb(0, 0, 0);

QImage Filled(int w, int h, QRgb c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// A page of 200 × 120 pixels, drawn at 15 twips a pixel.
QImage Print(const PrintSheetInput& in, bool* printed = nullptr) {
    QImage page = Filled(200, 120, White);
    QPainter p(&page);
    p.scale(1 / 15.0, 1 / 15.0);
    const bool ok = PaintPrintedSheet(p, in);
    p.end();
    if (printed) *printed = ok;
    return page;
}

int Dark(const QImage& img, QRect r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += qGray(img.pixel(x, y)) < 100;
    return n;
}

class SheetPrintingTest : public testing::Test {
protected:
    DesignerState S;
    CardHooks hooks;
    CardSurface card{S, hooks};

    // One sheet of one card 40 × 30 pixels at (990, 495) twips (66, 33 pixels): whole capture red, text-less green.
    PrintSheetInput OneCard() {
        PrintSheetInput in;
        in.SheetRows = 1;
        in.SheetColumns = 1;
        in.Cards = {{990, 495, 600, 450, true}};
        in.WholeCardCapture = Filled(40, 30, Red);
        in.TextlessCapture = Filled(40, 30, Green);
        in.Card = &card;
        return in;
    }

    Element& AddLabel(const QString& caption, int32_t alignment) {
        Element* e = card.LoadNext(ElementKind::TextLabel);
        e->Visible = true;
        e->Left = 300;
        e->Top = 200;
        e->Width = 1500;
        e->Height = 600;
        e->FontSize = 12;
        e->Caption = caption;
        e->Alignment = alignment;
        return *e;
    }
};

}  // namespace

TEST(SheetPrintingRules, CaptionLinesBreakOnlyAtCrLf) {
    struct Case { const char* text; QStringList lines; };
    const Case cases[] = {
        {"甲\r\n乙", {"甲", "乙"}},
        {"甲\r\n", {"甲", ""}},
        {"\r\n甲", {"", "甲"}},
        {"甲ξ乙", {"甲ξ乙"}},
        {"甲\n乙", {"甲\n乙"}},
        {"", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(CaptionLines(QString::fromUtf8(c.text)), c.lines) << c.text;
}

TEST(SheetPrintingRules, PageSetupFromColourAndOrientation) {
    SheetOptions::SheetOptionStates s;
    EXPECT_EQ(PageSetupFor(s, true), (PageSetup{1, -4, 1}));
    s[SheetOption::ColourPrint] = true;
    EXPECT_EQ(PageSetupFor(s, false), (PageSetup{2, -4, 2}));
}

TEST(SheetPrintingRules, CopiesAndProgress) {
    EXPECT_EQ(CopiesFromText(""), 0);
    EXPECT_EQ(CopiesFromText("0"), 0);
    EXPECT_EQ(CopiesFromText("3"), 3);
    EXPECT_EQ(CopiesFromText("12"), 12);
    const int16_t expected[] = {33, 67, 100};
    for (int done = 1; done <= 3; ++done) EXPECT_EQ(PrintProgress(done, 3), expected[done - 1]);
    EXPECT_EQ(PrintProgress(1, 8), 13);  // 12.5 goes up
    EXPECT_EQ(PrintProgress(1, 0), 0);
}

TEST_F(SheetPrintingTest, PictureModeDrawsTheWholeCapture) {
    PrintSheetInput in = OneCard();
    in.Mode = PrintMode::Picture;
    const QImage page = Print(in);
    EXPECT_EQ(page.pixel(66, 33), Red);
    EXPECT_EQ(page.pixel(105, 62), Red);
    EXPECT_EQ(page.pixel(106, 63), White);
    EXPECT_EQ(page.pixel(65, 32), White);
}

TEST_F(SheetPrintingTest, TextModeDrawsTheTextlessCaptureThenTheTexts) {
    Element& label = AddLabel("II", 0);
    label.BackStyle = 1;
    label.BackColor = Ole::RGB(0, 0, 255);
    PrintSheetInput in = OneCard();
    in.Cards[0].Width = 3000;
    in.WholeCardCapture = Filled(200, 50, Red);
    in.TextlessCapture = Filled(200, 50, Green);
    const QImage page = Print(in);
    EXPECT_EQ(page.pixel(66, 33), Green);
    // the opaque box covers the label's whole size from (1290, 695) twips
    EXPECT_EQ(page.pixel(87, 47) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(page.pixel(185, 85) & 0xFFFFFF, 0x0000FFu);
    EXPECT_GT(Dark(page, QRect(87, 47, 50, 20)), 0);
}

TEST_F(SheetPrintingTest, TextsFollowTheirAlignment) {
    struct Case { int32_t alignment; bool left, middle, right; };
    const Case cases[] = {{0, true, false, false}, {2, false, true, false}, {1, false, false, true}};
    for (const Case& c : cases) {
        card.Label.UnloadAll();
        card.LabelCount = 0;
        AddLabel("II", c.alignment);
        PrintSheetInput in = OneCard();
        in.TextlessCapture = QImage();
        in.WholeCardCapture = QImage();
        const QImage page = Print(in);
        // the label spans 1290..2790 twips: pixels 86..185
        EXPECT_EQ(Dark(page, QRect(87, 47, 25, 25)) > 0, c.left) << c.alignment;
        EXPECT_EQ(Dark(page, QRect(125, 47, 25, 25)) > 0, c.middle) << c.alignment;
        EXPECT_EQ(Dark(page, QRect(162, 47, 25, 25)) > 0, c.right) << c.alignment;
    }
}

TEST_F(SheetPrintingTest, HiddenLabelsAndFieldsPrintNothing) {
    AddLabel("II", 0).Visible = false;
    PrintSheetInput in = OneCard();
    in.TextlessCapture = QImage();
    EXPECT_EQ(Dark(Print(in), QRect(0, 0, 200, 120)), 0);
}

TEST_F(SheetPrintingTest, MirrorPrintsTheFlippedWholeCardEvenInTextMode) {
    PrintSheetInput in = OneCard();
    in.WholeCardCapture.setPixel(0, 0, Black);
    in.Options[SheetOption::MirrorPrint] = true;
    in.Mode = PrintMode::Text;
    EXPECT_EQ(EffectiveMode(in), PrintMode::Picture);
    const QImage page = Print(in);
    EXPECT_EQ(page.pixel(66 + 39, 33), Black);
    EXPECT_EQ(page.pixel(66, 33), Red);
}

TEST_F(SheetPrintingTest, CornerMarksOnThePrinterAreFourPixelsWide) {
    PrintSheetInput in = OneCard();
    in.Mode = PrintMode::Picture;
    in.Options[SheetOption::CornerMarks] = true;
    const QImage page = Print(in);
    // the top stroke of the top-left corner, 28.35 twips above the card's top (495 twips)
    int n = 0;
    for (int y = 25; y < 34; ++y) n += page.pixel(70, y) == Black;
    EXPECT_EQ(n, 4);
}

TEST_F(SheetPrintingTest, CountBeyondSixteenBitsPrintsNothing) {
    PrintSheetInput in = OneCard();
    in.SheetRows = 182;
    in.SheetColumns = 181;
    in.Mode = PrintMode::Picture;
    bool printed = true;
    const QImage page = Print(in, &printed);
    EXPECT_FALSE(printed);
    EXPECT_EQ(page.pixel(66, 33), White);
}

TEST_F(SheetPrintingTest, NoCardFitsButSingleCardStillPrintsCardZero) {
    PrintSheetInput in = OneCard();
    in.SheetRows = 0;
    in.Mode = PrintMode::Picture;
    EXPECT_EQ(Print(in).pixel(66, 33), White);
    in.Options[SheetOption::SingleCard] = true;
    EXPECT_EQ(Print(in).pixel(66, 33), Red);
}

TEST_F(SheetPrintingTest, EachCaptionLineStartsBelowTheLastAtTheSameEdge) {
    Element& label = AddLabel("I\r\nI", 0);
    const double lineHeight = QFontMetricsF(CardPainter::FontInTwips(label)).height() / 15;
    PrintSheetInput in = OneCard();
    in.TextlessCapture = QImage();
    const QImage page = Print(in);
    const int top = 47, second = top + int(lineHeight) + 1;
    EXPECT_GT(Dark(page, QRect(86, top, 12, int(lineHeight) - 2)), 0);
    EXPECT_GT(Dark(page, QRect(86, second, 12, int(lineHeight) - 2)), 0);
    EXPECT_EQ(Dark(page, QRect(100, top, 80, 2 * int(lineHeight))), 0);  // both at the left edge
}

TEST_F(SheetPrintingTest, FieldsPrintAfterLabelsSoAnOpaqueFieldCoversThem) {
    AddLabel("II", 0);
    Element* field = card.LoadNext(ElementKind::SymbolField);
    const int16_t index = field->Index;
    *field = *card.Label.At(1);  // the same box over the label
    field->Kind = ElementKind::SymbolField;
    field->Index = index;
    field->Caption.clear();
    field->BackStyle = 1;
    field->BackColor = Ole::RGB(0, 255, 0);
    PrintSheetInput in = OneCard();
    in.TextlessCapture = QImage();
    EXPECT_EQ(Dark(Print(in), QRect(86, 47, 100, 39)), 0);
}
