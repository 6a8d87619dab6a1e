#include <gtest/gtest.h>

#include <QPainter>

#include "GeometryHelpers.h"
#include "imaging/effects-geometry/Deform.h"
#include "platform/Runtime.h"

namespace {

// A picture in four colours: top left red, top right blue, bottom left green, bottom right
// yellow, split at column sx and row sy.
QImage Quarters(int w, int h, int sx, int sy) {
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, sx, sy, QColor(255, 0, 0));
    p.fillRect(sx, 0, w - sx, sy, QColor(0, 0, 255));
    p.fillRect(0, sy, sx, h - sy, QColor(0, 255, 0));
    p.fillRect(sx, sy, w - sx, h - sy, QColor(255, 255, 0));
    return img;
}

const int32_t Red = Rgb(255, 0, 0), Blue = Rgb(0, 0, 255), Green = Rgb(0, 255, 0),
              Yellow = Rgb(255, 255, 0);

// Column x of row y holds red x * 5.
QImage Ramp(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 5, y * 5, 0));
    return img;
}

}  // namespace

TEST(Deform, EchoCopySizesAndPositions) {
    struct Case {
        int count, decrease, dx, dy;
        bool grow;
        std::vector<QRect> expect;
    };
    // 200 x 100: w and h start at 199 and 99 and shrink before the first copy; halves to even
    const Case cases[] = {
        {3, 10, 0, 0, false, {QRect(10, 6, 179, 89), QRect(20, 10, 161, 80), QRect(28, 14, 145, 72)}},
        {2, 10, 5, -3, false, {QRect(16, 2, 179, 89), QRect(24, 7, 161, 80)}},
        {2, 10, 5, -3, true, {QRect(16, 2, 179, 89), QRect(30, 4, 161, 80)}},
        {1, 49, 0, 0, false, {QRect(50, 25, 101, 50)}},
        {0, 10, 0, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " " << c.decrease << " " << c.dx << " " << c.grow);
        EXPECT_EQ(Deform::EchoCopies(200, 100, c.count, c.decrease, c.dx, c.dy, c.grow), c.expect);
    }
}

TEST(Deform, EchoPaintsTheReducedCopiesOverThePicture) {
    EffectRun run(100, 60, 0);
    run.P.SetPicture(Quarters(100, 60, 50, 30));
    int16_t count = 1, decrease = 50, dx = 40, dy = 0;
    Deform::Echo(run.P, count, decrease, dx, dy);
    // the copy is 50 x 30 at (65, 15), cut at the right edge
    EXPECT_EQ(Deform::EchoCopies(100, 60, 1, 50, 40, 0).front(), QRect(65, 15, 50, 30));
    EXPECT_EQ(run.P.GetPixel(70, 20), Red);     // the copy's top left quarter
    EXPECT_EQ(run.P.GetPixel(70, 40), Green);
    EXPECT_EQ(run.P.GetPixel(95, 20), Blue);    // its top right
    EXPECT_EQ(run.P.GetPixel(60, 20), Blue);    // left of the copy: the picture as it was
    EXPECT_EQ(run.P.GetPixel(70, 50), Yellow);  // below it
    EXPECT_EQ(run.P.GetPixel(10, 10), Red);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(run.log.status, QStringLiteral("完毕"));
}

TEST(Deform, WallTilesOfTwoByThreeCells) {
    // 101 x 62 into 2 x 3 cells of 50 x 20: one column and two rows are left over
    EffectRun run(101, 62, 0);
    run.P.SetPicture(Quarters(101, 62, 50, 31));
    int16_t across = 2, down = 3;
    Deform::WallTiles(run.P, across, down);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(testing::Message() << i << "," << j);
            const int x = 50 * i, y = 20 * j;
            EXPECT_EQ(run.P.GetPixel(x, y), Red);  // each cell starts with the picture's corner
            EXPECT_EQ(run.P.GetPixel(x + 49, y), Blue);
            EXPECT_EQ(run.P.GetPixel(x, y + 19), Green);
            EXPECT_EQ(run.P.GetPixel(x + 49, y + 19), Yellow);
        }
    EXPECT_EQ(run.P.GetPixel(100, 5), Blue);  // beyond the last cell: as before
    EXPECT_EQ(run.P.GetPixel(5, 60), Green);
    EXPECT_EQ(run.P.GetPixel(5, 61), Green);
    EXPECT_EQ(run.log.status, QStringLiteral("完毕"));
}

