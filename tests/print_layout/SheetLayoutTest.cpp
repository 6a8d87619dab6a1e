#include <gtest/gtest.h>

#include "print/layout/PaperSizeTable.h"
#include "print/layout/SheetLayout.h"

using namespace SheetLayout;

namespace {

SheetLayoutInput Input(float paperW, float paperH, const char* hGap = "30", const char* vGap = "30",
                       float cardW = 900, float cardH = 540) {
    SheetLayoutInput in;
    in.PaperWidth = paperW;
    in.PaperHeight = paperH;
    in.SheetCardWidth = cardW;
    in.SheetCardHeight = cardH;
    in.HorizontalGapText = QString::fromLatin1(hGap);
    in.VerticalGapText = QString::fromLatin1(vGap);
    return in;
}

}  // namespace

TEST(SheetLayout, CountsAndMarginsFollowPaperCardGapsAndOffsets) {
    struct Case {
        const char* name;
        SheetLayoutInput in;
        int16_t hGap, vGap, columns, rows;
        float left, top;
    };
    SheetLayoutInput calibrated = Input(2100, 2970);
    calibrated.CalibrationLeft = 25;
    calibrated.CalibrationTop = -10;
    SheetLayoutInput fixed = calibrated;
    fixed.UseFixedMargins = true;
    fixed.FixedLeftMargin = 100;
    fixed.FixedTopMargin = -20;
    const Case kCases[] = {
        {"A4", Input(2100, 2970), 30, 30, 2, 5, 135, 75},
        {"Letter, half to even", Input(2159, 2794), 30, 30, 2, 4, 164, 272},
        {"half up to even", Input(2161, 2794), 30, 30, 2, 4, 166, 272},
        {"gap 25 keeps two columns", Input(1900, 2970, "25"), 25, 30, 2, 5, 38, 75},
        {"gap 26 drops one", Input(1900, 2970, "26"), 26, 30, 1, 5, 500, 75},
        {"unknown paper", Input(0, 0), 30, 30, 0, 0, 15, 15},
        {"never negative", Input(0, 0, "0", "0", 10, 10), 0, 0, 0, 0, 0, 0},
        {"card wider than paper", Input(2100, 2970, "30", "30", 2080, 540), 30, 30, 0, 5, 1065, 75},
        {"gap text read as a number", Input(2100, 2970, "12.5mm", "x"), 12, 0, 2, 5, 144, 135},
        {"calibration shifts", calibrated, 30, 30, 2, 5, 110, 85},
        {"fixed margins ignore calibration", fixed, 30, 30, 2, 5, 100, -20},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const SheetLayoutResult r = ComputeSheetLayout(c.in);
        EXPECT_EQ(r.HorizontalGap, c.hGap);
        EXPECT_EQ(r.VerticalGap, c.vGap);
        EXPECT_EQ(r.SheetColumns, c.columns);
        EXPECT_EQ(r.SheetRows, c.rows);
        EXPECT_EQ(r.SheetLeftMargin, c.left);
        EXPECT_EQ(r.SheetTopMargin, c.top);
        EXPECT_FLOAT_EQ(r.PageWidth, c.in.PaperWidth * 5.67f);
        EXPECT_FLOAT_EQ(r.PageHeight, c.in.PaperHeight * 5.67f);
    }
}

TEST(SheetLayout, StepsThatCannotBeComputedKeepThePreviousValues) {
    const SheetLayoutResult before = ComputeSheetLayout(Input(2100, 2970));
    // a gap beyond 16 bits keeps the old gap; gap × cards beyond 16 bits keeps the old count
    const SheetLayoutResult big = ComputeSheetLayout(Input(2100, 2970, "40000", "20000"), before);
    EXPECT_EQ(big.HorizontalGap, 30);
    EXPECT_EQ(big.SheetColumns, 2);
    EXPECT_EQ(big.VerticalGap, 20000);
    EXPECT_EQ(big.SheetRows, 5);
    // a card of size 0 counts nothing new
    const SheetLayoutResult empty = ComputeSheetLayout(Input(2100, 2970, "30", "30", 0, 0), before);
    EXPECT_EQ(empty.SheetColumns, 2);
    EXPECT_EQ(empty.SheetRows, 5);
}

