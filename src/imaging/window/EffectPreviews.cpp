#include "imaging/window/EffectPreviews.h"

#include <array>

#include "imaging/effects-colour/PointColour.h"
#include "imaging/effects-colour/RandomStructural.h"
#include "imaging/window/EffectCode.h"
#include "imaging/window/PixelPipeline.h"

namespace {

float F(const PanelValues& v, const char* array, int index) { return float(v.Value(array, index)); }

void ChannelLevels(PixelPipeline& P, const PanelValues& v) {
    float r = F(v, "HScroll1", 0), g = F(v, "HScroll1", 1), b = F(v, "HScroll1", 2);
    PointColour::ScaleChannels(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, r, g, b);
}

void Brightness(PixelPipeline& P, const PanelValues& v) {
    float r = F(v, "HScroll1", 3), g = r, b = r;
    PointColour::ScaleChannels(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, r, g, b);
}

void Contrast(PixelPipeline& P, const PanelValues& v) {
    float amount = F(v, "HScroll1", 4);
    PointColour::AdjustContrast(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, amount);
}

void Diffuse(PixelPipeline& P, const PanelValues& v) {
    int16_t amount = v.Value("HScroll4", 0);
    RandomStructural::Diffuse(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, amount);
}

void Erode(PixelPipeline& P, const PanelValues& v) {
    int16_t amount = v.Value("HScroll4", 1);
    RandomStructural::Erode(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, amount);
}

void Weathering(PixelPipeline& P, const PanelValues& v) {
    int16_t level = int16_t(11 - v.Value("HScroll4", 2));
    RandomStructural::Weathering(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, level);
}

void Smoke(PixelPipeline& P, const PanelValues& v) {
    int16_t amount = int16_t(15 * v.Value("HScroll4", 3));
    RandomStructural::AddSmoke(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, amount);
}

struct PreviewRow {
    EffectCode code;
    PanelPreview run;
};

// The geometry, overlay, border, fill and deformation effects get their routines with their
// own subsystem; until then their rows carry none and their menu items show disabled.
constexpr PanelPreview NotBuilt = nullptr;
using E = EffectCode;

const PreviewRow kPreviews[] = {
    {E::ChannelLevels, ChannelLevels},
    {E::Brightness, Brightness},
    {E::Contrast, Contrast},
    {E::Diffuse, Diffuse},
    {E::Erode, Erode},
    {E::Weathering, Weathering},
    {E::Smoke, Smoke},
    {E::HorizontalBlinds, NotBuilt},
    {E::VerticalBlinds, NotBuilt},
    {E::HorizontalBlindsZigzag, NotBuilt},
    {E::VerticalBlindsZigzag, NotBuilt},
    {E::HorizontalLines, NotBuilt},
    {E::VerticalLines, NotBuilt},
    {E::CrossLines, NotBuilt},
    {E::Matrix, NotBuilt},
    {E::ConcentricCircles, NotBuilt},
    {E::DiagonalLinesDown, NotBuilt},
    {E::DiagonalLinesUp, NotBuilt},
    {E::DiagonalCross, NotBuilt},
    {E::HorizontalWaves, NotBuilt},
    {E::VerticalWaves, NotBuilt},
    {E::HorizontalArches, NotBuilt},
    {E::VerticalArches, NotBuilt},
    {E::HorizontalTroughs, NotBuilt},
    {E::VerticalTroughs, NotBuilt},
    {E::SquareBorder, NotBuilt},
    {E::SquareBorderShrink, NotBuilt},
    {E::GradientBorder, NotBuilt},
    {E::GradientBorderShrink, NotBuilt},
    {E::SymmetricGradientBorder, NotBuilt},
    {E::SymmetricGradientBorderShrink, NotBuilt},
    {E::RoundBorder, NotBuilt},
    {E::GradientRoundBorder, NotBuilt},
    {E::SymmetricRoundBorder, NotBuilt},
    {E::SolidFill, NotBuilt},
    {E::GradientFill, NotBuilt},
    {E::SymmetricGradientFill, NotBuilt},
    {E::LaceFill, NotBuilt},
    {E::SymmetricLaceFill, NotBuilt},
    {E::CircularFill, NotBuilt},
    {E::SymmetricCircularFill, NotBuilt},
    {E::Mosaic, NotBuilt},
    {E::MosaicSpeckled, NotBuilt},
    {E::TwistHorizontal, NotBuilt},
    {E::TwistHorizontalArched, NotBuilt},
    {E::TwistVertical, NotBuilt},
    {E::TwistVerticalArched, NotBuilt},
    {E::WallTiles, NotBuilt},
};

}  // namespace

PanelPreview PreviewOf(int code) {
    for (const PreviewRow& row : kPreviews)
        if (int(row.code) == code) return row.run;
    return nullptr;
}

const PanelRoutines& OtherPanelRoutines() {
    static const PanelRoutines routines{
        /*Echo*/ nullptr,
        /*BlendPicture*/ nullptr,
        /*BlendPattern*/ nullptr,
    };
    return routines;
}
