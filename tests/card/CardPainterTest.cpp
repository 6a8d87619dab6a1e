// The card's paint code, pixel by pixel: one element on a white card of 100 x 100 pixels,
// rendered as the screen, the print captures and the export render it.
#include <functional>

#include "CardFixture.h"
#include "card/CardPainter.h"

namespace {

using K = ElementKind;
constexpr float Px = 15;  // twips a pixel

// What a rendered card must show: a pixel's exact colour, or whether a box of pixels holds ink.
struct Check {
    QRect box;        // one pixel for an exact colour
    QColor colour;    // invalid: only ink or no ink
    bool ink = true;  // some pixel of the box is not white; with a colour: the pixel is that colour

    static Check At(int x, int y, QColor c) { return {QRect(x, y, 1, 1), c, true}; }
    static Check Not(int x, int y, QColor c) { return {QRect(x, y, 1, 1), c, false}; }
    static Check Ink(QRect box) { return {box, QColor(), true}; }
    static Check Blank(QRect box) { return {box, QColor(), false}; }
};

struct Case {
    const char* what;
    K kind;
    std::function<void(Element&)> set;  // the element's box is 0, 0, 40, 20 pixels unless set
    std::vector<Check> checks;
    bool text = true;  // false: the print capture without text
};

const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kBlack(0, 0, 0), kWhite(255, 255, 255);

void Box(Element& e, float x, float y, float w, float h) {
    e.Left = x * Px, e.Top = y * Px, e.Width = w * Px, e.Height = h * Px;
}
void Filled(Element& e, int shape) {
    e.Shape = int16_t(shape);
    e.BackStyle = 1;
    e.BackColor = 0x000000FF;  // red
    e.BorderStyle = 0;
}
void Line(Element& e, int style, int width) {
    e.X1 = 10 * Px, e.Y1 = 50 * Px, e.X2 = 90 * Px, e.Y2 = 50 * Px;
    e.BorderStyle = style;
    e.BorderWidth = int16_t(width);
    e.BorderColor = 0;
}
QImage TwoByTwo() {
    QImage img(2, 2, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(255, 0, 0));
    img.setPixel(1, 0, qRgb(0, 255, 0));
    img.setPixel(0, 1, qRgb(0, 0, 255));
    img.setPixel(1, 1, qRgb(0, 0, 0));
    return img;
}
void Caption(Element& e, int alignment) {
    Box(e, 0, 0, 100, 20);
    e.Caption = QStringLiteral("WWW");
    e.FontSize = 9;
    e.ForeColor = 0;
    e.Alignment = alignment;
    e.BackStyle = 0;
}

const Case kCases[] = {
    // shapes: rectangle, square, oval, circle, rounded rectangle, rounded square
    {"rectangle fills its box", K::Shape, [](Element& e) { Filled(e, 0); },
     {Check::At(2, 2, kRed), Check::At(37, 17, kRed), Check::Blank(QRect(42, 0, 50, 30))}},
    {"square keeps the shorter side, centred", K::Shape, [](Element& e) { Filled(e, 1); },
     {Check::Blank(QRect(0, 0, 9, 20)), Check::At(20, 10, kRed), Check::At(12, 2, kRed), Check::Blank(QRect(31, 0, 9, 20))}},
    {"oval leaves the corners", K::Shape, [](Element& e) { Filled(e, 2); },
     {Check::At(20, 10, kRed), Check::At(3, 10, kRed), Check::Blank(QRect(0, 0, 3, 2)), Check::Blank(QRect(37, 18, 3, 2))}},
    {"circle in a wide box is centred", K::Shape, [](Element& e) { Filled(e, 3); },
     {Check::At(20, 10, kRed), Check::Blank(QRect(0, 0, 9, 20)), Check::Blank(QRect(10, 0, 2, 2))}},
    {"rounded rectangle rounds its corners only", K::Shape, [](Element& e) { Filled(e, 4); },
     {Check::Not(0, 0, kRed), Check::At(20, 1, kRed), Check::At(1, 10, kRed), Check::At(39, 10, kRed)}},
    {"rounded square", K::Shape, [](Element& e) { Filled(e, 5); },
     {Check::Blank(QRect(0, 0, 9, 20)), Check::Not(10, 0, kRed), Check::At(20, 1, kRed), Check::At(20, 10, kRed)}},
    // fill patterns in the outline colour; 1 is transparent
    {"solid fill", K::Shape, [](Element& e) { e.BorderStyle = 0; e.BackStyle = 0; e.FillStyle = 0; },
     {Check::At(5, 5, kBlack), Check::At(30, 15, kBlack)}},
    {"transparent fill", K::Shape, [](Element& e) { e.BorderStyle = 0; e.BackStyle = 0; e.FillStyle = 1; },
     {Check::Blank(QRect(0, 0, 40, 20))}},
    {"horizontal hatch: some rows inked, some not", K::Shape,
     [](Element& e) { e.BorderStyle = 0; e.BackStyle = 0; e.FillStyle = 2; },
     {Check::Ink(QRect(10, 2, 20, 16))}},
    {"opaque back under the hatch", K::Shape,
     [](Element& e) { e.BorderStyle = 0; e.BackStyle = 1; e.BackColor = 0x00FF0000; e.FillStyle = 6; },
     {Check::Ink(QRect(5, 5, 30, 10))}},
    // outlines and pen styles
    {"shape outline inside its box", K::Shape,
     [](Element& e) { e.BackStyle = 0; e.BorderStyle = 1; e.BorderWidth = 1; e.BorderColor = 0; },
     {Check::At(0, 10, kBlack), Check::At(39, 10, kBlack), Check::At(20, 0, kBlack), Check::At(20, 10, kWhite),
      Check::Blank(QRect(40, 0, 5, 20))}},
    // a one-pixel line on a pixel edge is shared by the rows either side
    {"solid line", K::Line, [](Element& e) { Line(e, 1, 1); },
     {Check::Ink(QRect(20, 49, 1, 2)), Check::Ink(QRect(50, 49, 1, 2)), Check::Blank(QRect(10, 40, 80, 8)),
      Check::Blank(QRect(10, 52, 80, 8)), Check::Blank(QRect(0, 49, 9, 2))}},
    {"no line for border style 0", K::Line, [](Element& e) { Line(e, 0, 1); }, {Check::Blank(QRect(0, 40, 100, 20))}},
    {"wide line is three pixels and solid whatever its style", K::Line, [](Element& e) { Line(e, 2, 3); },
     {Check::At(30, 49, kBlack), Check::At(30, 50, kBlack), Check::Ink(QRect(30, 48, 1, 1)),
      Check::Ink(QRect(30, 51, 1, 1)), Check::Blank(QRect(10, 40, 80, 7)), Check::Blank(QRect(10, 53, 80, 7))}},
    // pictures
    {"stretched picture fills its box", K::Picture,
     [](Element& e) { Box(e, 0, 0, 40, 40); e.Stretch = true; e.Picture = TwoByTwo(); },
     {Check::At(5, 5, kRed), Check::At(35, 5, QColor(0, 255, 0)), Check::At(5, 35, kBlue), Check::At(35, 35, kBlack)}},
    {"unstretched picture at its own size", K::Picture,
     [](Element& e) { Box(e, 10, 10, 40, 40); e.Stretch = false; e.Picture = TwoByTwo(); },
     {Check::At(10, 10, kRed), Check::At(11, 11, kBlack), Check::Blank(QRect(13, 13, 30, 30))}},
    // labels
    {"left-aligned caption", K::TextLabel, [](Element& e) { Caption(e, 0); },
     {Check::Ink(QRect(0, 0, 30, 20)), Check::Blank(QRect(60, 0, 40, 20))}},
    {"right-aligned caption", K::TextLabel, [](Element& e) { Caption(e, 1); },
     {Check::Blank(QRect(0, 0, 40, 20)), Check::Ink(QRect(70, 0, 30, 20))}},
    {"centred caption", K::TextLabel, [](Element& e) { Caption(e, 2); },
     {Check::Blank(QRect(0, 0, 25, 20)), Check::Ink(QRect(35, 0, 30, 20)), Check::Blank(QRect(75, 0, 25, 20))}},
    {"opaque label back", K::TextLabel, [](Element& e) { e.Caption.clear(); e.BackStyle = 1; e.BackColor = 0x00FF0000; },
     {Check::At(2, 2, kBlue), Check::At(37, 17, kBlue), Check::Blank(QRect(41, 0, 10, 20))}},
    {"transparent label back", K::TextLabel, [](Element& e) { e.Caption.clear(); e.BackStyle = 0; e.BackColor = 0x00FF0000; },
     {Check::Blank(QRect(0, 0, 40, 20))}},
    {"single border around a label", K::TextLabel, [](Element& e) { e.Caption.clear(); e.BorderStyle = 1; },
     {Check::Ink(QRect(0, 10, 1, 1)), Check::Ink(QRect(38, 10, 1, 1)), Check::Ink(QRect(20, 18, 1, 1)),
      Check::At(20, 10, kWhite), Check::Blank(QRect(41, 0, 10, 20))}},
    // the capture without text: labels and symbol fields left out, colour blocks kept
    {"text-less capture leaves out a label", K::TextLabel,
     [](Element& e) { e.Caption = QStringLiteral("WWW"); e.BackStyle = 1; e.BackColor = 0x00FF0000; },
     {Check::Blank(QRect(0, 0, 100, 100))}, false},
    {"text-less capture leaves out a symbol field", K::SymbolField,
     [](Element& e) { e.Caption = QStringLiteral("★"); e.BackStyle = 1; e.BackColor = 0x00FF0000; },
     {Check::Blank(QRect(0, 0, 100, 100))}, false},
    {"text-less capture keeps a colour block", K::ColorBlock,
     [](Element& e) { e.Caption = QStringLiteral(" "); e.BackStyle = 1; e.BackColor = 0x00FF0000; },
     {Check::At(20, 10, kBlue)}, false},
};

bool HasInk(const QImage& img, QRect box) {
    box &= img.rect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return true;
    return false;
}

}  // namespace

