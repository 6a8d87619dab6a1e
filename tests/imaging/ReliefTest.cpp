#include <gtest/gtest.h>

#include <vector>

#include "PictureHelpers.h"
#include "imaging/effects-colour/Relief.h"

namespace {

using Filter = void (*)(PixelPipeline&, int16_t&, int16_t&, int16_t&, int16_t&);

int32_t Grey(int v) { return Rgb(v, v, v); }

QImage GreyRow(const std::vector<int>& values) {
    // Two rows, so that row 0 lies inside the filters' rows y1..y2-1.
    QImage img(int(values.size()), 2, QImage::Format_RGB32);
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < 2; ++y) img.setPixel(x, y, qRgb(values[x], values[x], values[x]));
    return img;
}

void RunFilter(Filter f, PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    f(P, x1, y1, x2, y2);
}

}  // namespace

TEST(Relief, PixelAgainstItsNeighbour) {
    // (0, 0) is (200, 20, 0), its lower-right neighbour (20, 200, 255); only (0, 0) is visited.
    struct Case { const char* name; Filter f; int32_t expect; };
    const Case cases[] = {
        {"emboss", Relief::Emboss, Rgb(255, 52, 127)},
        {"engrave", Relief::Engrave, Rgb(52, 255, 255)},
        {"suppress red", Relief::EmbossSuppressRed, Rgb(200, 20, 0)},
        {"suppress green", Relief::EmbossSuppressGreen, Rgb(255, 52, 127)},
        {"suppress blue", Relief::EmbossSuppressBlue, Rgb(255, 52, 127)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PixelPipeline P;
        P.SetPicture(MakePicture(2, 2, {Rgb(200, 20, 0), Grey(9), Grey(9), Rgb(20, 200, 255)}));
        RunFilter(c.f, P, 0, 0, 1, 1);
        EXPECT_EQ(P.GetPixel(0, 0), c.expect);
        EXPECT_EQ(P.GetPixel(1, 0), Grey(9));
        EXPECT_EQ(P.GetPixel(1, 1), Rgb(20, 200, 255));
    }
}

TEST(Relief, FlatPictureKeepsTheLastColumnAndRow) {
    struct Case { const char* name; Filter f; int32_t colour; int32_t expect; };
    const Case cases[] = {
        {"emboss", Relief::Emboss, Rgb(50, 60, 70), Grey(128)},
        {"engrave", Relief::Engrave, Rgb(50, 60, 70), Rgb(128, 148, 128)},
        {"suppress red, tested 127", Relief::EmbossSuppressRed, Rgb(127, 200, 200), Grey(128)},
        {"suppress red, tested 128", Relief::EmbossSuppressRed, Rgb(128, 0, 0), Rgb(128, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PixelPipeline P;
        P.SetPicture(FilledPicture(4, 3, c.colour));
        P.SelectWholeImage();
        c.f(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 3; ++y)
                EXPECT_EQ(P.GetPixel(x, y), (x == 3 || y == 2) ? c.colour : c.expect) << x << "," << y;
    }
}

TEST(Relief, NeonFeedsEachResultToTheNextColumn) {
    struct Case { const char* name; std::vector<int> row; int16_t x1, x2; std::vector<int> expect; };
    const std::vector<int> white(10, 255), grey(10, 100);
    const Case cases[] = {
        {"white 0..7", white, 0, 7, {255, 32, 191, 32, 191, 32, 191, 255, 255, 255}},
        {"white 2..7", white, 2, 7, {255, 255, 32, 191, 32, 191, 32, 255, 255, 255}},
        {"grey 0..7", grey, 0, 7, {100, 32, 36, 32, 36, 32, 36, 100, 100, 100}},
        {"grey whole row reads the spare column", grey, 0, 9,
         {100, 32, 36, 32, 36, 32, 36, 32, 64, 100}},
        {"white whole row", white, 0, 9, {255, 32, 191, 32, 191, 32, 191, 32, 64, 255}},
        {"ramp", {0, 25, 50, 75, 100, 125, 150, 175, 200, 225}, 0, 7,
         {0, 68, 25, 93, 50, 118, 75, 175, 200, 225}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PixelPipeline P;
        P.SetPicture(GreyRow(c.row));
        RunFilter(Relief::Neon, P, c.x1, 0, c.x2, 1);
        for (int x = 0; x < 10; ++x) EXPECT_EQ(P.GetPixel(x, 0), Grey(c.expect[x])) << x;
    }
}

TEST(Relief, NeonValuesBeyond16BitsAreNotDrawn) {
    PixelPipeline P;
    P.SetPicture(GreyRow(std::vector<int>(1100, 0)));
    RunFilter(Relief::Neon, P, 0, 0, 1097, 1);
    EXPECT_EQ(P.GetPixel(7, 0), Grey(224));
    EXPECT_EQ(P.GetPixel(8, 0), Grey(255));
    EXPECT_EQ(P.GetPixel(1023, 0), Grey(255));
    EXPECT_EQ(P.GetPixel(1024, 0), 0);
    EXPECT_EQ(P.Red(1024, 0), 32768);
}

TEST(Relief, ThinSelectionsChangeNothing) {
    for (Filter f : {Relief::Emboss, Relief::Engrave, Relief::Neon}) {
        PixelPipeline P;
        const QImage start = MakePicture(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        P.SetPicture(start);
        int reports = 0;
        P.hooks.ShowProgress = [&](const QString&) { ++reports; };
        RunFilter(f, P, 0, 1, 2, 1);  // two columns, no row
        EXPECT_EQ(P.Picture, start);
        EXPECT_EQ(reports, 3 + 2);  // the reader's columns, then one per visited column
    }
}
