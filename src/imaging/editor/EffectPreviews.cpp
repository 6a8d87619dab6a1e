#include "imaging/editor/EffectPreviews.h"

#include <array>

#include "imaging/effects-colour/PointColour.h"
#include "imaging/effects-colour/RandomStructural.h"
#include "imaging/effects-geometry/Blend.h"
#include "imaging/effects-geometry/Deform.h"
#include "imaging/effects-geometry/GeometryEffectTable.h"
#include "imaging/pipeline/EffectCode.h"
#include "imaging/pipeline/PixelPipeline.h"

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

// The geometry, overlay, border, fill and deformation effects read the same controls through
// their own table.
PanelControls ControlsOf(const PanelValues& v) {
    PanelControls c;
    c.Value = [&v](const char* array, int index) { return v.Value(array, index); };
    c.Colour = [&v](const char* array, int index) { return int32_t(v.Colour(array, index)); };
    c.Checked = [&v](const char* name) { return v.Checked(name); };
    return c;
}

template <EffectCode code>
void Geometry(PixelPipeline& P, const PanelValues& v) {
    if (const GeometryPanelEffect* e = FindGeometryPanelEffect(int(code))) e->run(P, ControlsOf(v));
}
using E = EffectCode;

const PreviewRow kPreviews[] = {
    {E::ChannelLevels, ChannelLevels},
    {E::Brightness, Brightness},
    {E::Contrast, Contrast},
    {E::Diffuse, Diffuse},
    {E::Erode, Erode},
    {E::Weathering, Weathering},
    {E::Smoke, Smoke},
    {E::HorizontalBlinds, Geometry<E::HorizontalBlinds>},
    {E::VerticalBlinds, Geometry<E::VerticalBlinds>},
    {E::HorizontalBlindsZigzag, Geometry<E::HorizontalBlindsZigzag>},
    {E::VerticalBlindsZigzag, Geometry<E::VerticalBlindsZigzag>},
    {E::HorizontalLines, Geometry<E::HorizontalLines>},
    {E::VerticalLines, Geometry<E::VerticalLines>},
    {E::CrossLines, Geometry<E::CrossLines>},
    {E::Matrix, Geometry<E::Matrix>},
    {E::ConcentricCircles, Geometry<E::ConcentricCircles>},
    {E::DiagonalLinesDown, Geometry<E::DiagonalLinesDown>},
    {E::DiagonalLinesUp, Geometry<E::DiagonalLinesUp>},
    {E::DiagonalCross, Geometry<E::DiagonalCross>},
    {E::HorizontalWaves, Geometry<E::HorizontalWaves>},
    {E::VerticalWaves, Geometry<E::VerticalWaves>},
    {E::HorizontalArches, Geometry<E::HorizontalArches>},
    {E::VerticalArches, Geometry<E::VerticalArches>},
    {E::HorizontalTroughs, Geometry<E::HorizontalTroughs>},
    {E::VerticalTroughs, Geometry<E::VerticalTroughs>},
    {E::SquareBorder, Geometry<E::SquareBorder>},
    {E::SquareBorderShrink, Geometry<E::SquareBorderShrink>},
    {E::GradientBorder, Geometry<E::GradientBorder>},
    {E::GradientBorderShrink, Geometry<E::GradientBorderShrink>},
    {E::SymmetricGradientBorder, Geometry<E::SymmetricGradientBorder>},
    {E::SymmetricGradientBorderShrink, Geometry<E::SymmetricGradientBorderShrink>},
    {E::RoundBorder, Geometry<E::RoundBorder>},
    {E::GradientRoundBorder, Geometry<E::GradientRoundBorder>},
    {E::SymmetricRoundBorder, Geometry<E::SymmetricRoundBorder>},
    {E::SolidFill, Geometry<E::SolidFill>},
    {E::GradientFill, Geometry<E::GradientFill>},
    {E::SymmetricGradientFill, Geometry<E::SymmetricGradientFill>},
    {E::LaceFill, Geometry<E::LaceFill>},
    {E::SymmetricLaceFill, Geometry<E::SymmetricLaceFill>},
    {E::CircularFill, Geometry<E::CircularFill>},
    {E::SymmetricCircularFill, Geometry<E::SymmetricCircularFill>},
    {E::Mosaic, Geometry<E::Mosaic>},
    {E::MosaicSpeckled, Geometry<E::MosaicSpeckled>},
    {E::TwistHorizontal, Geometry<E::TwistHorizontal>},
    {E::TwistHorizontalArched, Geometry<E::TwistHorizontalArched>},
    {E::TwistVertical, Geometry<E::TwistVertical>},
    {E::TwistVerticalArched, Geometry<E::TwistVerticalArched>},
    {E::WallTiles, Geometry<E::WallTiles>},
};

}  // namespace

PanelPreview PreviewOf(int code) {
    for (const PreviewRow& row : kPreviews)
        if (int(row.code) == code) return row.run;
    return nullptr;
}

const PanelRoutines& OtherPanelRoutines() {
    static const PanelRoutines routines{
        /*Echo*/ Deform::Echo,
        /*BlendPicture*/ Blend::BlendPicture,
        /*BlendPattern*/ Blend::BlendPattern,
    };
    return routines;
}
