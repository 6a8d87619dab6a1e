#include "imaging/effects-colour/ColourPanelEffects.h"

#include "imaging/effects-colour/PointColour.h"
#include "imaging/effects-colour/RandomStructural.h"
#include "imaging/pipeline/PixelPipeline.h"

namespace {

float F(const PanelControls& c, const char* array, int index) { return float(c.Value(array, index)); }

void ChannelLevels(PixelPipeline& P, const PanelControls& c) {
    float r = F(c, "HScroll1", 0), g = F(c, "HScroll1", 1), b = F(c, "HScroll1", 2);
    PointColour::ScaleChannels(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, r, g, b);
}

void Brightness(PixelPipeline& P, const PanelControls& c) {
    float r = F(c, "HScroll1", 3), g = r, b = r;
    PointColour::ScaleChannels(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, r, g, b);
}

void Contrast(PixelPipeline& P, const PanelControls& c) {
    float amount = F(c, "HScroll1", 4);
    PointColour::AdjustContrast(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, amount);
}

void Diffuse(PixelPipeline& P, const PanelControls& c) {
    int16_t amount = c.Value("HScroll4", 0);
    RandomStructural::Diffuse(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, amount);
}

void Erode(PixelPipeline& P, const PanelControls& c) {
    int16_t amount = c.Value("HScroll4", 1);
    RandomStructural::Erode(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, amount);
}

void Weathering(PixelPipeline& P, const PanelControls& c) {
    int16_t level = int16_t(11 - c.Value("HScroll4", 2));
    RandomStructural::Weathering(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, level);
}

void Smoke(PixelPipeline& P, const PanelControls& c) {
    int16_t amount = int16_t(15 * c.Value("HScroll4", 3));
    RandomStructural::AddSmoke(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, amount);
}

using E = EffectCode;

}  // namespace

const PanelEffect ColourPanelEffects[7] = {
    {int16_t(E::ChannelLevels), ChannelLevels},
    {int16_t(E::Brightness), Brightness},
    {int16_t(E::Contrast), Contrast},
    {int16_t(E::Diffuse), Diffuse},
    {int16_t(E::Erode), Erode},
    {int16_t(E::Weathering), Weathering},
    {int16_t(E::Smoke), Smoke},
};
