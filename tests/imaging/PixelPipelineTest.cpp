#include <gtest/gtest.h>

#include <QStringList>
#include <limits>
#include <optional>
#include <set>
#include <string>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include "PictureHelpers.h"
#include "imaging/effects-colour/BlurSharpen.h"
#include "imaging/effects-colour/PointColour.h"
#include "imaging/effects-colour/RandomStructural.h"
#include "imaging/effects-colour/SpecialColour.h"
#include "imaging/pipeline/EffectCode.h"

namespace {

struct Recorder {
    QStringList status, progress;
    int clears = 0, refreshes = 0;
    bool busy = false;
    void attach(PixelPipeline& p) {
        p.hooks.SetStatus = [this](const QString& s) { status << s; };
        p.hooks.ShowProgress = [this](const QString& s) { progress << s; };
        p.hooks.ClearProgress = [this] { ++clears; };
        p.hooks.RefreshPicture = [this] { ++refreshes; };
        p.hooks.SetBusy = [this](bool b) { busy = b; };
    }
};

}  // namespace

TEST(PixelPipeline, BeginEffectFillsThePlanesAndLeavesTheSpareColumnAndRow) {
    PixelPipeline p;
    p.SetPicture(MakePicture(3, 2, {Rgb(1, 2, 3), Rgb(10, 20, 30), Rgb(255, 0, 128),
                                    Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(7, 8, 9)}));
    Recorder rec;
    rec.attach(p);
    p.BeginEffect();
    EXPECT_EQ(p.Red(1, 0), 10);
    EXPECT_EQ(p.Green(1, 0), 20);
    EXPECT_EQ(p.Blue(1, 0), 30);
    EXPECT_EQ(p.Blue(2, 0), 128);
    EXPECT_EQ(p.Red(2, 1), 7);
    EXPECT_TRUE(p.Has(3, 2));
    EXPECT_FALSE(p.Has(4, 0));
    EXPECT_FALSE(p.Has(0, 3));
    EXPECT_FALSE(p.Has(-1, 0));
    EXPECT_EQ(p.Red(3, 0), 0);
    EXPECT_EQ(p.Blue(0, 2), 0);
    EXPECT_EQ(rec.status, (QStringList{"正在读取颜色...", "正在生成图像..."}));
    EXPECT_EQ(rec.progress, (QStringList{"00", "50", "100"}));
    EXPECT_TRUE(rec.busy);
    p.EndEffect();
    EXPECT_EQ(rec.status.last(), "完毕");
    EXPECT_FALSE(rec.busy);
    EXPECT_EQ(rec.refreshes, 1);
}

TEST(PixelPipeline, EmptyPictureStillPassesTheStatusTexts) {
    PixelPipeline p;
    p.SetPicture(QImage());
    Recorder rec;
    rec.attach(p);
    p.BeginEffect();
    p.EndEffect();
    EXPECT_EQ(rec.status, (QStringList{"正在读取颜色...", "正在生成图像...", "完毕"}));
    EXPECT_TRUE(rec.progress.isEmpty());
}

TEST(PixelPipeline, ReadingOutsideTheBitmapGivesTheInvalidColour) {
    PixelPipeline p;
    p.SetPicture(FilledPicture(2, 2, Rgb(5, 6, 7)));
    p.ReadColors(0, 0, 2, 2);  // column and row 2 lie outside the bitmap, inside the planes
    EXPECT_EQ(p.Red(2, 0), -1);
    EXPECT_EQ(p.Green(2, 0), -1);
    EXPECT_EQ(p.Blue(2, 0), 255);
    EXPECT_EQ(p.LastPixel, -1);
    EXPECT_EQ(p.Red(1, 1), 5);
}