TEST(Deform, TwistShiftsEachRowByItsCosine) {
    for (int16_t shape : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(shape);
        EffectRun run(40, 30, 0);
        run.P.SetPicture(Ramp(40, 30));
        int16_t amplitude = 4;
        float wave = 100;  // 10 degrees a row
        Deform::TwistHorizontal(run.P, amplitude, wave, shape);
        EXPECT_FLOAT_EQ(wave, 10.0f);
        for (int y = 0; y < 30; ++y) {
            const double c = std::cos(y * 10.0 / 180.0 * 3.14);
            const int s = int(std::nearbyint(4 * (shape ? std::abs(c) : c)));
            EXPECT_EQ(s, Deform::TwistShift(y, 4, 10.0f, shape));
            for (int x = 0; x < 40; ++x)
                EXPECT_EQ(R(run.P, x, y), std::clamp(x - s, 0, 39) * 5) << x << "," << y;
        }
    }
    // a few rows by hand: 4 cos(0) = 4, rows 9 and 27 near 0, row 18 at -4
    EXPECT_EQ(Deform::TwistShift(0, 4, 10.0f, 0), 4);
    EXPECT_EQ(Deform::TwistShift(9, 4, 10.0f, 0), 0);
    EXPECT_EQ(Deform::TwistShift(18, 4, 10.0f, 0), -4);
    EXPECT_EQ(Deform::TwistShift(18, 4, 10.0f, 1), 4);
}

TEST(Deform, TwistVerticalMovesColumnsDown) {
    EffectRun run(20, 30, 0);
    run.P.SetPicture(Ramp(20, 30));
    int16_t amplitude = 3, shape = 0;
    float wave = 200;
    Deform::TwistVertical(run.P, amplitude, wave, shape);
    for (int x = 0; x < 20; ++x) {
        const int s = Deform::TwistShift(x, 3, 20.0f, 0);
        for (int y = 0; y < 30; ++y) EXPECT_EQ(G(run.P, x, y), std::clamp(y - s, 0, 29) * 5);
    }
}

TEST(Deform, MosaicBlocksTakeTheirCentreColour) {
    EffectRun run(10, 7, 0);
    run.P.SetPicture(Ramp(10, 7));
    int16_t block = 4;
    run.On([&](PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
        Deform::Mosaic(P, x1, y1, x2, y2, block);
    }, 1, 1, 9, 6);
    // blocks from (1, 1): columns 1-4, 5-8, 9; rows 1-4, 5-6; centres of the parts inside
    const int cx[] = {0, 2, 2, 2, 2, 6, 6, 6, 6, 9};
    const int cy[] = {0, 2, 2, 2, 2, 5, 5};
    for (int y = 1; y < 7; ++y)
        for (int x = 1; x < 10; ++x) {
            EXPECT_EQ(R(run.P, x, y), cx[x] * 5) << x << "," << y;
            EXPECT_EQ(G(run.P, x, y), cy[y] * 5) << x << "," << y;
        }
    EXPECT_EQ(run.P.GetPixel(0, 3), Rgb(0, 15, 0));  // outside the selection
}

TEST(Deform, SpeckledBlocksAreEvenInsideWithBevelledEdges) {
    Runtime::Rnd::Seed(7);
    EffectRun run(24, 24, Rgb(120, 120, 120));
    int16_t block = 8;
    run.OnWhole([&](PixelPipeline& P, int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2) {
        Deform::MosaicSpeckled(P, x1, y1, x2, y2, block);
    });
    bool differ = false;
    for (int by = 0; by < 24; by += 8)
        for (int bx = 0; bx < 24; bx += 8) {
            const int inner = R(run.P, bx + 3, by + 3);
            EXPECT_NEAR(inner, 120, 24);
            for (int y = by + 1; y < by + 7; ++y)
                for (int x = bx + 1; x < bx + 7; ++x) EXPECT_EQ(R(run.P, x, y), inner);
            EXPECT_GT(R(run.P, bx, by + 3), inner);      // lit left edge
            EXPECT_GT(R(run.P, bx + 3, by), inner);      // lit top edge
            EXPECT_LT(R(run.P, bx + 7, by + 3), inner);  // shaded right edge
            EXPECT_LT(R(run.P, bx + 3, by + 7), inner);  // shaded bottom edge
            differ = differ || inner != R(run.P, 3, 3);
        }
    EXPECT_TRUE(differ);  // the blocks do not all share one brightness
}
