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
}  // namespace

const EffectPanelEntry EffectPanelTable[48] = {
    {E::ChannelLevels, "调整三基色...", Colour, A::Selection},
    {E::Brightness, "亮度调节...", Colour, A::Selection},
    {E::Contrast, "对比度调节...", Colour, A::Selection},
    {E::Diffuse, "扩散...", Filter, A::Selection},
    {E::Erode, "侵蚀...", Filter, A::Selection},
    {E::Weathering, "风化...", Filter, A::Selection},
    {E::Smoke, "增加烟雾...", Filter, A::Selection},
    {E::HorizontalBlinds, "水平百叶窗1", Effect, A::Selection},
    {E::VerticalBlinds, "垂直百叶窗1", Effect, A::Selection},
    {E::HorizontalBlindsZigzag, "水平百叶窗2", Effect, A::Selection},
    {E::VerticalBlindsZigzag, "垂直百叶窗2", Effect, A::Selection},
    {E::HorizontalLines, "水平直线", Effect, A::Selection},
    {E::VerticalLines, "垂直直线", Effect, A::Selection},
    {E::CrossLines, "十字交叉线", Effect, A::Selection},
    {E::Matrix, "矩阵", Effect, A::WholePicture},
    {E::ConcentricCircles, "同心圆", Effect, A::WholePicture},
    {E::DiagonalLinesDown, "向下的对角线", Effect, A::WholePicture},
    {E::DiagonalLinesUp, "向上的对角线", Effect, A::WholePicture},
    {E::DiagonalCross, "对角交叉线", Effect, A::WholePicture},
    {E::HorizontalWaves, "水平波浪线1", Effect, A::WholePicture},
    {E::VerticalWaves, "垂直波浪线1", Effect, A::WholePicture},
    {E::HorizontalArches, "水平波浪线2", Effect, A::WholePicture},
    {E::VerticalArches, "垂直波浪线2", Effect, A::WholePicture},
    {E::HorizontalTroughs, "水平波浪线3", Effect, A::WholePicture},
    {E::VerticalTroughs, "垂直波浪线3", Effect, A::WholePicture},
    {E::SquareBorder, "单色透明方形边框1", Border, A::None},
    {E::SquareBorderShrink, "单色透明方形边框2", Border, A::None},
    {E::GradientBorder, "双色透明渐变边框1", Border, A::None},
    {E::GradientBorderShrink, "双色透明渐变边框2", Border, A::None},
    {E::SymmetricGradientBorder, "双色透明渐变边框3", Border, A::None},
    {E::SymmetricGradientBorderShrink, "双色透明渐变边框4", Border, A::None},
    {E::RoundBorder, "单色透明圆边边框", Border, A::None},
    {E::GradientRoundBorder, "双色渐变圆边边框", Border, A::None},
    {E::SymmetricRoundBorder, "对称渐变圆边边框", Border, A::None},
    {E::SolidFill, "实心填充", Fill, A::None},
    {E::GradientFill, "渐变填充 1", Fill, A::None},
    {E::SymmetricGradientFill, "渐变填充 2", Fill, A::None},
    {E::LaceFill, "渐变花边填充", Fill, A::None},
    {E::SymmetricLaceFill, "渐变花边填充2", Fill, A::None},
    {E::CircularFill, "渐变圆形填充", Fill, A::None},
    {E::SymmetricCircularFill, "渐变圆形填充2", Fill, A::None},
    {E::Mosaic, "马骞克1", Deform, A::Selection},
    {E::MosaicSpeckled, "马骞克2", Deform, A::Selection},
    {E::TwistHorizontal, "水平扭曲1", Deform, A::None},
    {E::TwistHorizontalArched, "水平扭曲2", Deform, A::None},
    {E::TwistVertical, "垂直扭曲1", Deform, A::None},
    {E::TwistVerticalArched, "垂直扭曲2", Deform, A::None},
    {E::WallTiles, "墙砖", Deform, A::None},
};

const EffectPanelEntry* FindEffectPanel(int code) {
    if (code < 0 || code >= EffectCodeCount || IsReservedEffectCode(code)) return nullptr;
    for (const EffectPanelEntry& e : EffectPanelTable)
        if (int(e.code) == code) return &e;
    return nullptr;
}
