#include "GeometryEffectTable.h"

#include "Blend.h"
#include "BordersFills.h"
#include "Deform.h"
#include "EdgeShade.h"
#include "FlipMirror.h"
#include "LinePatterns.h"
#include "Stripes.h"
#include "imaging/pipeline/EffectCode.h"
#include "imaging/pipeline/EffectSliders.h"
#include "imaging/pipeline/PixelPipeline.h"

#include <cstring>

namespace {

using Shade = void (*)(PixelPipeline&, int16_t&, int16_t&, int16_t&, int16_t&);

// BeginEffect once, then each routine over 0, 0, W, H, the size read afresh before each call.
template <Shade... routines>
void Edges(PixelPipeline& P) {
    P.BeginEffect();
    auto one = [&P](Shade s) {
        int16_t x1 = 0, y1 = 0, x2 = int16_t(P.Width()), y2 = int16_t(P.Height());
        s(P, x1, y1, x2, y2);
    };
    (one(routines), ...);
}

// Left and right, then the picture read again, then top and bottom.
template <Shade left, Shade right, Shade top, Shade bottom>
void AllEdges(PixelPipeline& P) {
    Edges<left, right>(P);
    Edges<top, bottom>(P);
}

using namespace EdgeShade;

// A wide local for the whole-picture rectangle the pattern codes take.
struct Whole {
    int16_t x1 = 0, y1 = 0, x2, y2;
    explicit Whole(const PixelPipeline& P) : x2(int16_t(P.Width())), y2(int16_t(P.Height())) {}
};

float F(const PanelControls& c, const char* a, int i) { return float(c.Value(a, i)); }
int16_t V(const PanelControls& c, const char* a, int i) { return c.Value(a, i); }
int32_t C(const PanelControls& c, const char* a, int i) { return c.Colour(a, i); }
int16_t Flag(const PanelControls& c, const char* name) { return c.Checked(name) ? -1 : 0; }

// The swatch, colour pair and check box a code's frame shows are the ones its routine reads.
const EffectPanelEntry& RowOf(int code) { return *FindEffectPanel(code); }

template <int code>
void Blinds(PixelPipeline& P, const PanelControls& c) {
    int16_t stripe = V(c, "HScroll4", code - 4);
    if constexpr (code == 8 || code == 9) {
        int16_t reverse = Flag(c, RowOf(code).check);
        (code == 8 ? Stripes::HorizontalBlinds : Stripes::VerticalBlinds)(
            P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, stripe, reverse);
    } else {
        (code == 10 ? Stripes::HorizontalBlindsZigzag : Stripes::VerticalBlindsZigzag)(
            P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, stripe);
    }
}

using LineRoutine = void (*)(PixelPipeline&, int16_t&, int16_t&, int16_t&, int16_t&, int16_t&,
                             float&, int32_t&);

// Codes 12 to 19: distance, transparency and line colour; 12 to 14 on the selection.
template <int code, LineRoutine routine>
void Lines(PixelPipeline& P, const PanelControls& c) {
    int16_t distance = V(c, "HScroll4", code - 4);
    float t = F(c, "HScroll5", code - 12);
    int32_t colour = C(c, "Label9", RowOf(code).swatch);
    if constexpr (code <= 14) {
        routine(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, distance, t, colour);
    } else {
        Whole r(P);
        routine(P, r.x1, r.y1, r.x2, r.y2, distance, t, colour);
    }
}

// Codes 20 to 25: even codes horizontal, shape by pair.
template <int code>
void Waves(PixelPipeline& P, const PanelControls& c) {
    Whole r(P);
    float t = F(c, "HScroll5", code - 12);
    int16_t wave = V(c, "HScroll6", code - 20);
    int16_t amplitude = V(c, "HScroll4", code - 4);
    int32_t colour = C(c, "Label9", RowOf(code).swatch);
    int16_t distance = V(c, "HScroll7", code - 20);
    int16_t shape = int16_t((code - 20) / 2);
    (code % 2 == 0 ? LinePatterns::HorizontalWaves : LinePatterns::VerticalWaves)(
        P, r.x1, r.y1, r.x2, r.y2, t, wave, amplitude, colour, distance, shape);
}

// Codes 26 to 34: the one-colour borders read their swatch, the two-colour ones their pair.
template <int code>
void Border(PixelPipeline& P, const PanelControls& c) {
    int16_t width = V(c, "HScroll8", code - 26);
    float t = F(c, "HScroll9", code - 26);
    if constexpr (code == 26 || code == 27 || code == 32) {
        int32_t colour = C(c, "Label9", RowOf(code).swatch);
        int16_t shrink = code == 27 ? -1 : 0;
        if constexpr (code == 32) BordersFills::RoundBorder(P, width, t, colour);
        else BordersFills::SquareBorder(P, width, t, colour, shrink);
    } else {
        const int k = RowOf(code).pair;
        int32_t start = C(c, "Ficolor", k), end = C(c, "SColor", k);
        int16_t shrink = (code == 29 || code == 31) ? -1 : 0;
        if constexpr (code == 28 || code == 29)
            BordersFills::GradientBorder(P, width, t, start, end, shrink);
        else if constexpr (code == 30 || code == 31)
            BordersFills::SymmetricGradientBorder(P, width, t, start, end, shrink);
        else if constexpr (code == 33)
            BordersFills::GradientRoundBorder(P, width, t, start, end);
        else
            BordersFills::SymmetricRoundBorder(P, width, t, start, end);
    }
}

using FillRoutine = void (*)(PixelPipeline&, float&, int32_t&, int32_t&);

// Codes 35 to 41.
template <int code>
void Fill(PixelPipeline& P, const PanelControls& c) {
    float t = F(c, "HScroll9", code - 26);
    if constexpr (code == 35) {
        int32_t colour = C(c, "Label9", RowOf(code).swatch);
        BordersFills::SolidFill(P, t, colour);
    } else {
        const int k = RowOf(code).pair;
        int32_t start = C(c, "Ficolor", k), end = C(c, "SColor", k);
        if constexpr (code == 36 || code == 37) {
            int16_t vertical = c.Checked(RowOf(code).check) ? 1 : 0;
            (code == 36 ? BordersFills::GradientFill : BordersFills::SymmetricGradientFill)(
                P, t, start, end, vertical);
        } else {
            constexpr FillRoutine routines[] = {BordersFills::LaceFill, BordersFills::SymmetricLaceFill,
                                                BordersFills::CircularFill,
                                                BordersFills::SymmetricCircularFill};
            routines[code - 38](P, t, start, end);
        }
    }
}

template <int code>
void Blocks(PixelPipeline& P, const PanelControls& c) {
    int16_t block = V(c, "HScroll10", code - 42);
    (code == 42 ? Deform::Mosaic : Deform::MosaicSpeckled)(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2,
                                                           block);
}

template <int code>
void Twist(PixelPipeline& P, const PanelControls& c) {
    int16_t amplitude = V(c, "HScroll11", code - 44);
    float wave = F(c, "HScroll12", code - 44);
    int16_t shape = int16_t((code - 44) % 2);
    (code <= 45 ? Deform::TwistHorizontal : Deform::TwistVertical)(P, amplitude, wave, shape);
}

void Tiles(PixelPipeline& P, const PanelControls& c) {
    int16_t across = V(c, "HScroll14", 6), down = V(c, "HScroll14", 7);
    Deform::WallTiles(P, across, down);
}

}  // namespace