TEST(CardPainter, PixelTable) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CardBench bench;
        bench.card.Width = 100 * Px;
        bench.card.Height = 100 * Px;
        Element* e = bench.Make(c.kind, 0, 0, 40 * Px, 20 * Px);
        ASSERT_NE(e, nullptr);
        c.set(*e);
        CardPainter::Options options;
        options.text = c.text;
        const QImage img = CardPainter::Render(bench.card, 1.0, options);
        ASSERT_EQ(img.size(), QSize(100, 100));
        for (const Check& k : c.checks) {
            SCOPED_TRACE(testing::Message() << "box " << k.box.x() << "," << k.box.y() << " " << k.box.width() << "x"
                                            << k.box.height());
            if (k.colour.isValid())
                EXPECT_EQ(QColor(img.pixel(k.box.topLeft())) == k.colour, k.ink);
            else
                EXPECT_EQ(HasInk(img, k.box), k.ink);
        }
    }
}

TEST(CardPainter, HatchLinesAlternateWithGaps) {
    CardBench bench;
    bench.card.Width = 100 * Px;
    bench.card.Height = 100 * Px;
    Element* e = bench.Make(K::Shape, 0, 0, 40 * Px, 40 * Px);
    e->BorderStyle = 0;
    e->BackStyle = 0;
    for (auto [style, vertical] : {std::pair{2, false}, {3, true}}) {
        SCOPED_TRACE(style);
        e->FillStyle = int16_t(style);
        const QImage img = CardPainter::Render(bench.card);
        int inked = 0, blank = 0;
        for (int i = 2; i < 38; ++i) {
            const QRgb p = vertical ? img.pixel(i, 20) : img.pixel(20, i);
            ((p & 0xFFFFFF) == 0xFFFFFF ? blank : inked)++;
        }
        EXPECT_GT(inked, 2);
        EXPECT_GT(blank, inked);  // thin lines with wide gaps
        // across the lines' direction nothing changes
        const QRgb first = vertical ? img.pixel(10, 5) : img.pixel(5, 10);
        for (int j = 5; j < 35; ++j) EXPECT_EQ(vertical ? img.pixel(10, j) : img.pixel(j, 10), first);
    }
}

