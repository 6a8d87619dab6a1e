#include <gtest/gtest.h>

#include "GeometryHelpers.h"
#include "imaging/effects-geometry/LinePatterns.h"
#include "imaging/effects-geometry/Stripes.h"

TEST(Stripes, BlindsKeepOneRowOfEachStripeAndDarkenTheOthersInARamp) {
    for (int16_t reverse : {int16_t(0), int16_t(-1)}) {
        SCOPED_TRACE(reverse);
        EffectRun run(6, 12, Rgb(200, 200, 200));
        int16_t stripe = 4;
        run.On([&](PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
            Stripes::HorizontalBlinds(P, x1, y1, x2, y2, stripe, reverse);
        }, 1, 2, 4, 9);
        EXPECT_EQ(run.P.EffectAmount, 4);
        // rows 2..9 of columns 1..4: stripes start at rows 2 and 6
        const int kept = reverse ? 3 : 0;  // the unchanged row within each stripe
        for (int y = 2; y <= 9; ++y) {
            const int k = (y - 2) % 4;
            const int expect = reverse ? 200 * (k + 1) / 4 : 200 * (4 - k) / 4;
            EXPECT_EQ(R(run.P, 1, y), expect) << y;
            EXPECT_EQ(R(run.P, 4, y), expect) << y;
            if (k == kept) {
                EXPECT_EQ(R(run.P, 2, y), 200);
            }
        }
        EXPECT_EQ(R(run.P, 0, 5), 200);  // outside the selection
        EXPECT_EQ(R(run.P, 5, 5), 200);
        EXPECT_EQ(R(run.P, 2, 10), 200);
    }
}

TEST(Stripes, VerticalBlindsAndZigzagsRunAcross) {
    EffectRun run(10, 2, Rgb(100, 100, 100));
    run.OnWhole([](PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
        int16_t stripe = 4;
        Stripes::VerticalBlindsZigzag(P, x1, y1, x2, y2, stripe);
    });
    // the ramp climbs 0, 2, 4 and back 2 over each 4 columns
    const int expect[] = {100, 50, 0, 50, 100, 50, 0, 50, 100, 50};
    for (int x = 0; x < 10; ++x) EXPECT_EQ(R(run.P, x, 1), expect[x]) << x;
    EXPECT_DOUBLE_EQ(Stripes::BlindFactor(5, 1, false), 1.0);
    EXPECT_DOUBLE_EQ(Stripes::ZigzagFactor(3, 0), 1.0);  // no stripe height: nothing darkens
}

TEST(Stripes, LinesBlendEveryDistanceThRowOrColumnOfTheSelection) {
    EffectRun run(8, 8, Rgb(100, 100, 100));
    int16_t distance = 3;
    float t = 5;
    int32_t colour = Rgb(200, 0, 100);
    run.On([&](PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
        Stripes::VerticalLines(P, x1, y1, x2, y2, distance, t, colour);
    }, 1, 0, 7, 7);
    EXPECT_FLOAT_EQ(t, 0.5f);
    for (int x = 0; x < 8; ++x) {
        const bool line = x >= 1 && (x - 1) % 3 == 0;
        EXPECT_EQ(run.P.GetPixel(x, 4), line ? Rgb(150, 50, 100) : Rgb(100, 100, 100)) << x;
    }
}

TEST(LinePatterns, BlackPatternsLeaveThePictureUnchanged) {
    for (int code = 14; code <= 19; ++code) {
        SCOPED_TRACE(code);
        EffectRun run(30, 20, Rgb(10, 120, 230));
        run.P.SelectWholeImage();
        const QImage before = run.P.Picture.copy();
        FakePanel panel;  // every swatch black
        panel.values[{"HScroll4", code - 4}] = 3;
        panel.values[{"HScroll5", code - 12}] = 10;
        FindGeometryPanelEffect(code)->run(run.P, panel.Controls());
        EXPECT_EQ(run.P.Picture, before);
        EXPECT_EQ(run.log.status, QStringLiteral("完毕"));
    }
}

