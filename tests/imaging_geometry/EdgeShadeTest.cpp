#include <gtest/gtest.h>

#include "GeometryHelpers.h"
#include "imaging/effects-geometry/EdgeShade.h"

namespace {

using Shade = void (*)(PixelPipeline&, int16_t&, int16_t&, int16_t&, int16_t&);
enum class Side { Left, Right, Top, Bottom };

// Brightness (red) of the pixel `d` steps in from the side, along the middle line.
int At(const PixelPipeline& P, Side s, int d) {
    const int W = P.Width(), H = P.Height();
    switch (s) {
    case Side::Left: return R(P, d, H / 2);
    case Side::Right: return R(P, W - 1 - d, H / 2);
    case Side::Top: return R(P, W / 2, d);
    default: return R(P, W / 2, H - 1 - d);
    }
}

}  // namespace

TEST(EdgeShade, EachShadeIsBlackAtItsEdgeAndUnchangedFromTheRampsInnerEnd) {
    struct Case {
        const char* name;
        Shade run;
        Side side;
        int divisor;
    };
    using namespace EdgeShade;
    const Case cases[] = {
        {"LeftQuarter", ShadeLeftQuarter, Side::Left, 4},
        {"LeftHalf", ShadeLeftHalf, Side::Left, 2},
        {"LeftFull", ShadeLeftFull, Side::Left, 1},
        {"RightQuarter", ShadeRightQuarter, Side::Right, 4},
        {"RightHalf", ShadeRightHalf, Side::Right, 2},
        {"RightFull", ShadeRightFull, Side::Right, 1},
        {"TopQuarter", ShadeTopQuarter, Side::Top, 4},
        {"TopHalf", ShadeTopHalf, Side::Top, 2},
        {"TopFull", ShadeTopFull, Side::Top, 1},
        {"BottomQuarter", ShadeBottomQuarter, Side::Bottom, 4},
        {"BottomHalf", ShadeBottomHalf, Side::Bottom, 2},
        {"BottomFull", ShadeBottomFull, Side::Bottom, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EffectRun run(48, 40, Rgb(200, 100, 50));
        PixelPipeline& P = run.P;
        P.BeginEffect();
        int16_t x1 = 0, y1 = 0, x2 = 48, y2 = 40;
        c.run(P, x1, y1, x2, y2);
        const bool across = c.side == Side::Left || c.side == Side::Right;
        const int size = across ? 48 : 40;
        const int length = size / c.divisor;
        // black at the edge, over the whole edge line
        EXPECT_EQ(At(P, c.side, 0), 0);
        EXPECT_EQ(across ? P.GetPixel(c.side == Side::Left ? 0 : 47, 0)
                         : P.GetPixel(0, c.side == Side::Top ? 0 : 39),
                  0);
        // brightening without a step back towards the inner end
        for (int d = 1; d < size; ++d) EXPECT_GE(At(P, c.side, d), At(P, c.side, d - 1)) << d;
        // unchanged from the inner end on; a full ramp ends just short of unchanged
        for (int d = length; d < size; ++d) EXPECT_EQ(P.GetPixel(across ? (c.side == Side::Left ? d : 47 - d) : 5, across ? 5 : (c.side == Side::Top ? d : 39 - d)), Rgb(200, 100, 50)) << d;
        EXPECT_GE(At(P, c.side, length - 1), 190);
        // the other channels follow the same factor
        EXPECT_NEAR(G(P, across ? (c.side == Side::Left ? length / 2 : 47 - length / 2) : 24,
                      across ? 20 : (c.side == Side::Top ? length / 2 : 39 - length / 2)) * 2.0,
                    At(P, c.side, length / 2), 2.0);
        EXPECT_EQ(run.log.status, QStringLiteral("完毕"));
        EXPECT_EQ(x2, 48);
    }
}

TEST(EdgeShade, AllFourEdgesReadThePictureAgainBeforeTopAndBottom) {
    EffectRun run(40, 40, Rgb(200, 200, 200));
    const GeometryMenuItem* item = FindGeometryMenuItem("mnuEdge", 0);
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->caption, "弯曲四周边缘");
    item->run(run.P);
    const double f = EdgeShade::RampFactor(5, 10);
    // (5, 20) is darkened by the left pass only; (5, 5) by left and then top from the result
    EXPECT_NEAR(R(run.P, 5, 20), 200 * f, 0.5);
    EXPECT_NEAR(R(run.P, 5, 5), int(200 * f + 0.5) * f, 0.5);
    EXPECT_EQ(R(run.P, 20, 0), 0);
    EXPECT_EQ(R(run.P, 39, 20), 0);
    EXPECT_EQ(R(run.P, 20, 20), 200);
}

TEST(EdgeShade, LeftAndRightShareOneReadingAndIgnoreTheSelection) {
    EffectRun run(41, 3, Rgb(100, 100, 100));  // odd width: the halves do not meet
    run.P.SelX1 = 30;
    FindGeometryMenuItem("mnuPEdge", 17)->run(run.P);  // 左右 2
    EXPECT_EQ(R(run.P, 0, 1), 0);
    EXPECT_EQ(R(run.P, 40, 1), 0);
    EXPECT_EQ(R(run.P, 20, 1), 100);
    EXPECT_EQ(R(run.P, 19, 1), R(run.P, 21, 1));
}