// A hatch is part of the card's look: its lines lie 8 pixels of the screen apart (120 twips,
// 2.1 mm) on the screen, in a 300-dpi print and in a 600-dpi print alike.
TEST(CardPainter, HatchKeepsItsSpacingOnTheCardAtEveryResolution) {
    CardBench bench;
    bench.card.Width = bench.card.Height = 1440;  // one inch
    Element* e = bench.Make(K::Shape, 0, 0, 1440, 1440);
    e->BorderStyle = 0;
    e->BackStyle = 0;
    for (const int dpi : {96, 300, 600}) {
        for (auto [style, vertical] : {std::pair{2, false}, {3, true}, {6, false}, {6, true}}) {
            SCOPED_TRACE(testing::Message() << dpi << " dpi, style " << style << (vertical ? " across" : " down"));
            e->FillStyle = int16_t(style);
            const QImage img = CardPainter::Render(bench.card, dpi / 96.0);
            ASSERT_EQ(img.width(), dpi);
            // the starts of the inked runs crossing the lines, on the scan of a hatch's pitch
            // that runs between the lines of the other direction
            std::vector<int> starts;
            for (int at = dpi / 2; at < dpi / 2 + dpi / 12; ++at) {
                std::vector<int> found;
                bool inked = false;
                for (int i = dpi / 10; i < dpi - dpi / 10; ++i) {
                    const bool ink = qGray(vertical ? img.pixel(i, at) : img.pixel(at, i)) < 160;
                    if (ink && !inked) found.push_back(i);
                    inked = ink;
                }
                if (found.size() > starts.size()) starts = found;
            }
            ASSERT_GE(starts.size(), 4u);
            const double pitchMm = double(starts.back() - starts.front()) / double(starts.size() - 1) / dpi * 25.4;
            EXPECT_NEAR(pitchMm, 120 / 56.7, 0.05);
        }
    }
}

TEST(CardPainter, DashedLineHasGapsWhereTheSolidHasNone) {
    for (auto [style, gaps] : {std::pair{1, false}, {2, true}, {3, true}, {4, true}, {5, true}}) {
        SCOPED_TRACE(style);
        CardBench bench;
        bench.card.Width = 100 * Px;
        bench.card.Height = 100 * Px;
        Element* e = bench.Make(K::Line, 0, 0, 0, 0);
        Line(*e, style, 1);
        const QImage img = CardPainter::Render(bench.card);
        bool gap = false;
        for (int x = 12; x < 88; ++x) gap |= (img.pixel(x, 50) & 0xFFFFFF) == 0xFFFFFF;
        EXPECT_EQ(gap, gaps);
    }
}