const GeometryMenuItem GeometryMenuItems[24] = {
    {"mnuPic", 0, "水平翻转", FlipMirror::FlipHorizontal},
    {"mnuPic", 1, "垂直翻转", FlipMirror::FlipVertical},
    {"mnuPic", 3, "水平镜像", FlipMirror::MirrorHorizontal},
    {"mnuPic", 4, "水平颠倒镜像", FlipMirror::MirrorHorizontalFlipped},
    {"mnuPic", 5, "垂直镜像", FlipMirror::MirrorVertical},
    {"mnuPic", 6, "垂直颠倒镜像", FlipMirror::MirrorVerticalFlipped},
    {"mnuEdge", 0, "弯曲四周边缘",
     AllEdges<ShadeLeftQuarter, ShadeRightQuarter, ShadeTopQuarter, ShadeBottomQuarter>},
    {"mnuEdge", 1, "增强弯曲", AllEdges<ShadeLeftHalf, ShadeRightHalf, ShadeTopHalf, ShadeBottomHalf>},
    {"mnuPEdge", 0, "左 1", Edges<ShadeLeftQuarter>},
    {"mnuPEdge", 1, "左 2", Edges<ShadeLeftHalf>},
    {"mnuPEdge", 2, "左 3", Edges<ShadeLeftFull>},
    {"mnuPEdge", 4, "右 1", Edges<ShadeRightQuarter>},
    {"mnuPEdge", 5, "右 2", Edges<ShadeRightHalf>},
    {"mnuPEdge", 6, "右 3", Edges<ShadeRightFull>},
    {"mnuPEdge", 8, "上 1", Edges<ShadeTopQuarter>},
    {"mnuPEdge", 9, "上 2", Edges<ShadeTopHalf>},
    {"mnuPEdge", 10, "上 3", Edges<ShadeTopFull>},
    {"mnuPEdge", 12, "下 1", Edges<ShadeBottomQuarter>},
    {"mnuPEdge", 13, "下 2", Edges<ShadeBottomHalf>},
    {"mnuPEdge", 14, "下 3", Edges<ShadeBottomFull>},
    {"mnuPEdge", 16, "左右 1", Edges<ShadeLeftQuarter, ShadeRightQuarter>},
    {"mnuPEdge", 17, "左右 2", Edges<ShadeLeftHalf, ShadeRightHalf>},
    {"mnuPEdge", 19, "上下 1", Edges<ShadeTopQuarter, ShadeBottomQuarter>},
    {"mnuPEdge", 20, "上下 2", Edges<ShadeTopHalf, ShadeBottomHalf>},
};

