#include <gtest/gtest.h>

#include <vector>

#include "PictureHelpers.h"
#include "imaging/effects-colour/SpecialColour.h"

using namespace SpecialColour;

namespace {

EffectOp SepiaOf(int16_t strength) { return Bound(Sepia, strength); }

struct Case { const char* name; EffectOp op; int32_t in, expect; };

constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Red = 0x0000FF, Green = 0x00FF00, Blue = 0xFF0000;

// A 3 x 3 picture of one colour, the whole picture selected: (0, 0) and (1, 1) are visited,
// the last column and row keep the colour.
void RunCases(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EffectRun run(3, 3, c.in);
        run.OnWhole(c.op);
        ExpectCentreChangedEdgesKept(run, c.in, c.expect);
    }
}

}  // namespace

TEST(SpecialColour, FirstFiveOnOnePixel) {
    RunCases({
        {"sepia 128 black", SepiaOf(128), 0, 0},
        {"sepia 128 white", SepiaOf(128), White, White},
        {"sepia 128 grey", SepiaOf(128), Rgb(128, 128, 128), Rgb(128, 64, 32)},
        {"sepia 128", SepiaOf(128), Rgb(100, 150, 200), Rgb(234, 183, 168)},
        {"sepia 128 red", SepiaOf(128), Red, 0},
        {"sepia 128 green", SepiaOf(128), Green, 0},
        {"sepia 128 blue", SepiaOf(128), Blue, 0},
        {"sepia 256 white", SepiaOf(256), White, Rgb(254, 253, 251)},
        {"sepia 256 grey", SepiaOf(256), Rgb(128, 128, 128), Rgb(64, 32, 8)},
        {"sepia 256", SepiaOf(256), Rgb(100, 150, 200), Rgb(117, 92, 42)},
        // red keeps 100: green 200 * 100 / 256, blue 100 * 78.125 / 256
        {"sepia 0 skips red", SepiaOf(0), Rgb(100, 150, 200), Rgb(100, 78, 31)},
        {"hard light black", HardLight, 0, 0},
        {"hard light white", HardLight, White, Rgb(0, 255, 255)},
        {"hard light grey", HardLight, Rgb(128, 128, 128), Rgb(0, 131, 137)},
        {"hard light green", HardLight, Green, White},
        {"hard light", HardLight, Rgb(200, 100, 50), Rgb(20, 7, 1)},
        {"hard light 2", HardLight, Rgb(100, 150, 200), Rgb(20, 255, 255)},
        {"yellow black", YellowTone, 0, 0},
        {"yellow white", YellowTone, White, Rgb(255, 255, 0)},
        {"yellow grey", YellowTone, Rgb(128, 128, 128), Rgb(131, 137, 0)},
        {"yellow", YellowTone, Rgb(200, 100, 50), Rgb(3, 55, 80)},
        {"yellow red overflows", YellowTone, Red, Red},
        {"yellow blue", YellowTone, Blue, 0},
        {"dark grey black", DarkGray, 0, 0},
        {"dark grey white", DarkGray, White, White},
        {"dark grey 128", DarkGray, Rgb(128, 128, 128), Rgb(128, 128, 128)},
        {"dark grey 100", DarkGray, Rgb(100, 100, 100), Rgb(60, 60, 60)},
        {"dark grey 200", DarkGray, Rgb(200, 200, 200), Rgb(241, 241, 241)},
        {"dark grey 212", DarkGray, Rgb(212, 212, 212), Rgb(173, 173, 173)},
        {"dark grey red", DarkGray, Red, Rgb(169, 169, 169)},
        {"dark grey", DarkGray, Rgb(200, 100, 50), Rgb(201, 201, 201)},
        {"dark grey 2", DarkGray, Rgb(100, 150, 200), Rgb(109, 109, 109)},
        {"dark grey green", DarkGray, Green, 0},
        {"dark grey blue", DarkGray, Blue, 0},
    });
}