TEST(PixelPipeline, PixelWriteRule) {
    struct Case { double v; int expect; };  // expect -1: the pixel keeps its colour
    const Case cases[] = {{255.5, 255}, {300.7, 255}, {254.5, 254}, {1.5, 2}, {2.5, 2},
                          {-0.4, 0},    {-0.5, 0},    {-0.6, -1},   {40000, -1}, {-40000, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        PixelPipeline p;
        p.SetPicture(FilledPicture(1, 1, Rgb(9, 9, 9)));
        p.PixelX = 0;
        p.PixelY = 0;
        const bool wrote = p.WritePixel(c.v, 100, c.v);
        EXPECT_EQ(wrote, c.expect >= 0);
        EXPECT_EQ(p.GetPixel(0, 0), c.expect >= 0 ? Rgb(c.expect, 100, c.expect) : Rgb(9, 9, 9));
    }
    PixelPipeline p;
    p.SetPicture(FilledPicture(1, 1, 0));
    p.PixelX = 1;  // beyond the bitmap: ignored
    p.WritePixel(1, 2, 3);
    EXPECT_EQ(p.GetPixel(0, 0), 0);
    EXPECT_EQ(p.GetPixel(1, 0), -1);
}

TEST(PixelPipeline, ProgressReport) {
    struct Case { int16_t done, total; QString expect; };
    const Case cases[] = {{0, 2, "00"}, {37, 500, "07"}, {3, 40, "08"}, {2, 3, "67"},
                          {5, 5, "100"}, {0, 0, ""}, {3, 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.done);
        PixelPipeline p;
        Recorder rec;
        rec.attach(p);
        p.ReportEffectProgress(c.done, c.total);
        EXPECT_EQ(rec.progress.join(""), c.expect);
    }
}

TEST(PixelPipeline, SelectWholeImage) {
    PixelPipeline p;
    p.SetPicture(FilledPicture(4, 2, 0));
    p.SelectWholeImage();
    EXPECT_EQ(p.SelX1, 0);
    EXPECT_EQ(p.SelY1, 0);
    EXPECT_EQ(p.SelX2, 3);
    EXPECT_EQ(p.SelY2, 1);
}

TEST(PixelPipeline, BlendMask) {
    struct Case { float t; int16_t x2, y2; int32_t mask; int32_t expectInside; };
    const int32_t base = Rgb(100, 50, 0);
    const Case cases[] = {
        {10, 3, 3, Rgb(200, 150, 250), Rgb(200, 150, 250)},  // one after the division
        {5, 3, 3, Rgb(200, 150, 250), Rgb(150, 100, 125)},
        {0, 3, 3, Rgb(200, 150, 250), base},
        {10, 3, 3, 0, base},                                  // black covers nothing
        {10, 2, 2, Rgb(1, 1, 1), Rgb(1, 1, 1)},               // selection: last column/row left
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        PixelPipeline p;
        p.SetPicture(FilledPicture(3, 3, base));
        p.TempMem = FilledPicture(3, 3, c.mask);
        p.BeginEffect();
        float t = c.t;
        int32_t colour = 0;
        p.BlendMask(0, 0, c.x2, c.y2, t, colour);
        EXPECT_FLOAT_EQ(t, c.t / 10);
        EXPECT_EQ(p.GetPixel(1, 1), c.expectInside);
        EXPECT_EQ(p.Red(1, 1), c.expectInside & 0xFF);
        // The edge beyond the blended range keeps its colour.
        EXPECT_EQ(p.GetPixel(2, 2), c.x2 == 2 ? base : c.expectInside);
    }
}

TEST(EffectCodes, ValuesAndReservedCodes) {
    EXPECT_EQ(int(EffectCode::ChannelLevels), 0);
    EXPECT_EQ(int(EffectCode::Contrast), 3);
    EXPECT_EQ(int(EffectCode::Matrix), 15);
    EXPECT_EQ(int(EffectCode::SolidFill), 35);
    EXPECT_EQ(int(EffectCode::TwistVerticalArched), 47);
    EXPECT_EQ(int(EffectCode::WallTiles), 49);
    EXPECT_EQ(EffectCodeCount, 50);
    EXPECT_TRUE(IsReservedEffectCode(2));
    EXPECT_TRUE(IsReservedEffectCode(48));
    EXPECT_FALSE(IsReservedEffectCode(3));
}

TEST(PixelPipeline, LoopOrderAndProgress) {
    struct Case { bool rows; QString visits; QStringList progress; };
    const Case cases[] = {
        {false, "10 11 20 21 ", {"00", "100"}},  // columns 1..2 outside, progress per column
        {true, "10 20 11 21 ", {"00", "100"}},   // rows 0..1 outside, progress per row
    };
    for (const auto& c : cases) {
        PixelPipeline p;
        Recorder rec;
        rec.attach(p);
        QString visits;
        const auto body = [&] { visits += QString("%1%2 ").arg(p.PixelX).arg(p.PixelY); };
        if (c.rows)
            p.ForRows(0, 1, 1, 2, 0, 1, body);
        else
            p.ForColumns(1, 2, 0, 1, 1, 1, body);
        EXPECT_EQ(visits, c.visits);
        EXPECT_EQ(rec.progress, c.progress);
    }
}

// An effect that reads only part of the planes: the same texts, progress, pointer and last
// colour as a whole read, the span filled and the rest of the planes left as they were.
TEST(PixelPipeline, BeginEffectOverASpanFillsOnlyThatSpan) {
    PixelPipeline whole, part;
    const QImage picture = MakePicture(3, 2, {Rgb(1, 2, 3), Rgb(10, 20, 30), Rgb(255, 0, 128),
                                              Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(7, 8, 9)});
    Recorder wholeRec, partRec;
    whole.SetPicture(picture);
    part.SetPicture(picture);
    wholeRec.attach(whole);
    partRec.attach(part);
    part.Red(0, 0) = 77;  // left by an earlier effect
    whole.BeginEffect();
    part.BeginEffect(PixelRows::Span{1, 0, 5, 0});  // clipped to the picture: (1, 0) and (2, 0)
    EXPECT_EQ(partRec.status, wholeRec.status);
    EXPECT_EQ(partRec.progress, wholeRec.progress);
    EXPECT_EQ(partRec.busy, wholeRec.busy);
    EXPECT_EQ(part.LastPixel, whole.LastPixel);
    EXPECT_EQ(part.PixelX, whole.PixelX);
    EXPECT_EQ(part.PixelY, whole.PixelY);
    EXPECT_EQ(part.Red(1, 0), 10);
    EXPECT_EQ(part.Blue(2, 0), 128);
    EXPECT_EQ(part.Red(0, 0), 77);
    EXPECT_EQ(part.Green(1, 1), 0);
    EXPECT_EQ(part.Red(3, 0), 0);  // the spare column is never filled
}

TEST(PixelPipeline, PictureRowsMakesPlain32BitPixels) {
    PixelPipeline p;
    p.SetPicture(FilledPicture(2, 2, Rgb(5, 6, 7)));
    p.Picture = p.Picture.convertToFormat(QImage::Format_RGB888);  // put there by some other caller
    QRgb* rows = p.PictureRows();
    EXPECT_EQ(p.Picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(PixelRows::ColourOf(rows[1]), Rgb(5, 6, 7));
    EXPECT_EQ(p.GetPixel(1, 1), Rgb(5, 6, 7));
}

// The branch-free form of the pixel write rule that the effect loops use gives what the rule
// gives, also on values no picture holds.
TEST(PixelPipeline, BranchFreeWriteRuleAgreesWithTheRule) {
    const double values[] = {0, -0.0, 0.5, 1.5, 2.5, 254.5, 255.5, 300.7, -0.4, -0.5, -0.6, 32767.4,
                             32767.5, -32768.5, 40000, 1e20, -1e20, std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(), 127.25, 4503599627370497.0};
    const QRgb old = 0xFF123456u;
    for (double r : values)
        for (double g : {0.0, 100.0, -0.6, 255.5})
            for (double b : values) {
                QRgb rule = old;
                if (!PixelRows::Compose(r, g, b, rule)) rule = old;
                EXPECT_EQ(PixelRows::ComposeOr(r, g, b, old), rule) << r << " " << g << " " << b;
            }
}

namespace {

// Whether the upper halves of the AVX registers are in use (XGETBV with ECX = 1); nothing where
// the processor cannot tell.
std::optional<bool> UpperVectorStateInUse() {
#if defined(__x86_64__) || defined(__i386__)
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__builtin_cpu_supports("avx") || !__get_cpuid_count(0xD, 1, &a, &b, &c, &d) || !(a & 4u))
        return std::nullopt;
    uint32_t lo = 0, hi = 0;
    asm volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
    return (lo & 4u) != 0;
#else
    return std::nullopt;
#endif
}

// What Qt's AVX code may leave behind: a 256-bit register written, no vzeroupper after it.
void LeaveUpperVectorStateInUse() {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("vpcmpeqd %%ymm15, %%ymm15, %%ymm15" ::: "xmm15");
#endif
}

}  // namespace

// The editor's window code runs before an effect and inside it (status, progress, refresh) and
// may leave the upper vector state in use, which makes the effects' baseline code run two to
// three times slower; each stretch of an effect's own work, seen from the next hook, runs with
// that state cleared.
TEST(PixelPipeline, EffectsRunWithTheUpperVectorStateClearedAfterTheWindowsCode) {
    if (!UpperVectorStateInUse()) GTEST_SKIP() << "the processor does not report its vector state";
    struct Case { const char* name; EffectOp op; };
    const Case cases[] = {{"Grayscale", PointColour::Grayscale},
                          {"DarkGray", SpecialColour::DarkGray},
                          {"AddNoise", RandomStructural::AddNoise},
                          {"Blur", BlurSharpen::Blur}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelPipeline p;
        p.SetPicture(FilledPicture(40, 30, Rgb(90, 140, 200)));
        std::set<std::string> dirty;  // the hooks reached with the state still in use
        int hooks = 0;
        auto note = [&](const char* hook) {
            ++hooks;
            if (UpperVectorStateInUse().value_or(false)) dirty.insert(hook);
            LeaveUpperVectorStateInUse();
        };
        p.hooks.SetStatus = [&](const QString&) { note("SetStatus"); };
        p.hooks.SetBusy = [&](bool) { note("SetBusy"); };
        p.hooks.ShowProgress = [&](const QString&) { note("ShowProgress"); };
        p.hooks.ClearProgress = [&] { note("ClearProgress"); };
        p.hooks.RefreshPicture = [&] { note("RefreshPicture"); };
        p.SelectWholeImage();
        LeaveUpperVectorStateInUse();
        c.op(p, p.SelX1, p.SelY1, p.SelX2, p.SelY2);
        EXPECT_GT(hooks, 5);
        EXPECT_EQ(dirty, std::set<std::string>{});
    }
}