const GeometryMenuItem* FindGeometryMenuItem(const char* menu, int index) {
    for (const GeometryMenuItem& m : GeometryMenuItems)
        if (m.index == index && std::strcmp(m.menu, menu) == 0) return &m;
    return nullptr;
}

const GeometryPanelEffect GeometryPanelEffects[41] = {
    {8, Blinds<8>},
    {9, Blinds<9>},
    {10, Blinds<10>},
    {11, Blinds<11>},
    {12, Lines<12, Stripes::HorizontalLines>},
    {13, Lines<13, Stripes::VerticalLines>},
    {14, Lines<14, LinePatterns::CrossLines>},
    {15, Lines<15, LinePatterns::MatrixPattern>},
    {16, Lines<16, LinePatterns::ConcentricCircles>},
    {17, Lines<17, LinePatterns::DiagonalLinesDown>},
    {18, Lines<18, LinePatterns::DiagonalLinesUp>},
    {19, Lines<19, LinePatterns::DiagonalCross>},
    {20, Waves<20>},
    {21, Waves<21>},
    {22, Waves<22>},
    {23, Waves<23>},
    {24, Waves<24>},
    {25, Waves<25>},
    {26, Border<26>},
    {27, Border<27>},
    {28, Border<28>},
    {29, Border<29>},
    {30, Border<30>},
    {31, Border<31>},
    {32, Border<32>},
    {33, Border<33>},
    {34, Border<34>},
    {35, Fill<35>},
    {36, Fill<36>},
    {37, Fill<37>},
    {38, Fill<38>},
    {39, Fill<39>},
    {40, Fill<40>},
    {41, Fill<41>},
    {42, Blocks<42>},
    {43, Blocks<43>},
    {44, Twist<44>},
    {45, Twist<45>},
    {46, Twist<46>},
    {47, Twist<47>},
    {49, Tiles},
};

const GeometryPanelEffect* FindGeometryPanelEffect(int code) {
    for (const GeometryPanelEffect& e : GeometryPanelEffects)
        if (e.code == code) return &e;
    return nullptr;
}

PanelControls DesignPanelControls() {
    PanelControls c;
    c.Value = [](const char* array, int index) -> int16_t {
        for (const EffectSliderRun& run : EffectSliderRuns)
            if (std::strcmp(run.array, array) == 0 && index >= run.first && index <= run.last)
                return run.value;
        return 0;
    };
    c.Colour = [](const char* array, int) -> int32_t {
        if (std::strcmp(array, "Ficolor") == 0) return 0x008000;  // green
        if (std::strcmp(array, "SColor") == 0) return 0x00FFFF;   // yellow
        return 0xC00000;                                          // dark blue
    };
    c.Checked = [](const char*) { return false; };
    return c;
}