TEST(SpecialColour, LastSevenOnOnePixel) {
    RunCases({
        {"dim black", DimLight, 0, Rgb(64, 0, 0)},
        {"dim white", DimLight, White, Rgb(191, 127, 127)},
        {"dim", DimLight, Rgb(100, 150, 200), Rgb(36, 28, 28)},
        {"dim from red alone", DimLight, Rgb(64, 0, 200), Rgb(0, 64, 64)},
        {"eclipse black", Eclipse, 0, Rgb(64, 64, 0)},
        {"eclipse white", Eclipse, White, Rgb(191, 191, 127)},
        {"eclipse", Eclipse, Rgb(100, 150, 200), Rgb(86, 86, 22)},
        {"purple white", PurpleRain, White, White},
        {"purple", PurpleRain, Rgb(100, 150, 200), Rgb(200, 255, 255)},
        {"purple halves", PurpleRain, Rgb(10, 5, 3), Rgb(10, 6, 12)},
        {"purple 127", PurpleRain, Rgb(127, 127, 127), Rgb(190, 190, 254)},
        {"ghost", Ghost, Rgb(100, 150, 200), Rgb(100, 175, 200)},
        {"ghost halves", Ghost, Rgb(10, 5, 3), Rgb(10, 12, 12)},
        {"ghost red", Ghost, Rgb(90, 0, 0), Rgb(90, 90, 90)},
        {"fantasy black", Fantasy, 0, Rgb(108, 145, 95)},
        {"fantasy green 0", Fantasy, Rgb(64, 0, 200), Rgb(108, 145, 95)},
        {"fantasy red", Fantasy, Rgb(90, 0, 0), Rgb(108, 145, 95)},
        {"fantasy white", Fantasy, White, Rgb(108, 69, 125)},
        {"fantasy", Fantasy, Rgb(100, 150, 200), Rgb(95, 74, 119)},
        {"flame", Flame, Rgb(200, 100, 50), Rgb(255, 100, 67)},
        {"flame red", Flame, Rgb(90, 0, 0), Rgb(120, 0, 30)},
        {"flame red equal to blue", Flame, Rgb(77, 200, 77), Rgb(77, 200, 77)},
        {"flame blue above red", Flame, Rgb(100, 150, 200), Rgb(100, 150, 200)},
        {"fog dark", Fog, Rgb(127, 127, 127), Rgb(254, 254, 254)},
        {"fog 128", Fog, Rgb(128, 128, 128), Rgb(64, 64, 64)},
        {"fog white", Fog, White, Rgb(128, 128, 128)},
        {"fog halves to even", Fog, Rgb(1, 3, 129), Rgb(0, 2, 64)},
    });
}

TEST(SpecialColour, PlanesKeepTheExactValues) {
    PixelPipeline P;
    P.SetPicture(FilledPicture(2, 2, White));
    P.SelectWholeImage();
    int16_t s = 128;
    Sepia(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, s);
    EXPECT_EQ(P.Red(0, 0), 508.0078125);
    EXPECT_NEAR(P.Green(0, 0), 506.023, 0.001);
    EXPECT_NEAR(P.Blue(0, 0), 1004.155, 0.001);
    EXPECT_EQ(s, 128);
    P.SetPicture(FilledPicture(2, 2, Red));
    DarkGray(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2);
    EXPECT_DOUBLE_EQ(P.Red(0, 0), 508.0 / 3);  // the grey, from bytes 254, 252 and 2
    EXPECT_EQ(P.Green(0, 0), 252);
    EXPECT_EQ(P.Blue(0, 0), 2);
    P.SetPicture(FilledPicture(2, 2, White));
    PurpleRain(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2);
    EXPECT_EQ(P.Red(0, 0), 382.5);
    EXPECT_EQ(P.Green(0, 0), 382.5);
    EXPECT_EQ(P.Blue(0, 0), 510);
    P.SetPicture(FilledPicture(2, 2, Rgb(90, 0, 0)));
    Fantasy(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2);
    EXPECT_NEAR(P.Red(0, 0), 108.388, 0.001);
    EXPECT_NEAR(P.Green(0, 0), 144.994, 0.001);
    EXPECT_NEAR(P.Blue(0, 0), 94.841, 0.001);
}

TEST(SpecialColour, NarrowSelectionsChangeNothing) {
    struct Narrow { int16_t x1, y1, x2, y2; std::vector<QString> progress; };
    const Narrow narrows[] = {{1, 0, 1, 3, {}}, {0, 1, 3, 1, {"00", "33", "67"}}};
    const EffectOp ops[] = {SepiaOf(128), HardLight, YellowTone, DarkGray, DimLight, Eclipse,
                      PurpleRain, Ghost, Fantasy, Flame, Fog};
    const int32_t g = Rgb(100, 150, 200);
    for (const auto& n : narrows)
        for (const auto& op : ops) {
            EffectRun run(4, 4, g);
            run.On(op, n.x1, n.y1, n.x2, n.y2);
            EXPECT_EQ(run.P.Picture, FilledPicture(4, 4, g));
            EXPECT_EQ(run.log.progress, n.progress);
            EXPECT_EQ(run.log.status, "完毕");
        }
}