TEST(SheetLayout, InformationTextHasNineLinesEndingInLineFeedReturn) {
    SheetLayoutInput in = Input(2159, 2794);
    in.CalibrationTop = 25;
    const QString text = SheetInfoText(in, ComputeSheetLayout(in));
    EXPECT_EQ(text, QStringLiteral("[ 纸    高: 279.4mm ]\n\r"
                                   "[ 纸    宽: 215.9mm ]\n\r"
                                   "[ 每页分栏: 2 ]\n\r"
                                   "[ 每栏数量: 4 ]\n\r"
                                   "[ 名片数量: 8张/幅 ]\n\r"
                                   "[ 左校准值: 未校或归零]\n\r"
                                   "[ 上校准值: 2.50mm ]\n\r"
                                   "[ 左边界值: 16.40mm ]\n\r"
                                   "[ 上边界值: 24.70mm ]\n\r"));
    const SheetLayoutInput none = Input(0, 0);
    EXPECT_TRUE(SheetInfoText(none, ComputeSheetLayout(none)).startsWith(
        QStringLiteral("[ 纸    高: 0mm ]\n\r[ 纸    宽: 0mm ]\n\r[ 每页分栏: 0 ]\n\r[ 每栏数量: 0 ]\n\r[ 名片数量: 0张/幅 ]")));

    const std::pair<double, const char*> kMm[] = {{135, "13.50"}, {5, ".50"}, {-5, "-.50"}, {0, ".00"},
                                                  {123, "12.30"}, {-250, "-25.00"}};
    for (const auto& [v, text] : kMm) EXPECT_EQ(MillimetreText(v), QString::fromLatin1(text)) << v;
}

TEST(SheetLayout, CardsArePlacedRowByRowFromCardZero) {
    const SheetLayoutResult a4 = ComputeSheetLayout(Input(2100, 2970));
    const std::vector<CardPosition> cards = PlaceCards(a4, 5103, 3062);
    ASSERT_EQ(cards.size(), 10u);
    const float gap = float(30 * 5.67);
    for (size_t i = 0; i < cards.size(); ++i) {
        SCOPED_TRACE(i);
        const size_t row = i / 2, column = i % 2;
        EXPECT_FLOAT_EQ(cards[i].Left, 765 + column * (5103 + gap));
        EXPECT_FLOAT_EQ(cards[i].Top, 425 + row * (3062 + gap));
        EXPECT_EQ(cards[i].Width, 5103);
        EXPECT_EQ(cards[i].Height, 3062);
    }

    // card 0 alone: rounding of its margins to whole twips, half to even, and never at 0
    struct Edge { float margin; float twips; };
    const Edge kEdges[] = {{50, 284}, {150, 850}, {0, 1}, {-10, -57}, {135, 765}};
    for (const Edge& e : kEdges) {
        SCOPED_TRACE(e.margin);
        SheetLayoutResult none;
        none.SheetLeftMargin = e.margin;
        none.SheetTopMargin = e.margin;
        none.SheetColumns = 3;  // no rows: nothing but card 0
        const std::vector<CardPosition> only = PlaceCards(none, 100, 60);
        ASSERT_EQ(only.size(), 1u);
        EXPECT_EQ(only[0], (CardPosition{e.twips, e.twips, 100, 60}));
    }
}

TEST(SheetLayout, PaperFromTheTableFeedsTheLayout) {
    const auto p = PaperSizeTable::LookUpPaperSize(9, false);
    const SheetLayoutResult r = ComputeSheetLayout(Input(p.PaperWidth, p.PaperHeight));
    EXPECT_EQ(r.SheetColumns, 3);  // (2970 - 50 - 90) / 900
    EXPECT_EQ(r.SheetRows, 3);     // (2100 - 50 - 90) / 540
    EXPECT_EQ(PlaceCards(r, 5103, 3062).size(), 9u);
}
