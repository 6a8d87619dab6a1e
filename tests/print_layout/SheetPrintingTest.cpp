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
const QRgb Yellow = qRgb(255, 255, 0);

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

    // One sheet of one card 40 × 30 pixels at (990, 495) twips (66, 33 pixels), white.
    PrintSheetInput OneCard() {
        card.Width = 600;
        card.Height = 450;
        PrintSheetInput in;
        in.SheetRows = 1;
        in.SheetColumns = 1;
        in.Cards = {{990, 495, 600, 450, true}};
        in.Card = &card;
        return in;
    }
    // A colour block, which both print modes paint with the card.
    // An element of the card, loaded and visible.
    Element& LoadShown(ElementKind kind) {
        Element* e = card.LoadNext(kind);
        e->Tag = QStringLiteral("0");
        e->Visible = true;
        return *e;
    }
    Element& AddBlock(float left, float top, float width, float height, OleColor colour) {
        Element* e = &LoadShown(ElementKind::ColorBlock);
        e->Left = left, e->Top = top, e->Width = width, e->Height = height;
        e->BackStyle = 1;
        e->BackColor = colour;
        return *e;
    }

    // The elements in the stacking order, bottom to top.
    void Stack(const std::vector<Element*>& bottomToTop) {
        for (Element* e : bottomToTop) {
            S.SelectedElement = e->Ref();
            card.AddToZOrderList();
        }
        S.SelectedElement = ElementRef{};
    }

    Element& AddLabel(const QString& caption, int32_t alignment) {
        Element* e = &LoadShown(ElementKind::TextLabel);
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

TEST(SheetPrintingRules, CardsArePaintedAtThePrintersResolutionUpTo600Dpi) {
    const std::pair<int, int> cases[] = {{300, 300}, {600, 600}, {1200, 600}, {2400, 600}, {0, 600}, {-1, 600}};
    for (const auto& [printer, painted] : cases) EXPECT_EQ(CardDotsPerInch(printer), painted) << printer;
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

TEST_F(SheetPrintingTest, PictureModeDrawsTheWholeCardOverTheCardImage) {
    PrintSheetInput in = OneCard();
    card.BackColor = Ole::RGB(255, 0, 0);
    in.Mode = PrintMode::Picture;
    const QImage page = Print(in);
    EXPECT_EQ(page.pixel(66, 33), Red);
    EXPECT_EQ(page.pixel(105, 62), Red);
    EXPECT_EQ(page.pixel(106, 63), White);
    EXPECT_EQ(page.pixel(65, 32), White);
}

TEST_F(SheetPrintingTest, TextModeDrawsTheCardWithoutTextsThenTheTexts) {
    PrintSheetInput in = OneCard();
    card.Width = 3000;
    card.Height = 750;
    in.Cards[0].Width = 3000;
    in.Cards[0].Height = 750;
    Element& ground = AddBlock(0, 0, 3000, 750, Ole::RGB(0, 255, 0));
    Element& label = AddLabel("II", 0);
    label.BackStyle = 1;
    label.BackColor = Ole::RGB(0, 0, 255);
    Stack({&ground, &label});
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
    EXPECT_EQ(Dark(Print(in), QRect(0, 0, 200, 120)), 0);
}

TEST_F(SheetPrintingTest, MirrorPrintsTheFlippedWholeCardEvenInTextMode) {
    PrintSheetInput in = OneCard();
    card.BackColor = Ole::RGB(255, 0, 0);
    AddBlock(0, 0, 15, 15, Ole::RGB(0, 0, 0));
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
    card.BackColor = Ole::RGB(255, 0, 0);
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
    card.BackColor = Ole::RGB(255, 0, 0);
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
    EXPECT_EQ(Dark(Print(in), QRect(86, 47, 100, 39)), 0);
}

TEST_F(SheetPrintingTest, TextModePrintsWhatIsStackedAboveATextAboveIt) {
    // a light block or logo over the left half of the label's "II" (pixels 86..115 of the page),
    // or the same block under it
    struct Case { const char* what; ElementKind kind; bool above; };
    const Case cases[] = {{"block above", ElementKind::ColorBlock, true},
                          {"logo above", ElementKind::Picture, true},
                          {"block below", ElementKind::ColorBlock, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        card.Label.UnloadAll();
        card.BoundImg.UnloadAll();
        card.Img.UnloadAll();
        card.LabelCount = card.BoundImgCount = card.ImgCount = 0;
        card.ClearZOrderList();
        PrintSheetInput in = OneCard();
        card.Width = in.Cards[0].Width = 3000;
        card.Height = in.Cards[0].Height = 900;
        Element& label = AddLabel("IIIIII", 0);
        Element* cover = nullptr;
        if (c.kind == ElementKind::ColorBlock) {
            cover = &AddBlock(300, 200, 450, 600, Ole::RGB(255, 255, 0));
        } else {
            cover = &LoadShown(ElementKind::Picture);
            cover->Left = 300, cover->Top = 200, cover->Width = 450, cover->Height = 600;
            cover->Stretch = true;
            cover->Picture = Filled(30, 40, Yellow);
        }
        Stack(c.above ? std::vector<Element*>{&label, cover} : std::vector<Element*>{cover, &label});
        const QImage page = Print(in);
        const QRect underCover(87, 48, 28, 38);
        if (c.above) {
            EXPECT_EQ(Dark(page, underCover), 0);
            EXPECT_EQ(page.pixel(90, 60), Yellow);
        } else {
            EXPECT_GT(Dark(page, underCover), 0);
        }
        // the rest of the text prints as ever
        EXPECT_GT(Dark(page, QRect(117, 47, 40, 39)), 0);
    }
}

// The card a sheet prints is painted for the page, not scaled up from its 96-dpi capture.
class PrintedCardTest : public SheetPrintingTest {
protected:
    // 1-pixel stripes, black and white, in a picture of `w` × `h`.
    static QImage Stripes(int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) img.setPixel(x, y, x % 2 ? White : Black);
        return img;
    }
    // The standard card with a striped background, a striped logo, a frame, a line and two texts.
    CutGuides::CardImage FullCard() {
        card.Width = 5103;
        card.Height = 3061.8f;
        card.SetBackground(Stripes(340, 204), BackgroundFit::Stretch);
        std::vector<Element*> stack;  // bottom to top
        stack.push_back(&AddBlock(0, 1700, 5103, 1300, Ole::RGB(255, 255, 255)));  // plain ground under the line and the frame
        stack.push_back(&AddBlock(0, 0, 2900, 1650, Ole::RGB(255, 255, 255)));     // and under the texts
        Element* logo = &LoadShown(ElementKind::Picture);
        logo->Left = 3000, logo->Top = 300, logo->Width = logo->Height = 1152;
        logo->Stretch = true;
        logo->Picture = Stripes(480, 480);
        Element* line = &LoadShown(ElementKind::Line);
        line->X1 = 300, line->Y1 = 2700, line->X2 = 4800, line->Y2 = 2700;
        line->BorderStyle = 1;
        Element* frame = &LoadShown(ElementKind::Shape);
        frame->Left = 300, frame->Top = 1800, frame->Width = 2400, frame->Height = 600;
        frame->BorderStyle = 1;
        frame->BorderWidth = 2;
        Element& name = AddLabel("张明远", 0);
        name.FontSize = 14;
        Element& title = AddLabel("总经理\r\nII", 0);
        title.Top = 900;
        card.LabelCount = 2;
        for (Element* e : {logo, line, frame, &name, &title}) stack.push_back(e);
        Stack(stack);
        return {990, 495, 5100, 3060, true};
    }
    // A sheet of that one card in `mode`, printed at 300 dpi.
    QImage PrintAt300Dpi(const CutGuides::CardImage& image, PrintMode mode) {
        PrintSheetInput in;
        in.SheetRows = in.SheetColumns = 1;
        in.Cards = {image};
        in.Card = &card;
        in.Mode = mode;
        in.DotsPerInch = 300;
        QImage page = Filled(1300, 820, White);
        QPainter p(&page);
        p.scale(300 / 1440.0, 300 / 1440.0);
        PaintPrintedSheet(p, in);
        p.end();
        return page;
    }
};

TEST_F(PrintedCardTest, ThePictureCoversTheCardImageAtTheResolution) {
    const CutGuides::CardImage image = FullCard();
    const std::pair<int, QSize> cases[] = {{600, {2125, 1275}}, {300, {1062, 638}}, {1200, {2125, 1275}}};
    for (const auto& [dpi, size] : cases)
        EXPECT_EQ(PrintedCardPicture(card, image, dpi, PrintMode::Picture, false).size(), size) << dpi;
}

TEST_F(PrintedCardTest, PicturesAreDrawnFromTheirOwnPixels) {
    const CutGuides::CardImage image = FullCard();
    const QImage picture = PrintedCardPicture(card, image, 600, PrintMode::Picture, false);
    // the logo's 480 stripes over 1152 twips are 480 printer dots: every one keeps its ink
    int flips = 0;
    const int y = int(std::lround(900 * 600 / 1440.0));
    for (int x = 1251 + 4; x < 1251 + 476; ++x)
        flips += (qGray(picture.pixel(x, y)) < 128) != (qGray(picture.pixel(x + 1, y)) < 128);
    EXPECT_GT(flips, 440);
}

TEST_F(PrintedCardTest, EdgesAreOneDotWideNotAScaledUpPixel) {
    const CutGuides::CardImage image = FullCard();
    const QImage picture = PrintedCardPicture(card, image, 600, PrintMode::Picture, false);
    // down across the line at 2700 twips (one pixel of the view, 15 twips) and the frame's top edge
    auto greyRun = [&](int x, int fromY, int toY) {
        int n = 0;
        for (int y = fromY; y <= toY; ++y) {
            const int g = qGray(picture.pixel(x, y));
            n += g > 40 && g < 215;
        }
        return n;
    };
    const int lineY = int(2700 * 600 / 1440.0);
    EXPECT_LE(greyRun(1200, lineY - 10, lineY + 10), 2);
    const int frameY = int(1800 * 600 / 1440.0);
    EXPECT_LE(greyRun(600, frameY - 10, frameY + 10), 2);
}

TEST_F(PrintedCardTest, AZoomedCardPrintsAsAtZoomOne) {
    const CutGuides::CardImage image = FullCard();
    for (const PrintMode mode : {PrintMode::Text, PrintMode::Picture}) {
        SCOPED_TRACE(int(mode));
        const QImage atOne = PrintAt300Dpi(image, mode);
        card.ZoomIn_Click();
        ASSERT_TRUE(S.Zoomed);
        const QImage zoomed = PrintAt300Dpi(image, mode);
        card.ActualSize_Click();
        int differ = 0;
        for (int y = 0; y < atOne.height(); ++y)
            for (int x = 0; x < atOne.width(); ++x)
                differ += std::abs(qGray(atOne.pixel(x, y)) - qGray(zoomed.pixel(x, y))) > 96;
        EXPECT_LT(differ, atOne.width() * atOne.height() / 500);
        EXPECT_GT(Dark(zoomed, QRect(269, 145, 300, 120)), 100);  // the texts are there
    }
}
