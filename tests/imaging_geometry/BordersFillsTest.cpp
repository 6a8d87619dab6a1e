#include <gtest/gtest.h>

#include "GeometryHelpers.h"
#include "imaging/effects-geometry/BordersFills.h"

TEST(BordersFills, SquareBorderCoversItsWidthAndKeepsTheInside) {
    EffectRun run(10, 8, Rgb(0, 0, 0));
    int16_t width = 2, shrink = 0;
    float t = 10;
    int32_t colour = Rgb(0, 200, 0);
    BordersFills::SquareBorder(run.P, width, t, colour, shrink);
    EXPECT_FLOAT_EQ(t, 1.0f);
    for (int x = 0; x < 10; ++x) {
        const bool band = x < 2 || x > 7;
        EXPECT_EQ(G(run.P, x, 4), band ? 200 : 0) << x;
    }
    EXPECT_EQ(G(run.P, 5, 1), 200);
    EXPECT_EQ(G(run.P, 5, 2), 0);
    EXPECT_EQ(run.log.status, QStringLiteral("完毕"));
}

TEST(BordersFills, BlackIsDrawnAsNearBlackSoItStillCovers) {
    EffectRun run(6, 6, Rgb(200, 200, 200));
    int16_t width = 1, shrink = 0;
    float t = 10;
    int32_t colour = 0;
    BordersFills::SquareBorder(run.P, width, t, colour, shrink);
    EXPECT_EQ(colour, 65793);  // the caller's variable
    EXPECT_EQ(run.P.GetPixel(0, 3), 65793);
    EXPECT_EQ(run.P.GetPixel(3, 3), Rgb(200, 200, 200));
    int32_t start = 0, end = Rgb(9, 9, 9);
    float t2 = 10;
    BordersFills::SolidFill(run.P, t2, start);
    EXPECT_EQ(start, 65793);
    EXPECT_EQ(run.P.GetPixel(3, 3), 65793);
    BordersFills::LaceFill(run.P, t2, start, end);  // t2 is already 1: a tenth of it now
    EXPECT_FLOAT_EQ(t2, 0.1f);
}

TEST(BordersFills, ShrinkPaintsThePictureReducedInsideTheBorder) {
    EffectRun run(40, 40, Rgb(250, 0, 0));
    int16_t width = 10, shrink = -1;
    float t = 10;
    int32_t colour = Rgb(0, 0, 250);
    BordersFills::SquareBorder(run.P, width, t, colour, shrink);
    EXPECT_EQ(run.P.GetPixel(5, 20), Rgb(0, 0, 250));
    EXPECT_EQ(run.P.GetPixel(10, 10), Rgb(250, 0, 0));
    EXPECT_EQ(run.P.GetPixel(29, 29), Rgb(250, 0, 0));
    EXPECT_EQ(run.P.GetPixel(30, 20), Rgb(0, 0, 250));
}

TEST(BordersFills, GradientBordersStepAcrossTheBand) {
    const int32_t black = Rgb(1, 1, 1), white = Rgb(201, 201, 201);
    for (bool symmetric : {false, true}) {
        SCOPED_TRACE(symmetric);
        EffectRun run(30, 30, Rgb(0, 0, 0));
        int16_t width = 5, shrink = 0;
        float t = 10;
        int32_t start = black, end = white;
        (symmetric ? BordersFills::SymmetricGradientBorder : BordersFills::GradientBorder)(
            run.P, width, t, start, end, shrink);
        // rings 0..4 from the edge, at the row through the middle
        const int plain[] = {1, 51, 101, 151, 201};
        const int sym[] = {1, 101, 201, 101, 1};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(R(run.P, i, 15), (symmetric ? sym : plain)[i]) << i;
        EXPECT_EQ(R(run.P, 5, 15), 0);
    }
}

TEST(BordersFills, OvalRingsGrowInwardsFromTheInscribedEllipse) {
    const int W = 60, H = 30;
    EXPECT_EQ(BordersFills::OvalRing(0, 0, W, H), 0);  // corner
    EXPECT_EQ(BordersFills::OvalRing(59, 29, W, H), 0);
    EXPECT_EQ(BordersFills::OvalRing(0, 15, W, H), 0);  // on the ellipse at the ends
    EXPECT_EQ(BordersFills::OvalRing(30, 0, W, H), 0);
    EXPECT_EQ(BordersFills::OvalRing(29, 15, W, H), 14);  // centre: min(a, b) - 1
    // one ring a pixel along the shorter axis
    for (int y = 0; y < 15; ++y) EXPECT_EQ(BordersFills::OvalRing(29, y, W, H), y) << y;

    EffectRun run(W, H, Rgb(0, 0, 0));
    int16_t width = 3;
    float t = 10;
    int32_t colour = Rgb(0, 90, 0);
    BordersFills::RoundBorder(run.P, width, t, colour);
    EXPECT_EQ(G(run.P, 0, 0), 90);
    EXPECT_EQ(G(run.P, 29, 2), 90);
    EXPECT_EQ(G(run.P, 29, 3), 0);
    EXPECT_EQ(G(run.P, 29, 15), 0);
}

TEST(BordersFills, FillsRunFromStartToEnd) {
    const int32_t start = Rgb(10, 0, 0), end = Rgb(210, 0, 0);
    struct Case {
        const char* name;
        void (*run)(PixelPipeline&, float&, int32_t&, int32_t&);
        int x, y;
        int expect;
    };
    auto gradient = [](PixelPipeline& P, float& t, int32_t& s, int32_t& e) {
        int16_t vertical = 0;
        BordersFills::GradientFill(P, t, s, e, vertical);
    };
    auto vertical = [](PixelPipeline& P, float& t, int32_t& s, int32_t& e) {
        int16_t v = 1;
        BordersFills::GradientFill(P, t, s, e, v);
    };
    auto symmetric = [](PixelPipeline& P, float& t, int32_t& s, int32_t& e) {
        int16_t v = 0;
        BordersFills::SymmetricGradientFill(P, t, s, e, v);
    };
    // a 21 x 11 picture: columns 0..20, rows 0..10, centre (10, 5)
    const Case cases[] = {
        {"gradient left", gradient, 0, 3, 10},
        {"gradient right", gradient, 20, 3, 210},
        {"gradient middle", gradient, 10, 3, 110},
        {"vertical bottom", vertical, 3, 10, 210},
        {"symmetric ends", symmetric, 20, 3, 10},
        {"symmetric middle", symmetric, 10, 3, 210},
        {"lace edge", BordersFills::LaceFill, 7, 0, 10},
        {"lace middle", BordersFills::LaceFill, 10, 5, 210},
        {"symmetric lace middle", BordersFills::SymmetricLaceFill, 10, 5, 10},
        {"symmetric lace half way", BordersFills::SymmetricLaceFill, 10, 2, 170},
        {"circle centre", BordersFills::CircularFill, 10, 5, 10},
        {"circle corner", BordersFills::CircularFill, 0, 0, 210},
        {"symmetric circle corner", BordersFills::SymmetricCircularFill, 20, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EffectRun run(21, 11, Rgb(0, 0, 0));
        float t = 10;
        int32_t s = start, e = end;
        c.run(run.P, t, s, e);
        EXPECT_EQ(R(run.P, c.x, c.y), c.expect);
    }
}
