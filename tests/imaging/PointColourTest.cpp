#include <gtest/gtest.h>

#include <functional>

#include "PictureHelpers.h"
#include "imaging/effects-colour/PointColour.h"

using namespace PointColour;

namespace {

using Op = std::function<void(PixelPipeline&, int16_t&, int16_t&, int16_t&, int16_t&)>;

Op Remove(ColorChannel c) {
    return [c](PixelPipeline& P, int16_t& a, int16_t& b, int16_t& x, int16_t& y) mutable {
        RemoveChannel(P, a, b, x, y, c);
    };
}
Op Scale(float r, float g, float b) {
    return [=](PixelPipeline& P, int16_t& a, int16_t& t, int16_t& x, int16_t& y) mutable {
        ScaleChannels(P, a, t, x, y, r, g, b);
    };
}
Op Swap(SwapOrder o) {
    return [o](PixelPipeline& P, int16_t& a, int16_t& b, int16_t& x, int16_t& y) mutable {
        SwapChannels(P, a, b, x, y, o);
    };
}
Op Invert() { return [](PixelPipeline& P, int16_t& a, int16_t& b, int16_t& x, int16_t& y) { InvertColors(P, a, b, x, y); }; }
Op InvertOne(ColorChannel c) {
    return [c](PixelPipeline& P, int16_t& a, int16_t& b, int16_t& x, int16_t& y) mutable {
        InvertChannel(P, a, b, x, y, c);
    };
}
Op Grey() { return [](PixelPipeline& P, int16_t& a, int16_t& b, int16_t& x, int16_t& y) { Grayscale(P, a, b, x, y); }; }
Op Contrast(float amount) {
    return [amount](PixelPipeline& P, int16_t& a, int16_t& b, int16_t& x, int16_t& y) mutable {
        AdjustContrast(P, a, b, x, y, amount);
    };
}
Op BW(int16_t threshold) {
    return [threshold](PixelPipeline& P, int16_t& a, int16_t& b, int16_t& x, int16_t& y) mutable {
        BlackWhite(P, a, b, x, y, threshold);
    };
}

struct Case { const char* name; Op op; int32_t in; int32_t expect; };

}  // namespace

