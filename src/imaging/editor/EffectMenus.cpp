#include "imaging/editor/EffectMenus.h"

#include <cstring>

#include "imaging/effects-colour/BlurSharpen.h"
#include "imaging/effects-colour/ColorTone.h"
#include "imaging/effects-colour/PointColour.h"
#include "imaging/effects-colour/RandomStructural.h"
#include "imaging/effects-colour/Relief.h"
#include "imaging/effects-colour/SpecialColour.h"
#include "imaging/effects-geometry/GeometryEffectTable.h"
#include "imaging/pipeline/EffectPanelTable.h"
#include "imaging/pipeline/PixelPipeline.h"

namespace {

using K = EffectMenuKind;
using E = EffectCode;

// A routine that takes only the selection.
template <auto F>
void OnSelection(PixelPipeline& P) {
    F(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2);
}

// A routine with one further argument, passed as a fresh variable at every click.
template <auto F, auto Value>
void OnSelectionWith(PixelPipeline& P) {
    auto v = Value;
    F(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2, v);
}

template <auto Mode>
void Tone(PixelPipeline& P) {
    OnSelectionWith<&ColorTone::ApplyColorTone, Mode>(P);
}

EffectMenuItem Sep(const char* array, int16_t index) { return {array, index, "-", K::Separator}; }
EffectMenuItem Sub(const char* array, int16_t index, const char* caption, const char* submenu) {
    return {array, index, caption, K::Submenu, nullptr, -1, submenu};
}
EffectMenuItem Run(const char* array, int16_t index, const char* caption, DirectEffect run) {
    return {array, index, caption, K::Direct, run};
}
// The item that opens the parameter panel for a code: its place and caption are the code's row.
EffectMenuItem Panel(EffectCode code) {
    const EffectPanelEntry* e = FindEffectPanel(int(code));
    return {e->menu, e->index, e->menuItem, K::ColourPanel, nullptr, int16_t(code)};
}

// A direct item of the flip and edge menus: caption and routine are the geometry effects' row.
EffectMenuItem GeoRun(const char* array, int16_t index) {
    const GeometryMenuItem* m = FindGeometryMenuItem(array, index);
    return m ? Run(m->menu, m->index, m->caption, m->run) : Run(array, index, "", nullptr);
}

using ToneMode::OilPaint, ToneMode::Pop, ToneMode::SoftGreen, ToneMode::SoftOrange, ToneMode::SoftPurple,
    ToneMode::SoftRed, ToneMode::SoftYellow, ToneMode::Stripes, ToneMode::StrongBlue, ToneMode::StrongGreen,
    ToneMode::StrongRed, ToneMode::StrongYellow;
namespace PC = PointColour;
namespace RS = RandomStructural;
namespace SC = SpecialColour;

std::vector<EffectMenuItem> BuildItems() {
    return {
        // 翻转
        GeoRun("mnuPic", 0),
        GeoRun("mnuPic", 1),
        Sep("mnuPic", 2),
        GeoRun("mnuPic", 3),
        GeoRun("mnuPic", 4),
        GeoRun("mnuPic", 5),
        GeoRun("mnuPic", 6),

        // 颜色
        Panel(E::ChannelLevels),
        Sep("mnuCol", 1),
        Sub("mnuCol", 2, "删除要素", "mnuKill"),
        Sep("mnuCol", 3),
        Sub("mnuCol", 4, "交换色素", "mnuSwap"),
        Sep("mnuCol", 5),
        Panel(E::Brightness),
        Panel(E::Contrast),
        Sep("mnuCol", 8),
        Run("mnuCol", 9, "反相", OnSelection<&PC::InvertColors>),
        Sep("mnuCol", 10),
        Sub("mnuCol", 11, "颠倒元素", "mnuInv"),
        Sep("mnuCol", 12),
        Run("mnuCol", 13, "灰度", OnSelection<&PC::Grayscale>),
        Run("mnuKill", 0, "删除红色成分", OnSelectionWith<&PC::RemoveChannel, ColorChannel::Red>),
        Run("mnuKill", 1, "删除绿色成分", OnSelectionWith<&PC::RemoveChannel, ColorChannel::Green>),
        Run("mnuKill", 2, "删除兰色成分", OnSelectionWith<&PC::RemoveChannel, ColorChannel::Blue>),
        Run("mnuSwap", 0, "RGB --> BGR", OnSelectionWith<&PC::SwapChannels, SwapOrder::BGR>),
        Run("mnuSwap", 1, "RGB --> BRG", OnSelectionWith<&PC::SwapChannels, SwapOrder::BRG>),
        Run("mnuSwap", 2, "RGB --> GBR", OnSelectionWith<&PC::SwapChannels, SwapOrder::GBR>),
        Run("mnuSwap", 3, "RGB --> GRB", OnSelectionWith<&PC::SwapChannels, SwapOrder::GRB>),
        Run("mnuSwap", 4, "RGB --> RBG", OnSelectionWith<&PC::SwapChannels, SwapOrder::RBG>),
        Run("mnuInv", 0, "颠倒红色", OnSelectionWith<&PC::InvertChannel, ColorChannel::Red>),
        Run("mnuInv", 1, "颠倒绿色", OnSelectionWith<&PC::InvertChannel, ColorChannel::Green>),
        Run("mnuInv", 2, "颠倒兰色", OnSelectionWith<&PC::InvertChannel, ColorChannel::Blue>),

        // 过滤
        Run("mnuFilter", 0, "凸出", OnSelection<&Relief::Emboss>),
        Sub("mnuFilter", 1, "特殊凸出", "mnuEmbossSpecial"),
        Sep("mnuFilter", 2),
        Run("mnuFilter", 3, "雕刻", OnSelection<&Relief::Engrave>),
        Sep("mnuFilter", 4),
        Run("mnuFilter", 5, "霓虹灯", OnSelection<&Relief::Neon>),
        Sep("mnuFilter", 6),
        Run("mnuFilter", 7, "模糊图片", OnSelection<&BlurSharpen::Blur>),
        Run("mnuFilter", 8, "更加模糊", OnSelection<&BlurSharpen::BlurMore>),
        Sep("mnuFilter", 9),
        Run("mnuFilter", 10, "锐化图片", OnSelection<&BlurSharpen::Sharpen>),
        Sep("mnuFilter", 11),
        Panel(E::Diffuse),
        Sep("mnuFilter", 13),
        Panel(E::Erode),
        Panel(E::Weathering),
        Panel(E::Smoke),
        Run("mnuFilter", 17, "增加干扰", OnSelection<&RS::AddNoise>),
        Sep("mnuFilter", 18),
        Run("mnuFilter", 19, "凝固", OnSelectionWith<&RS::Solidify, 1.1f>),
        Run("mnuFilter", 20, "加强凝固", OnSelectionWith<&RS::Solidify, 1.5f>),
        Sep("mnuFilter", 21),
        Sub("mnuFilter", 22, "黑白", "mnuBW"),
        Sep("mnuFilter", 23),
        Sub("mnuFilter", 24, "柔和", "mnuSoft"),
        Sep("mnuFilter", 25),
        Sub("mnuFilter", 26, "加重颜色", "mnuHard"),
        Run("mnuEmbossSpecial", 0, "抑制红色", OnSelection<&Relief::EmbossSuppressRed>),
        Run("mnuEmbossSpecial", 1, "抑制绿色", OnSelection<&Relief::EmbossSuppressGreen>),
        Run("mnuEmbossSpecial", 2, "抑制兰色", OnSelection<&Relief::EmbossSuppressBlue>),
        Run("mnuBW", 0, "黑白过滤 1", OnSelectionWith<&PC::BlackWhite, int16_t(200)>),
        Run("mnuBW", 1, "黑白过滤 2", OnSelectionWith<&PC::BlackWhite, int16_t(150)>),
        Run("mnuBW", 2, "黑白过滤 3", OnSelectionWith<&PC::BlackWhite, int16_t(100)>),
        Run("mnuSoft", 0, "柔和红色", Tone<SoftRed>),
        Run("mnuSoft", 1, "柔和绿色", Tone<SoftGreen>),
        Run("mnuSoft", 2, "柔和橙色", Tone<SoftOrange>),
        Run("mnuSoft", 3, "柔和黄色", Tone<SoftYellow>),
        Run("mnuSoft", 4, "柔和紫色", Tone<SoftPurple>),
        Run("mnuHard", 0, "加重红色", Tone<StrongRed>),
        Run("mnuHard", 1, "加重绿色", Tone<StrongGreen>),
        Run("mnuHard", 2, "加重兰色", Tone<StrongBlue>),
        Run("mnuHard", 3, "加重黄色", Tone<StrongYellow>),

        // 特效
        Run("mnuSpFil", 0, "褐色", OnSelectionWith<&SC::Sepia, int16_t(128)>),
        Run("mnuSpFil", 1, "深褐", OnSelectionWith<&SC::Sepia, int16_t(256)>),
        Run("mnuSpFil", 2, "强光", OnSelection<&SC::HardLight>),
        Run("mnuSpFil", 3, "黄色", OnSelection<&SC::YellowTone>),
        Run("mnuSpFil", 4, "深灰", OnSelection<&SC::DarkGray>),
        Run("mnuSpFil", 5, "暗光", OnSelection<&SC::DimLight>),
        Run("mnuSpFil", 6, "日蚀", OnSelection<&SC::Eclipse>),
        Run("mnuSpFil", 7, "紫雨", OnSelection<&SC::PurpleRain>),
        Run("mnuSpFil", 8, "幽灵", OnSelection<&SC::Ghost>),
        Run("mnuSpFil", 9, "幻想", OnSelection<&SC::Fantasy>),
        Run("mnuSpFil", 10, "火焰", OnSelection<&SC::Flame>),
        Run("mnuSpFil", 11, "迷雾", OnSelection<&SC::Fog>),
        Run("mnuSpFil", 12, "斑纹", Tone<Stripes>),
        Run("mnuSpFil", 13, "流行", Tone<Pop>),
        Run("mnuSpFil", 14, "油画", Tone<OilPaint>),

        // 效果
        Panel(E::HorizontalBlinds),
        Panel(E::VerticalBlinds),
        Panel(E::HorizontalBlindsZigzag),
        Panel(E::VerticalBlindsZigzag),
        Sep("mnuEff", 4),
        Panel(E::HorizontalLines),
        Panel(E::VerticalLines),
        Panel(E::CrossLines),
        Panel(E::Matrix),
        Panel(E::ConcentricCircles),
        Panel(E::DiagonalLinesDown),
        Panel(E::DiagonalLinesUp),
        Panel(E::DiagonalCross),
        Panel(E::HorizontalWaves),
        Panel(E::VerticalWaves),
        Panel(E::HorizontalArches),
        Panel(E::VerticalArches),
        Panel(E::HorizontalTroughs),
        Panel(E::VerticalTroughs),

        // 边框
        Panel(E::SquareBorder),
        Panel(E::SquareBorderShrink),
        Panel(E::GradientBorder),
        Panel(E::GradientBorderShrink),
        Panel(E::SymmetricGradientBorder),
        Panel(E::SymmetricGradientBorderShrink),
        Sep("mnuBorder", 6),
        Panel(E::RoundBorder),
        Panel(E::GradientRoundBorder),
        Panel(E::SymmetricRoundBorder),

        // 填充
        Panel(E::SolidFill),
        Panel(E::GradientFill),
        Panel(E::SymmetricGradientFill),
        Panel(E::LaceFill),
        Panel(E::SymmetricLaceFill),
        Panel(E::CircularFill),
        Panel(E::SymmetricCircularFill),
        Sep("mnuMix", 7),
        {"mnuMix", 8, "填充图片", K::FillPanel, nullptr, 0},
        {"mnuMix", 9, "填充图案", K::FillPanel, nullptr, 1},

        // 变形
        {"mnuDef", 0, "挤压", K::EchoPanel},
        Sep("mnuDef", 1),
        Panel(E::Mosaic),
        Panel(E::MosaicSpeckled),
        Sep("mnuDef", 4),
        Panel(E::TwistHorizontal),
        Panel(E::TwistHorizontalArched),
        Panel(E::TwistVertical),
        Panel(E::TwistVerticalArched),
        Sep("mnuDef", 9),
        Panel(E::WallTiles),

        // 边缘: each item reads the picture with BeginEffect and shades it with (0, 0, W, H).
        GeoRun("mnuEdge", 0),
        GeoRun("mnuEdge", 1),
        Sub("mnuEdge", 2, "局部弯曲边缘", "mnuPEdge"),
        GeoRun("mnuPEdge", 0),
        GeoRun("mnuPEdge", 1),
        GeoRun("mnuPEdge", 2),
        Sep("mnuPEdge", 3),
        GeoRun("mnuPEdge", 4),
        GeoRun("mnuPEdge", 5),
        GeoRun("mnuPEdge", 6),
        Sep("mnuPEdge", 7),
        GeoRun("mnuPEdge", 8),
        GeoRun("mnuPEdge", 9),
        GeoRun("mnuPEdge", 10),
        Sep("mnuPEdge", 11),
        GeoRun("mnuPEdge", 12),
        GeoRun("mnuPEdge", 13),
        GeoRun("mnuPEdge", 14),
        Sep("mnuPEdge", 15),
        GeoRun("mnuPEdge", 16),
        GeoRun("mnuPEdge", 17),
        Sep("mnuPEdge", 18),
        GeoRun("mnuPEdge", 19),
        GeoRun("mnuPEdge", 20),
    };
}

}  // namespace

const std::vector<EffectMenu>& EffectMenus() {
    static const std::vector<EffectMenu> menus = {
        {"翻转", "mnuPicture", "mnuPic"},     {"颜色", "mnuColors", "mnuCol"},
        {"过滤", "mnuFilters", "mnuFilter"},  {"特效", "mnuSpecialFilters", "mnuSpFil"},
        {"效果", "mnuEffects", "mnuEff"},     {"边框", "mnuEffll", "mnuBorder"},
        {"填充", "mnuMixing", "mnuMix"},      {"变形", "mnuDeformation", "mnuDef"},
        {"边缘", "mnuEdges", "mnuEdge"},
    };
    return menus;
}

const std::vector<EffectMenuItem>& EffectMenuItems() {
    static const std::vector<EffectMenuItem> items = BuildItems();
    return items;
}

std::vector<const EffectMenuItem*> ItemsOf(const char* array) {
    std::vector<const EffectMenuItem*> out;
    for (const EffectMenuItem& item : EffectMenuItems())
        if (std::strcmp(item.array, array) == 0) out.push_back(&item);
    return out;
}
