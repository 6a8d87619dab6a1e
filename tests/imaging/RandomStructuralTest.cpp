#include <gtest/gtest.h>

#include <vector>

#include "PictureHelpers.h"
#include "imaging/effects-colour/RandomStructural.h"
#include "platform/Runtime.h"

using namespace RandomStructural;

namespace {

EffectOp Eroded(int16_t amount) { return Bound(Erode, amount); }
EffectOp Weathered(int16_t level) { return Bound(Weathering, level); }
EffectOp Solid(float f) { return Bound(Solidify, f); }
EffectOp Diffused(int16_t amount) { return Bound(Diffuse, amount); }
EffectOp Smoke(int16_t amount) { return Bound(AddSmoke, amount); }
EffectOp Noise() { return AddNoise; }

int Whole(double v) { return int(Runtime::RoundHalfEven(v)); }
int Clamp(int v) { return v > 255 ? 255 : v; }

}  // namespace

// A 3 x 3 picture of one colour, the whole picture selected: (1, 1) is visited by every filter.
TEST(RandomStructural, FixedFormulasOnOnePixel) {
    struct Case { const char* name; EffectOp op; int32_t in, expect; };
    const int32_t white = Rgb(255, 255, 255);
    const Case cases[] = {
        {"erode 5", Eroded(5), Rgb(0, 255, 100), Rgb(40, 215, 76)},
        {"erode 5 of the mask", Eroded(5), Rgb(40, 40, 40), 0},
        {"erode 16", Eroded(16), Rgb(200, 0, 128), Rgb(72, 128, 0)},
        {"weathering 6", Weathered(6), Rgb(200, 255, 100), Rgb(233, 213, 117)},
        {"weathering 2 halves to even", Weathered(2), Rgb(5, 7, 0), Rgb(7, 3, 0)},
        {"weathering 10", Weathered(10), Rgb(100, 100, 100), Rgb(110, 110, 110)},
        {"weathering 1 is black", Weathered(1), Rgb(17, 99, 255), 0},
        {"weathering 0 fails", Weathered(0), Rgb(17, 99, 255), Rgb(17, 99, 255)},
        {"solidify 1.1 grey", Solid(1.1f), Rgb(100, 100, 100), Rgb(110, 121, 144)},
        {"solidify 1.1", Solid(1.1f), Rgb(100, 50, 20), Rgb(33, 3, 18)},
        {"solidify 1.1 single factor", Solid(1.1f), Rgb(15, 0, 0), Rgb(17, 18, 38)},
        {"solidify 1.5 grey", Solid(1.5f), Rgb(100, 100, 100), Rgb(150, 225, 255)},
        {"solidify 1.5 halves to even", Solid(1.5f), Rgb(100, 50, 20), Rgb(45, 22, 71)},
        {"solidify 1.5", Solid(1.5f), Rgb(15, 0, 0), Rgb(22, 34, 84)},
        {"solidify black", Solid(1.5f), 0, 0},
        {"solidify white", Solid(1.1f), white, white},
        {"solidify red", Solid(1.5f), Rgb(255, 0, 0), white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EffectRun run(3, 3, c.in);
        run.OnWhole(c.op);
        EXPECT_EQ(run.P.GetPixel(1, 1), c.expect);
        EXPECT_EQ(run.P.GetPixel(2, 2), c.in);
        EXPECT_EQ(run.P.GetPixel(2, 0), c.in);
        EXPECT_EQ(run.log.status, "完毕");
    }
}

TEST(RandomStructural, EffectAmountKeepsTheMaskOrLevel) {
    PixelPipeline P;
    P.SetPicture(FilledPicture(2, 2, 0));
    P.SelectWholeImage();
    int16_t n = 5;
    Erode(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, n);
    EXPECT_EQ(P.EffectAmount, 40);
    EXPECT_EQ(n, 5);
    n = 7;
    Weathering(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, n);
    EXPECT_EQ(P.EffectAmount, 7);
    n = 45;
    AddSmoke(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, n);
    EXPECT_EQ(P.EffectAmount, 45);
}

// The random filters with a seeded generator: the expected pixels replay the same draws in the
// filter's order (columns left to right, rows top to bottom; rows outside for smoke).
TEST(RandomStructural, DiffuseOnePerPixelInColumnOrder) {
    for (int grey : {0, 100, 254}) {
        SCOPED_TRACE(grey);
        PixelPipeline P;
        P.SetPicture(FilledPicture(4, 3, Rgb(grey, grey, grey)));
        P.SelectWholeImage();
        Runtime::Rnd::Seed(4242);
        Diffused(1)(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2);
        const float after = Runtime::Rnd::Next();
        Runtime::Rnd::Seed(4242);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y) {
                const int r = Whole(Runtime::Rnd::Next() * 10.0f - 2.0f);
                ASSERT_GE(r, -2);
                ASSERT_LE(r, 8);
                const int v = Clamp(std::abs(grey + r));
                EXPECT_EQ(P.GetPixel(x, y), Rgb(v, v, v)) << x << "," << y;
            }
        EXPECT_EQ(Runtime::Rnd::Next(), after);  // six draws, no more
        for (int y = 0; y < 3; ++y) EXPECT_EQ(P.GetPixel(3, y), Rgb(grey, grey, grey));
        for (int x = 0; x < 4; ++x) EXPECT_EQ(P.GetPixel(x, 2), Rgb(grey, grey, grey));
    }
}