// Each case paints a 3 x 3 picture in one colour, runs the routine on the whole picture and
// looks at the centre pixel (the only one that the black-and-white threshold visits).
TEST(PointColour, EachRoutineOnOnePixel) {
    const int32_t white = Rgb(255, 255, 255);
    const Case cases[] = {
        {"remove red from white", Remove(ColorChannel::Red), white, Rgb(0, 255, 255)},
        {"remove red from red", Remove(ColorChannel::Red), Rgb(255, 0, 0), 0},
        {"remove green", Remove(ColorChannel::Green), Rgb(1, 2, 3), Rgb(1, 0, 3)},
        {"remove blue", Remove(ColorChannel::Blue), Rgb(1, 2, 3), Rgb(1, 2, 0)},
        {"scale 0", Scale(0, 0, 0), Rgb(1, 128, 254), Rgb(1, 128, 254)},
        {"scale -100", Scale(-100, -100, -100), Rgb(1, 128, 254), 0},
        {"scale 100", Scale(100, 0, 0), Rgb(200, 7, 7), Rgb(255, 7, 7)},
        {"scale 50 halves to even", Scale(50, 50, 50), Rgb(1, 3, 7), Rgb(2, 4, 10)},
        {"scale 50 of 15", Scale(50, 0, 0), Rgb(15, 0, 0), Rgb(22, 0, 0)},
        {"scale 10, factor above 1.1", Scale(10, 0, 0), Rgb(15, 0, 0), Rgb(17, 0, 0)},
        {"scale -50", Scale(-50, 0, 0), Rgb(5, 0, 0), Rgb(2, 0, 0)},
        {"swap BGR", Swap(SwapOrder::BGR), Rgb(1, 2, 3), Rgb(3, 2, 1)},
        {"swap BRG", Swap(SwapOrder::BRG), Rgb(1, 2, 3), Rgb(3, 1, 2)},
        {"swap GBR", Swap(SwapOrder::GBR), Rgb(1, 2, 3), Rgb(2, 3, 1)},
        {"swap GRB", Swap(SwapOrder::GRB), Rgb(1, 2, 3), Rgb(2, 1, 3)},
        {"swap RBG", Swap(SwapOrder::RBG), Rgb(1, 2, 3), Rgb(1, 3, 2)},
        {"invert green", Invert(), Rgb(0, 255, 0), Rgb(255, 0, 255)},
        {"invert", Invert(), Rgb(10, 20, 30), Rgb(245, 235, 225)},
        {"invert red only", InvertOne(ColorChannel::Red), Rgb(10, 20, 30), Rgb(245, 20, 30)},
        {"invert blue only", InvertOne(ColorChannel::Blue), Rgb(10, 20, 30), Rgb(10, 20, 225)},
        {"grey white", Grey(), white, white},
        {"grey red", Grey(), Rgb(255, 0, 0), Rgb(76, 76, 76)},
        {"grey green", Grey(), Rgb(0, 255, 0), Rgb(150, 150, 150)},
        {"grey blue", Grey(), Rgb(0, 0, 255), Rgb(28, 28, 28)},
        {"grey middle", Grey(), Rgb(128, 128, 128), Rgb(128, 128, 128)},
        {"contrast", Contrast(20), Rgb(128, 127, 250), Rgb(148, 107, 255)},
        {"contrast below 0 keeps", Contrast(20), Rgb(200, 10, 200), Rgb(200, 10, 200)},
        {"contrast", Contrast(20), Rgb(200, 30, 200), Rgb(220, 10, 220)},
        {"bw 200 black", BW(200), Rgb(199, 199, 199), 0},
        {"bw 200 white", BW(200), Rgb(200, 0, 0), white},
        {"bw 100 black", BW(100), Rgb(99, 99, 99), 0},
        {"bw 100 white", BW(100), Rgb(100, 99, 99), white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PixelPipeline P;
        P.SetPicture(FilledPicture(3, 3, c.in));
        P.SelectWholeImage();
        QString lastStatus;
        P.hooks.SetStatus = [&](const QString& s) { lastStatus = s; };
        c.op(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2);
        EXPECT_EQ(P.GetPixel(1, 1), c.expect);
        EXPECT_EQ(lastStatus, "完毕");
        EXPECT_EQ(P.SelX2, 2);  // the selection is not changed
    }
}

TEST(PointColour, ScaleChannelsLeavesTheFactorsInTheCallersVariables) {
    PixelPipeline P;
    P.SetPicture(FilledPicture(2, 2, 0));
    P.SelectWholeImage();
    float r = 20, g = 0, b = -100;
    ScaleChannels(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, r, g, b);
    EXPECT_EQ(r, 1.2f);
    EXPECT_EQ(g, 1.0f);
    EXPECT_EQ(b, 0.0f);
}

TEST(PointColour, AppliedTwiceRestores) {
    const Op ops[] = {Swap(SwapOrder::BGR), Swap(SwapOrder::GRB), Swap(SwapOrder::RBG), Invert(),
                      InvertOne(ColorChannel::Green)};
    for (const auto& op : ops) {
        PixelPipeline P;
        const QImage start = MakePicture(2, 2, {Rgb(1, 2, 3), Rgb(40, 50, 60), Rgb(255, 0, 9), 0});
        P.SetPicture(start);
        P.SelectWholeImage();
        op(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2);
        op(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2);
        EXPECT_EQ(P.Picture, start);
    }
    PixelPipeline P;
    const QImage start = MakePicture(2, 1, {Rgb(1, 2, 3), Rgb(40, 50, 60)});
    P.SetPicture(start);
    P.SelectWholeImage();
    Swap(SwapOrder::BRG)(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2);
    Swap(SwapOrder::GBR)(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2);
    EXPECT_EQ(P.Picture, start);
}

TEST(PointColour, SelectionEdges) {
    const int32_t c = Rgb(150, 150, 150);
    {   // a part of the picture: the rest is untouched, a one-column selection draws no progress
        PixelPipeline P;
        P.SetPicture(FilledPicture(4, 2, c));
        int effectProgress = 0;
        P.hooks.ShowProgress = [&](const QString&) { ++effectProgress; };
        int16_t x1 = 1, y1 = 0, x2 = 1, y2 = 1;
        Invert()(P, x1, y1, x2, y2);
        EXPECT_EQ(P.GetPixel(1, 0), Rgb(105, 105, 105));
        EXPECT_EQ(P.GetPixel(1, 1), Rgb(105, 105, 105));
        EXPECT_EQ(P.GetPixel(0, 0), c);
        EXPECT_EQ(P.GetPixel(2, 1), c);
        EXPECT_EQ(effectProgress, 4);  // the colour reader's four columns only
    }
    {   // a dragged selection reaching W and H writes its results into the spare planes
        PixelPipeline P;
        P.SetPicture(FilledPicture(3, 2, c));
        int16_t x1 = 0, y1 = 0, x2 = 3, y2 = 2;
        Contrast(20)(P, x1, y1, x2, y2);
        EXPECT_EQ(P.GetPixel(2, 1), Rgb(170, 170, 170));
        EXPECT_EQ(P.Red(3, 0), -20);
        EXPECT_EQ(P.Blue(0, 2), -20);
        Grey()(P, x1, y1, x2, y2);
        EXPECT_EQ(P.Red(3, 2), 0);
    }
    {   // a selection beyond the planes skips the pixels there
        PixelPipeline P;
        P.SetPicture(FilledPicture(2, 2, c));
        int16_t x1 = 0, y1 = 0, x2 = 5, y2 = 5;
        Grey()(P, x1, y1, x2, y2);
        EXPECT_EQ(P.GetPixel(1, 1), c);
    }
    {   // black and white keeps the selection's outer frame, and needs a selection 3 wide
        PixelPipeline P;
        P.SetPicture(FilledPicture(4, 4, c));
        P.SelectWholeImage();
        BW(200)(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y)
                EXPECT_EQ(P.GetPixel(x, y), (x == 0 || y == 0 || x == 3 || y == 3) ? c : 0);
        PixelPipeline Q;
        Q.SetPicture(FilledPicture(2, 2, c));
        Q.SelectWholeImage();
        BW(200)(Q, Q.SelX1, Q.SelY1, Q.SelX2, Q.SelY2);
        EXPECT_EQ(Q.Picture, FilledPicture(2, 2, c));
    }
}
