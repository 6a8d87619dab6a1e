#include "imaging/pipeline/EffectPanelTable.h"

namespace {
constexpr const char* Colour = "颜色";
constexpr const char* Filter = "过滤";
constexpr const char* Effect = "效果";
constexpr const char* Border = "边界效果";
constexpr const char* Fill = "填充颜色";
constexpr const char* Deform = "变形";
using E = EffectCode;
using A = EffectArea;

// Code, menu item array and place, menu item, panel caption, preview area, then the frame's
// swatch, colour pair and check box where it has them. The routines are filled in by
// RegisterPanelEffects; nothing else writes here.
EffectPanelEntry Rows[48] = {
    {E::ChannelLevels, "mnuCol", 0, "调整三基色...", Colour, A::Selection},
    {E::Brightness, "mnuCol", 6, "亮度调节...", Colour, A::Selection},
    {E::Contrast, "mnuCol", 7, "对比度调节...", Colour, A::Selection},
    {E::Diffuse, "mnuFilter", 12, "扩散...", Filter, A::Selection},
    {E::Erode, "mnuFilter", 14, "侵蚀...", Filter, A::Selection},
    {E::Weathering, "mnuFilter", 15, "风化...", Filter, A::Selection},
    {E::Smoke, "mnuFilter", 16, "增加烟雾...", Filter, A::Selection},
    {E::HorizontalBlinds, "mnuEff", 0, "水平百叶窗1", Effect, A::Selection, -1, -1, "Check2", "颠倒"},
    {E::VerticalBlinds, "mnuEff", 1, "垂直百叶窗1", Effect, A::Selection, -1, -1, "Check1", "颠倒"},
    {E::HorizontalBlindsZigzag, "mnuEff", 2, "水平百叶窗2", Effect, A::Selection},
    {E::VerticalBlindsZigzag, "mnuEff", 3, "垂直百叶窗2", Effect, A::Selection},
    {E::HorizontalLines, "mnuEff", 5, "水平直线", Effect, A::Selection, 0},
    {E::VerticalLines, "mnuEff", 6, "垂直直线", Effect, A::Selection, 1},
    {E::CrossLines, "mnuEff", 7, "十字交叉线", Effect, A::Selection, 2},
    {E::Matrix, "mnuEff", 8, "矩阵", Effect, A::WholePicture, 3},
    {E::ConcentricCircles, "mnuEff", 9, "同心圆", Effect, A::WholePicture, 4},
    {E::DiagonalLinesDown, "mnuEff", 10, "向下的对角线", Effect, A::WholePicture, 5},
    {E::DiagonalLinesUp, "mnuEff", 11, "向上的对角线", Effect, A::WholePicture, 6},
    {E::DiagonalCross, "mnuEff", 12, "对角交叉线", Effect, A::WholePicture, 7},
    {E::HorizontalWaves, "mnuEff", 13, "水平波浪线1", Effect, A::WholePicture, 8},
    {E::VerticalWaves, "mnuEff", 14, "垂直波浪线1", Effect, A::WholePicture, 9},
    {E::HorizontalArches, "mnuEff", 15, "水平波浪线2", Effect, A::WholePicture, 10},
    {E::VerticalArches, "mnuEff", 16, "垂直波浪线2", Effect, A::WholePicture, 11},
    {E::HorizontalTroughs, "mnuEff", 17, "水平波浪线3", Effect, A::WholePicture, 12},
    {E::VerticalTroughs, "mnuEff", 18, "垂直波浪线3", Effect, A::WholePicture, 13},
    {E::SquareBorder, "mnuBorder", 0, "单色透明方形边框1", Border, A::None, 14},
    {E::SquareBorderShrink, "mnuBorder", 1, "单色透明方形边框2", Border, A::None, 15},
    {E::GradientBorder, "mnuBorder", 2, "双色透明渐变边框1", Border, A::None, -1, 0},
    {E::GradientBorderShrink, "mnuBorder", 3, "双色透明渐变边框2", Border, A::None, -1, 1},
    {E::SymmetricGradientBorder, "mnuBorder", 4, "双色透明渐变边框3", Border, A::None, -1, 2},
    {E::SymmetricGradientBorderShrink, "mnuBorder", 5, "双色透明渐变边框4", Border, A::None, -1, 3},
    {E::RoundBorder, "mnuBorder", 7, "单色透明圆边边框", Border, A::None, 16},
    {E::GradientRoundBorder, "mnuBorder", 8, "双色渐变圆边边框", Border, A::None, -1, 4},
    {E::SymmetricRoundBorder, "mnuBorder", 9, "对称渐变圆边边框", Border, A::None, -1, 5},
    {E::SolidFill, "mnuMix", 0, "实心填充", Fill, A::None, 17},
    {E::GradientFill, "mnuMix", 1, "渐变填充 1", Fill, A::None, -1, 6, "Check3(0)", "垂直渐变"},
    {E::SymmetricGradientFill, "mnuMix", 2, "渐变填充 2", Fill, A::None, -1, 7, "Check3(1)", "垂直渐变"},
    {E::LaceFill, "mnuMix", 3, "渐变花边填充", Fill, A::None, -1, 8},
    {E::SymmetricLaceFill, "mnuMix", 4, "渐变花边填充2", Fill, A::None, -1, 9},
    {E::CircularFill, "mnuMix", 5, "渐变圆形填充", Fill, A::None, -1, 10},
    {E::SymmetricCircularFill, "mnuMix", 6, "渐变圆形填充2", Fill, A::None, -1, 11},
    {E::Mosaic, "mnuDef", 2, "马骞克1", Deform, A::Selection},
    {E::MosaicSpeckled, "mnuDef", 3, "马骞克2", Deform, A::Selection},
    {E::TwistHorizontal, "mnuDef", 5, "水平扭曲1", Deform, A::None},
    {E::TwistHorizontalArched, "mnuDef", 6, "水平扭曲2", Deform, A::None},
    {E::TwistVertical, "mnuDef", 7, "垂直扭曲1", Deform, A::None},
    {E::TwistVerticalArched, "mnuDef", 8, "垂直扭曲2", Deform, A::None},
    {E::WallTiles, "mnuDef", 10, "墙砖", Deform, A::None},
};

}  // namespace

const EffectPanelEntry (&EffectPanelTable)[48] = Rows;

const EffectPanelEntry* FindEffectPanel(int code) {
    if (code < 0 || code >= EffectCodeCount || IsReservedEffectCode(code)) return nullptr;
    for (const EffectPanelEntry& e : EffectPanelTable)
        if (int(e.code) == code) return &e;
    return nullptr;
}

void RegisterPanelEffects(std::span<const PanelEffect> effects) {
    for (const PanelEffect& e : effects)
        for (EffectPanelEntry& row : Rows)
            if (int(row.code) == e.code) row.run = e.run;
}
