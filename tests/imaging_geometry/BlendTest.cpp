#include <gtest/gtest.h>

#include "GeometryHelpers.h"
#include "imaging/effects-geometry/Blend.h"

TEST(Blend, PictureAtTransparencyOneAndTen) {
    struct Case {
        float t;
        int32_t expect;
        float after;
    };
    // 100 * (1 - 0.1) + 0.1 * 200 and so on, for a grey picture and a file of (200, 0, 50)
    for (const Case& c : {Case{1, Rgb(110, 90, 95), 0.1f}, Case{10, Rgb(200, 0, 50), 1.0f}}) {
        SCOPED_TRACE(c.t);
        EffectRun run(8, 6, Rgb(100, 100, 100));
        float t = c.t;
        int16_t stretch = -1;
        Blend::BlendPicture(run.P, FilledPicture(2, 3, Rgb(200, 0, 50)), t, stretch);
        EXPECT_FLOAT_EQ(t, c.after);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) EXPECT_EQ(run.P.GetPixel(x, y), c.expect) << x << "," << y;
        EXPECT_EQ(run.log.status, QStringLiteral("完毕"));
    }
}

TEST(Blend, OwnSizeIsCentredAndBlackCoversNothing) {
    EffectRun run(6, 4, Rgb(100, 100, 100));
    float t = 10;
    int16_t stretch = 0;
    // a 2 x 2 file, its top right pixel black
    const QImage file = MakePicture(2, 2, {Rgb(250, 0, 0), 0, Rgb(250, 0, 0), Rgb(250, 0, 0)});
    Blend::BlendPicture(run.P, file, t, stretch);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool covered = x >= 2 && x <= 3 && y >= 1 && y <= 2 && !(x == 3 && y == 1);
            EXPECT_EQ(run.P.GetPixel(x, y), covered ? Rgb(250, 0, 0) : Rgb(100, 100, 100)) << x << "," << y;
        }
}

TEST(Blend, PatternTilesFromTheCorner) {
    EffectRun run(5, 3, Rgb(0, 0, 0));
    float t = 10;
    const QImage tile = MakePicture(2, 1, {Rgb(255, 0, 0), Rgb(0, 0, 255)});
    Blend::BlendPattern(run.P, tile, t);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(run.P.GetPixel(x, y), x % 2 ? Rgb(0, 0, 255) : Rgb(255, 0, 0)) << x << "," << y;
    EXPECT_FLOAT_EQ(t, 1.0f);
    // at transparency 1 a tenth of the tile shows
    EffectRun faint(4, 1, Rgb(100, 100, 100));
    float t1 = 1;
    Blend::BlendPattern(faint.P, FilledPicture(1, 1, Rgb(200, 200, 200)), t1);
    EXPECT_EQ(faint.P.GetPixel(3, 0), Rgb(110, 110, 110));
}

TEST(Blend, WithoutAFileThePictureStaysAndTheEffectStillEnds) {
    EffectRun run(4, 4, Rgb(30, 60, 90));
    bool busy = true;
    run.P.hooks.SetBusy = [&](bool b) { busy = b; };
    float t = 10;
    int16_t stretch = -1;
    Blend::BlendPicture(run.P, QImage(), t, stretch);
    Blend::BlendPattern(run.P, QImage(), t);
    EXPECT_EQ(run.P.GetPixel(2, 2), Rgb(30, 60, 90));
    EXPECT_FALSE(busy);
    EXPECT_EQ(run.log.status, QStringLiteral("完毕"));
}
