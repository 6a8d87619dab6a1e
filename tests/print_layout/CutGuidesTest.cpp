#include <gtest/gtest.h>

#include "print/layout/CutGuides.h"

using namespace CutGuides;

namespace {

// Cards of 90 × 54 mm from (567, 567) with a gap of 3 mm, row-major.
std::vector<CardImage> Grid(int rows, int columns) {
    std::vector<CardImage> cards;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            cards.push_back({float(567 + c * (5103 + 170.1)), float(567 + r * (3061.8 + 170.1)), 5103, 3061.8f});
    return cards;
}

// A sheet of rows × columns of which only the first cards are loaded, and what it should give.
struct Count { int rows, columns; size_t cardsLoaded; size_t expected; };

std::vector<CardImage> Loaded(const Count& c) {
    std::vector<CardImage> cards = Grid(c.rows, c.columns);
    cards.resize(c.cardsLoaded, CardImage{});
    return cards;
}

void ExpectSegment(const GuideSegment& s, double x1, double y1, double x2, double y2) {
    EXPECT_FLOAT_EQ(s.X1, float(x1));
    EXPECT_FLOAT_EQ(s.Y1, float(y1));
    EXPECT_FLOAT_EQ(s.X2, float(x2));
    EXPECT_FLOAT_EQ(s.Y2, float(y2));
}

}  // namespace

TEST(CutGuides, CornerStrokesBracketEachCornerFromOutside) {
    const auto s = CornerStrokes(Grid(1, 1)[0]);
    const double l = 538.65, r = 5698.35, t = 538.65, b = 3657.15;
    const double kExpect[8][4] = {
        {l, t, 708.75, t}, {l, t, l, 708.75}, {r, t, 5528.25, t}, {r, t, r, 708.75},
        {l, b, 708.75, b}, {l, b, l, 3487.05}, {r, b, 5528.25, b}, {r, b, r, 3487.05},
    };
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i + 1);
        ExpectSegment(s[size_t(i)], kExpect[i][0], kExpect[i][1], kExpect[i][2], kExpect[i][3]);
    }
}

TEST(CutGuides, DividingLinesSitTwoTwipsBeforeTheMiddleOfEachGap) {
    const auto side = DividingLineSegments(Grid(1, 2), 1, 2);
    ASSERT_EQ(side.size(), 1u);
    ExpectSegment(side[0], 5753.05, 567, 5753.05, 3628.8);

    const auto stacked = DividingLineSegments(Grid(2, 1), 2, 1);
    ASSERT_EQ(stacked.size(), 1u);
    ExpectSegment(stacked[0], 567, 3711.85, 5670, 3711.85);

    const Count kCounts[] = {{2, 3, 6, 3}, {5, 2, 10, 5}, {1, 1, 1, 0}, {1, 4, 4, 3},
                             {3, 0, 1, 0}, {0, 3, 3, 0}, {0, 0, 1, 0}};
    for (const Count& c : kCounts) {
        SCOPED_TRACE(testing::Message() << c.rows << "x" << c.columns);
        EXPECT_EQ(DividingLineSegments(Loaded(c), int16_t(c.rows), int16_t(c.columns)).size(), c.expected);
    }
}

TEST(CutGuides, BaseMarksTickTheOuterEdgesOnly) {
    const auto t = BaseMarkSegments(Grid(1, 2), 1, 2);
    ASSERT_EQ(t.size(), 12u);
    ExpectSegment(t[0], 5670, 453.6, 5670, 340.2);           // above, right edge of column 0
    ExpectSegment(t[1], 5840.1, 453.6, 5840.1, 340.2);       // above, left edge of column 1
    ExpectSegment(t[2], 5670, 3742.2, 5670, 3855.6);         // below
    ExpectSegment(t[3], 5840.1, 3742.2, 5840.1, 3855.6);
    ExpectSegment(t[4], 453.6, 567, 340.2, 567);             // outer corners from here
    ExpectSegment(t[5], 567, 453.6, 567, 340.2);
    ExpectSegment(t[6], 453.6, 3628.8, 340.2, 3628.8);
    ExpectSegment(t[7], 567, 3742.2, 567, 3855.6);
    ExpectSegment(t[8], 11056.5, 567, 11169.9, 567);
    ExpectSegment(t[9], 10943.1, 453.6, 10943.1, 340.2);
    ExpectSegment(t[10], 11056.5, 3628.8, 11169.9, 3628.8);
    ExpectSegment(t[11], 10943.1, 3742.2, 10943.1, 3855.6);

    const Count kCounts[] = {{2, 3, 6, 20}, {5, 2, 10, 28}, {3, 1, 3, 16}, {1, 1, 1, 0},
                             {0, 3, 3, 0},  {3, 0, 1, 0},   {2, 2, 1, 0}};
    for (const Count& c : kCounts) {
        SCOPED_TRACE(testing::Message() << c.rows << "x" << c.columns);
        const auto ticks = BaseMarkSegments(Loaded(c), int16_t(c.rows), int16_t(c.columns));
        EXPECT_EQ(ticks.size(), c.expected);
        // never nearer than 2 mm to the block, never farther than 4 mm
        for (const GuideSegment& s : ticks) {
            const double length = std::abs(s.X2 - s.X1) + std::abs(s.Y2 - s.Y1);
            EXPECT_NEAR(length, 113.4, 0.01);
        }
    }
}