TEST(RandomStructural, SmokeOnePerRow) {
    const int32_t g = Rgb(100, 100, 100);
    PixelPipeline P;
    P.SetPicture(FilledPicture(4, 4, g));
    P.SelectWholeImage();
    Runtime::Rnd::Seed(77);
    Smoke(375)(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2);
    Runtime::Rnd::Seed(77);
    for (int y = 0; y < 3; ++y) {
        const int r = Whole(Runtime::Rnd::Next() * 375.0f - 2.0f);
        const int v = Clamp(100 + r);
        for (int x = 0; x < 3; ++x) EXPECT_EQ(P.GetPixel(x, y), Rgb(v, v, v)) << x << "," << y;
        EXPECT_EQ(P.GetPixel(3, y), g);
    }
    for (int x = 0; x < 4; ++x) EXPECT_EQ(P.GetPixel(x, 3), g);
}

TEST(RandomStructural, NoiseOnePerChannelNeverBrightens) {
    const int32_t c = Rgb(200, 1, 0);
    PixelPipeline P;
    P.SetPicture(FilledPicture(4, 4, c));
    P.SelectWholeImage();
    Runtime::Rnd::Seed(9);
    Noise()(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2);
    Runtime::Rnd::Seed(9);
    for (int x = 1; x < 3; ++x)
        for (int y = 1; y < 3; ++y) {
            int v[3];
            const int in[3] = {200, 1, 0};
            for (int k = 0; k < 3; ++k) {
                const double u = Runtime::Rnd::Next();
                const double kept = (u * in[k] + in[k]) / 2;
                EXPECT_EQ(P.Channel(k, x, y), kept);  // stored with its fraction
                v[k] = Whole(kept);
                EXPECT_LE(v[k], in[k]);
                EXPECT_GE(v[k], Whole(in[k] / 2.0));
            }
            EXPECT_EQ(P.GetPixel(x, y), Rgb(v[0], v[1], v[2])) << x << "," << y;
        }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(P.GetPixel(0, i), c);
        EXPECT_EQ(P.GetPixel(i, 0), c);
        EXPECT_EQ(P.GetPixel(3, i), c);
        EXPECT_EQ(P.GetPixel(i, 3), c);
    }
}

TEST(RandomStructural, NarrowSelectionsAndProgress) {
    struct Case { const char* name; EffectOp op; int16_t x1, y1, x2, y2; bool changes; std::vector<QString> progress; };
    const Case cases[] = {
        {"diffuse one column", Diffused(16), 1, 0, 1, 3, false, {}},
        {"erode one row", Eroded(5), 0, 1, 4, 1, false, {"00", "25", "50", "75"}},
        {"weathering", Weathered(1), 0, 0, 4, 3, true, {"00", "25", "50", "75"}},
        {"smoke one column", Smoke(15), 2, 0, 2, 3, false, {"00", "33", "67"}},
        {"smoke", Smoke(15), 0, 0, 4, 3, true, {"00", "33", "67"}},
        {"noise two wide", Noise(), 0, 0, 1, 3, false, {}},
        {"noise two high", Noise(), 0, 0, 4, 1, false, {"25", "50", "75"}},
        {"solidify", Solid(1.5f), 0, 0, 4, 3, true, {"25", "50", "75"}},
    };
    const int32_t g = Rgb(120, 60, 30);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EffectRun run(5, 4, g);
        run.On(c.op, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(run.P.Picture != FilledPicture(5, 4, g), c.changes);
        EXPECT_EQ(run.log.progress, c.progress);
        EXPECT_EQ(run.log.status, "完毕");
    }
}

TEST(RandomStructural, SmokeDrawsForRowsWithoutColumns) {
    PixelPipeline P;
    P.SetPicture(FilledPicture(3, 4, 0));
    int16_t x1 = 1, y1 = 0, x2 = 1, y2 = 3, amount = 30;
    Runtime::Rnd::Seed(5);
    AddSmoke(P, x1, y1, x2, y2, amount);
    const float after = Runtime::Rnd::Next();
    Runtime::Rnd::Seed(5);
    for (int i = 0; i < 3; ++i) Runtime::Rnd::Next();
    EXPECT_EQ(Runtime::Rnd::Next(), after);
}
