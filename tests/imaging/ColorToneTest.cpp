#include <gtest/gtest.h>

#include <vector>

#include "PictureHelpers.h"
#include "imaging/effects-colour/ColorTone.h"

using ColorTone::ApplyColorTone;

// A 3 x 3 picture of one colour, the whole picture selected: (0, 0) is visited, the last
// column and row are not.
TEST(ColorTone, EachModeOnOnePixel) {
    struct Case { const char* name; ToneMode mode; int32_t in, expect; };
    const int32_t white = Rgb(255, 255, 255);
    const Case cases[] = {
        {"strong blue of blue", ToneMode::StrongBlue, Rgb(0, 0, 200), 0},
        {"strong blue of grey", ToneMode::StrongBlue, Rgb(100, 100, 100), Rgb(100, 100, 255)},
        {"soft green halves to even", ToneMode::SoftGreen, Rgb(100, 201, 50), Rgb(150, 150, 50)},
        {"soft green", ToneMode::SoftGreen, Rgb(100, 203, 50), Rgb(152, 152, 50)},
        {"soft purple", ToneMode::SoftPurple, Rgb(100, 201, 50), Rgb(75, 201, 75)},
        {"soft red", ToneMode::SoftRed, Rgb(100, 201, 50), Rgb(100, 126, 126)},
        {"strong red of red", ToneMode::StrongRed, Rgb(100, 0, 0), 0},
        {"strong red", ToneMode::StrongRed, Rgb(100, 2, 0), Rgb(157, 1, 1)},
        {"strong green", ToneMode::StrongGreen, Rgb(0, 100, 2), Rgb(1, 157, 1)},
        {"stripes below 0 keeps", ToneMode::Stripes, Rgb(10, 10, 10), Rgb(10, 10, 10)},
        {"stripes", ToneMode::Stripes, Rgb(90, 90, 90), Rgb(80, 80, 80)},
        {"pop black", ToneMode::Pop, 0, Rgb(2, 3, 1)},
        {"pop white", ToneMode::Pop, white, white},
        {"pop", ToneMode::Pop, Rgb(12, 24, 0), Rgb(32, 36, 28)},
        {"pop t 1.5 made 2", ToneMode::Pop, Rgb(0, 18, 0), Rgb(24, 27, 21)},
        {"pop t 2.5 made 2", ToneMode::Pop, Rgb(0, 30, 0), Rgb(36, 39, 33)},
        {"strong yellow", ToneMode::StrongYellow, Rgb(1, 2, 3), Rgb(1, 1, 2)},
        {"soft yellow", ToneMode::SoftYellow, Rgb(100, 60, 10), Rgb(50, 50, 30)},
        {"soft yellow halves", ToneMode::SoftYellow, Rgb(5, 3, 0), Rgb(2, 2, 2)},
        {"soft orange", ToneMode::SoftOrange, Rgb(200, 60, 10), Rgb(200, 100, 30)},
        {"oil black", ToneMode::OilPaint, 0, 0},
        {"oil", ToneMode::OilPaint, Rgb(1, 1, 1), Rgb(55, 55, 55)},
        {"oil white", ToneMode::OilPaint, white, white},
        {"no such mode", ToneMode(12), Rgb(1, 2, 3), Rgb(1, 2, 3)},
        {"negative mode", ToneMode(-1), Rgb(1, 2, 3), Rgb(1, 2, 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EffectRun run(3, 3, c.in);
        run.OnWhole(Bound(ApplyColorTone, c.mode));
        ExpectCentreChangedEdgesKept(run, c.in, c.expect);
    }
}

TEST(ColorTone, StripesKeepsItsValuesWhenTheWriteFails) {
    PixelPipeline P;
    P.SetPicture(FilledPicture(2, 2, Rgb(10, 90, 10)));
    P.SelectWholeImage();
    ToneMode mode = ToneMode::Stripes;
    ApplyColorTone(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, mode);
    EXPECT_EQ(P.GetPixel(0, 0), Rgb(10, 90, 10));
    EXPECT_NEAR(P.Red(0, 0), -5.44, 0.01);
    EXPECT_NEAR(P.Green(0, 0), 80.46, 0.01);
}

TEST(ColorTone, NarrowSelectionsReportByRow) {
    struct Case { const char* name; int16_t x1, y1, x2, y2; std::vector<QString> progress; };
    const Case cases[] = {
        {"one pixel high", 0, 1, 3, 1, {}},
        {"one pixel wide", 1, 0, 1, 3, {"00", "33", "67"}},
    };
    const int32_t g = Rgb(100, 201, 50);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EffectRun run(4, 4, g);
        run.On(Bound(ApplyColorTone, ToneMode::SoftGreen), c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(run.P.Picture, FilledPicture(4, 4, g));
        EXPECT_EQ(run.log.progress, c.progress);
        EXPECT_EQ(run.log.status, "完毕");
    }
}