TEST(LinePatterns, PatternsDrawTheirLinesInTheColour) {
    using Covers = bool (*)(int x, int y);
    struct Case {
        int code;
        Covers covers;  // on the 9 x 7 picture, for the distance 3
    };
    const Case cases[] = {
        {14, [](int x, int y) { return x % 3 == 0 || y % 3 == 0; }},
        {15, [](int x, int y) {
             const int in = std::min(std::min(x, y), std::min(8 - x, 6 - y));
             return in % 3 == 0;
         }},
        {17, [](int x, int y) { return (x - y + 9) % 3 == 0; }},
        {18, [](int x, int y) { return (x + y) % 3 == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EffectRun run(9, 7, Rgb(0, 0, 0));
        run.P.SelX1 = 0;
        run.P.SelY1 = 0;
        run.P.SelX2 = 9;  // a dragged selection reaching W and H, as code 14 takes it
        run.P.SelY2 = 7;
        FakePanel panel;
        panel.values[{"HScroll4", c.code - 4}] = 3;
        panel.values[{"HScroll5", c.code - 12}] = 10;
        panel.colours[{"Label9", c.code - 12}] = Rgb(255, 0, 0);
        FindGeometryPanelEffect(c.code)->run(run.P, panel.Controls());
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x)
                EXPECT_EQ(R(run.P, x, y), c.covers(x, y) ? 255 : 0) << x << "," << y;
    }
}

TEST(LinePatterns, CirclesAreRingsRoundTheCentre) {
    EffectRun run(21, 21, Rgb(0, 0, 0));
    FakePanel panel;
    panel.values[{"HScroll4", 12}] = 4;
    panel.values[{"HScroll5", 4}] = 10;
    panel.colours[{"Label9", 4}] = Rgb(0, 255, 0);
    FindGeometryPanelEffect(16)->run(run.P, panel.Controls());
    // centre (10.5, 10.5), pixel centres at x + 0.5: rings 0 and 4 lit, 2 not
    EXPECT_EQ(G(run.P, 10, 10), 255);
    EXPECT_EQ(G(run.P, 6, 10), 255);
    EXPECT_EQ(G(run.P, 8, 10), 0);
    EXPECT_EQ(G(run.P, 14, 10), 255);
}

TEST(LinePatterns, StraightWavesAreLinesEveryDistanceRows) {
    // amplitude 0: the waves lie on their base lines
    EffectRun run(5, 9, Rgb(0, 0, 0));
    int16_t x1 = 0, y1 = 0, x2 = 5, y2 = 9, wave = 5, amplitude = 0, distance = 4, shape = 0;
    float t = 10;
    int32_t colour = Rgb(0, 0, 250);
    LinePatterns::HorizontalWaves(run.P, x1, y1, x2, y2, t, wave, amplitude, colour, distance, shape);
    EXPECT_FLOAT_EQ(t, 1.0f);
    for (int y = 0; y < 9; ++y) EXPECT_EQ(B(run.P, 2, y), y % 4 == 0 ? 250 : 0) << y;
    EXPECT_EQ(run.log.status, QStringLiteral("完毕"));
}

TEST(LinePatterns, WaveLinesFollowTheirShapeAndStayJoined) {
    struct Case {
        int16_t shape;
        int sign;  // which way the bend goes from the base line
    };
    for (const Case c : {Case{0, 0}, Case{1, -1}, Case{2, 1}}) {
        SCOPED_TRACE(c.shape);
        EffectRun run(90, 60, Rgb(0, 0, 0));
        int16_t x1 = 0, y1 = 0, x2 = 90, y2 = 60, wave = 4, amplitude = 10, distance = 200,
                shape = c.shape;
        float t = 10;
        int32_t colour = Rgb(255, 255, 255);
        LinePatterns::HorizontalWaves(run.P, x1, y1, x2, y2, t, wave, amplitude, colour, distance, shape);
        // one line from row 0 (the distance is beyond the picture): every column is hit, and
        // joined, so its lit rows form one run next to the neighbour's
        for (int x = 0; x < 90; ++x) {
            const double off = LinePatterns::WaveOffset(x, 4, 10, c.shape);
            if (c.sign == -1) {
                EXPECT_LE(off, 0.0);
            }
            if (c.sign == 1) {
                EXPECT_GE(off, 0.0);
            }
            const int y = int(std::nearbyint(off));
            if (y >= 0) {
                EXPECT_EQ(R(run.P, x, y), 255) << x;
            }
        }
        if (c.shape == 2) {
            // the trough's bottom at 45 degrees x 4 = column 0 lies 10 below the base line,
            // and the steep side joins it to the feet at column 22 or 23
            EXPECT_EQ(R(run.P, 0, 10), 255);
            for (int y = 0; y <= 10; ++y) {
                bool lit = false;
                for (int x = 0; x < 30; ++x) lit = lit || R(run.P, x, y) == 255;
                EXPECT_TRUE(lit) << y;
            }
        }
    }
}