TEST(CutGuides, PensFollowTheTarget) {
    struct Case { GuideTarget target; GuidePen corner, dividing, base; };
    const Case kCases[] = {
        {GuideTarget::PreviewPage, {PenStyle::Solid, 1, Black}, {PenStyle::DashDotDot, 1, Black},
         {PenStyle::DashDotDot, 1, Black}},
        {GuideTarget::PrinterPage, {PenStyle::Solid, 4, Black}, {PenStyle::DashDotDot, 1, Black},
         {PenStyle::Solid, 4, Black}},
        {GuideTarget::SheetPicture, {PenStyle::Solid, 1, Black}, {PenStyle::DashDotDot, 1, Black},
         {PenStyle::Solid, 1, Black}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.target));
        EXPECT_EQ(CornerMarkPen(c.target), c.corner);
        EXPECT_EQ(DividingLinePen(c.target), c.dividing);
        EXPECT_EQ(BaseMarkPen(c.target), c.base);
    }
    const auto cards = Grid(2, 2);
    EXPECT_EQ(OutputCornerMarks(cards[1], GuideTarget::PrinterPage).size(), 8u);
    EXPECT_EQ(OutputCornerMarks(cards[1], GuideTarget::PrinterPage)[0].Pen, kCases[1].corner);
    CardImage hidden = cards[1];
    hidden.Visible = false;
    EXPECT_TRUE(OutputCornerMarks(hidden, GuideTarget::SheetPicture).empty());
    EXPECT_EQ(OutputBaseMarks(cards, 2, 2, GuideTarget::SheetPicture).size(), 16u);
    EXPECT_EQ(OutputDividingLines(cards, 2, 2, GuideTarget::PrinterPage).size(), 2u);
}

TEST(CutGuides, PreviewPassesPaintOutInWhiteAndDrawInBlack) {
    std::vector<CardImage> cards = Grid(1, 3);
    cards[2].Visible = false;
    struct Case { bool show, single; size_t black; };
    const Case kCases[] = {{true, false, 16}, {true, true, 8}, {false, false, 0}, {false, true, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.show << c.single);
        const GuideLines lines = PreviewCornerMarks(cards, c.show, c.single);
        // the erase pass covers every loaded image, hidden ones too, before anything is drawn
        ASSERT_GE(lines.size(), 24u);
        for (size_t i = 0; i < 24; ++i) EXPECT_EQ(lines[i].Pen.Color, White);
        size_t black = 0;
        for (const GuideLine& l : lines) black += l.Pen.Color == Black;
        EXPECT_EQ(black, c.black);
        EXPECT_EQ(lines.size(), 24u + (c.single ? 8u : 16u));
    }
    for (const bool ticked : {true, false}) {
        for (const GuideLine& l : PreviewDividingLines(cards, 1, 3, ticked))
            EXPECT_EQ(l.Pen, (GuidePen{PenStyle::DashDotDot, 1, ticked ? Black : White}));
        for (const GuideLine& l : PreviewBaseMarks(cards, 1, 3, ticked))
            EXPECT_EQ(l.Pen, (GuidePen{PenStyle::DashDotDot, 1, ticked ? Black : White}));
    }
    EXPECT_EQ(PreviewBaseMarks(cards, 1, 3, false).size(), 16u);
}
