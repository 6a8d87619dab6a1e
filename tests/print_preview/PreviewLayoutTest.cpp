#include <gtest/gtest.h>

#include "print/preview/PreviewLayout.h"

using namespace PreviewLayout;

namespace {

struct LayoutCase {
    const char* what;
    float pageWidth, pageHeight;
    bool sidePanel;
    int16_t pageLeft, pageTop;
    bool vbar, hbar;
};

}  // namespace

// A window of 22500 × 15000 twips (1500 × 1000 pixels): the viewport is 19575 × 14430 with the
// side panel shown, 22500 × 14430 without it.
TEST(PreviewLayout, PageAgainstViewportGivesItsPlaceAndTheBarsThatShow) {
    const LayoutCase cases[] = {
        {"A4 portrait: centred across, too tall", 11907, 16840, true, 3579, 100, true, false},
        {"small page: centred both ways", 6000, 4000, true, 6532, 4960, false, false},
        {"fits with less than 510 to spare", 19275, 14100, true, 100, 100, false, false},
        {"wider than the viewport", 21000, 9000, true, 100, 2460, false, true},
        {"the same without the side panel fits", 21000, 9000, false, 495, 2460, false, false},
        {"larger both ways", 30000, 20000, true, 100, 100, true, true},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        LayoutInput in;
        in.WindowWidth = 22500;
        in.WindowHeight = 15000;
        in.PageWidth = c.pageWidth;
        in.PageHeight = c.pageHeight;
        in.SidePanelVisible = c.sidePanel;
        const LayoutResult r = ComputeLayout(in);
        EXPECT_EQ(r.ViewportWidth, c.sidePanel ? 19575 : 22500);
        EXPECT_EQ(r.ViewportHeight, 14430);
        EXPECT_EQ(r.PageLeft, c.pageLeft);
        EXPECT_EQ(r.PageTop, c.pageTop);
        EXPECT_EQ(r.VBar.Visible, c.vbar);
        EXPECT_EQ(r.HBar.Visible, c.hbar);
        EXPECT_EQ(r.VBar.Value, r.VBar.Min);
        EXPECT_EQ(r.HBar.Value, r.HBar.Min);
    }
}

TEST(PreviewLayout, BarsRunFromTheirMinimumTowardANegativeMaximumAndUseThePresentThickness) {
    LayoutInput in;
    in.WindowWidth = 22500;
    in.WindowHeight = 15000;
    in.PageWidth = 30000;
    in.PageHeight = 20000;
    // the first layout measures with the bars' design thickness
    LayoutResult r = ComputeLayout(in);
    EXPECT_EQ(r.VBar.Min, 100);
    EXPECT_EQ(r.VBar.Max, 14430 - 20000 - 170 - 195);
    EXPECT_EQ(r.HBar.Max, 19575 - 30000 - 170 - 255);
    EXPECT_EQ((BarPlace{19575 - 135 - 150, 0, 255, 14430 - 50 - 195, 100, r.VBar.Max, 100, true}), r.VBar);
    EXPECT_EQ(r.HBar.Top, 14430 - 195 - 50);
    EXPECT_EQ(r.HBar.Width, 19575 - 115 - 255);
    // later ones with the thickness the first gave them
    in.HBarHeight = r.HBar.Height;
    in.VBarWidth = r.VBar.Width;
    r = ComputeLayout(in, r);
    EXPECT_EQ(r.VBar.Max, 14430 - 20000 - 170 - 255);
    EXPECT_EQ(r.VBar.Left, 19575 - 255 - 150);
}

TEST(PreviewLayout, ArrowsStepATwentiethOfMaxToTheEndAndBackExactly) {
    const int16_t min = 100, max = -5985;
    int16_t v = min;
    std::vector<int16_t> down;
    for (int i = 0; i < 40 && v != max; ++i) down.push_back(v = StepBar(min, max, v, true));
    EXPECT_EQ(v, max);
    EXPECT_EQ(down.front(), 100 - 299);  // -5985 / 20 = -299.25
    EXPECT_EQ(down.size(), 21u);
    EXPECT_EQ(StepBar(min, max, max, true), max);
    for (int i = 0; i < 40 && v != min; ++i) v = StepBar(min, max, v, false);
    EXPECT_EQ(v, min);
    EXPECT_EQ(StepBar(min, max, min, false), min);
}
