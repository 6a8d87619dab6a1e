#include "shell/DesignCommand.h"

namespace {

using C = CommandContainer;
constexpr CommandStart On = CommandStart::Enabled;
constexpr CommandStart Off = CommandStart::Disabled;
constexpr CommandStart Hid = CommandStart::Hidden;
constexpr C Bar = C::Toolbar;

// Row i is button cool(i).
constexpr std::array<CommandRow, DesignCommandCount> kTable{{
    {0, Bar, 300, 0, 405, 375, "新建名片文件", "", true, On},
    {1, Bar, 710, 0, 405, 375, "打开名片文件", "", true, On},
    {2, Bar, 1120, 0, 405, 375, "保存名片文件", "", true, On},
    {3, Bar, 1530, 0, 405, 375, "预览/打印名片", "", true, On},
    {4, Bar, 7620, 0, 405, 375, "打开帮助文档", "", true, On},
    {5, Bar, 8010, 0, 405, 375, "关于[Vexmora}", "", true, On},
    {6, Bar, 8400, 0, 405, 375, "退出系统", "", true, On},
    {7, Bar, 3990, 0, 405, 375, "撤消", "", true, Off},
    {8, Bar, 4410, 0, 405, 375, "重做", "", true, Off},
    {9, Bar, 2130, 0, 405, 375, "剪切所选元素", "", true, Off},
    {10, Bar, 2550, 0, 405, 375, "复制所选元素", "", true, Off},
    {11, Bar, 2970, 0, 405, 375, "把剪切或者复制的元素粘贴到名片中", "", true, Off},
    {12, Bar, 5040, 0, 405, 375, "把当前所选元素置于顶层", "", true, Off},
    {13, Bar, 5430, 0, 405, 375, "把当前所选元素置于底层", "", true, Off},
    {14, Bar, 3390, 0, 405, 375, "从名片中清除所选元素", "", true, Off},
    {15, Bar, 0, 0, 9285, 375, "", "", false, Off},
    {16, Bar, 0, 0, 405, 375, "工具栏", "", true, On},
    {17, Bar, 8700, -60, 405, 435, "喂，别老用鼠标指着我。", "", true, On},
    {18, Bar, 0, 390, 10185, 375, "", "", false, Off},
    {19, Bar, 0, 390, 405, 375, "工具栏", "", true, On},
    {20, Bar, 300, 390, 405, 375, "增大宽度,Shift+方向键,", "", true, Off},
    {21, Bar, 710, 390, 405, 375, "减小宽度,Shift+方向键", "", true, Off},
    {22, Bar, 1120, 390, 405, 375, "增大高度,Shift+方向键", "", true, Off},
    {23, Bar, 1530, 390, 405, 375, "减小高度,Shift+方向键", "", true, Off},
    {24, Bar, 2130, 390, 405, 375, "上移半毫米，支持键盘方向键。", "", true, Off},
    {25, Bar, 2550, 390, 405, 375, "下移半毫米，支持键盘方向键。", "", true, Off},
    {26, Bar, 2970, 390, 405, 375, "左移半毫米，支持键盘方向键。", "", true, Off},
    {27, Bar, 3390, 390, 405, 375, "右移半毫米，支持键盘方向键。", "", true, Off},
    {28, Bar, 3990, 390, 405, 375, "多个元素左对齐,Alt+方向键", "", true, Off},
    {29, C::LineShapePanel, 300, 7470, 1275, 375, "水平放置选中的线条", "水平放置    ", true, On},
    {30, C::LineShapePanel, 1710, 7470, 1275, 375, "垂直放置选中的线条", "垂直放置    ", true, On},
    {31, C::BackgroundPanel, 150, 720, 1305, 375, "打开背景图库", "背景图库>>    ", true, On},
    {32, C::BackgroundPanel, 1860, 720, 1305, 375, "把电脑中的图片文件设置为名片背景图",
     "自 定 义>>   ", true, On},
    {33, C::BackgroundPanel, 1860, 1290, 1305, 375, "清除背景图/色", "清除图/色    ", true, On},
    {34, C::TextPanel, 270, 960, 405, 375, "转换为繁体", "繁 ", false, On},
    {35, C::TextPanel, 1065, 960, 405, 375, "转换为简体", "简 ", false, On},
    {36, C::TextPanel, 1845, 960, 405, 375, "转为对应拼音", "拼 ", false, On},
    {37, C::TextPanel, 2640, 960, 405, 375, "检索对应英文或者中文", "检 ", false, On},
    {38, Bar, 4400, 390, 405, 375, "多个元素右对齐,Alt+方向键", "", true, Off},
    {39, Bar, 4810, 390, 405, 375, "多个元素顶端对齐,Alt+方向键", "", true, Off},
    {40, Bar, 5220, 390, 405, 375, "多个元素底端对齐,Alt+方向键", "", true, Off},
    {41, C::TextPanel, 1890, 2640, 585, 375, "增大字号", "", true, On},
    {42, C::TextPanel, 2520, 2640, 585, 375, "减小字号", "", true, On},
    {43, Bar, 5820, 390, 405, 375, "水平居中", "", true, Off},
    {44, Bar, 6240, 390, 405, 375, "垂直居中", "", true, Off},
    {45, Bar, 6840, 390, 405, 375, "宽度相同", "", true, Off},
    {46, Bar, 7260, 390, 405, 375, "高度相同", "", true, Off},
    {47, Bar, 7860, 390, 405, 375, "移到最左边,Ctrl+方向键", "", true, Off},
    {48, Bar, 8280, 390, 405, 375, "移到最右边,Ctrl+方向键", "", true, Off},
    {49, Bar, 8700, 390, 405, 375, "移到最上端,Ctrl+方向键", "", true, Off},
    {50, Bar, 9120, 390, 405, 375, "移到最下端,Ctrl+方向键", "", true, Off},
    {51, C::LogoPanel, 210, 6210, 1305, 375, "把电脑中的图片文件设置标志图", "自定义>>    ", true, On},
    {52, C::LogoPanel, 210, 6720, 1305, 375, "从摄像头获取", "视频获取>>    ", true, On},
    {53, C::TextPanel, 150, 8220, 1245, 405, "竖排当前标签文本", "竖排文本    ", true, On},
    {54, C::PartsBox, 0, 0, 735, 375, "", "部件  ", true, Off},
    {55, C::TextPanel, 1920, 8220, 1245, 405, "横排当前标签文本", "横排文本    ", true, On},
    {56, C::TextPanel, 90, 7260, 555, 405, "设置标签字形为常规", "常规  ", false, On},
    {57, C::TextPanel, 705, 7260, 555, 405, "设置标签字形为粗体", "粗体  ", false, On},
    {58, C::TextPanel, 1320, 7260, 555, 405, "设置标签字形为斜体", "斜体  ", false, On},
    {59, C::TextPanel, 1935, 7260, 555, 405, "设置标签字形为粗斜体", "粗斜  ", false, On},
    {60, C::TextPanel, 2550, 7260, 705, 405, "设置／取消下划线", "下划线  膨胀", false, On},
    {61, C::ColorBlockPanel, 270, 3420, 1275, 375, "将元素区域水平撑满名片边界", "水平撑满    ",
     true, On},
    {62, C::ColorBlockPanel, 1770, 3420, 1275, 375, "将元素区域垂直撑满名片边界", "垂直撑满    ",
     true, On},
    {63, C::BackgroundPanel, 690, 8010, 2025, 375, "网上搜索背景图", "百度搜图>>  ", true, On},
    {64, C::BackgroundPanel, 150, 1290, 1305, 375, "背景图特校处理", "背景处理>>    ", true, On},
    {65, C::LogoPanel, 1680, 6210, 1305, 375, "标志图特校处理", "标志处理>>    ", true, On},
    {66, C::BackgroundPanel, 690, 5895, 2025, 375, "随机彩点大小生成多彩色彩点图",
     "随机彩点大小      ", true, Hid},
    {67, C::BackgroundPanel, 690, 5340, 2025, 375, "随机色彩搭配生成多彩色彩点图",
     "随机色彩搭配      ", true, Hid},
    {68, C::BackgroundPanel, 690, 6465, 2025, 375, "随机影像点大小生成彩图",
     "随机影像点大小       ", true, Hid},
    {69, C::BackgroundPanel, 690, 7020, 2025, 375, "随机彩点+影像点大小生成彩图", "随机彩点+影像点       ",
     true, Hid},
    {70, Bar, 6450, 0, 375, 375, "名片编辑区恢复原始大小", "", true, Off},
    {71, Bar, 6030, 0, 405, 375, "放大名片编辑区", "", true, On},
    {72, Bar, 7020, 0, 405, 375, "设计名片大小横版/直版", "", true, On},
}};

constexpr std::array<SeparatorPlace, 11> kSeparators{{
    {2010, 30}, {3870, 30}, {4890, 30}, {5910, 30}, {6900, 30}, {7500, 30},
    {2010, 420}, {3870, 420}, {5700, 420}, {6720, 420}, {7740, 420},
}};

constexpr bool RowsInIndexOrder() {
    for (int i = 0; i < DesignCommandCount; ++i)
        if (kTable[size_t(i)].Index != i) return false;
    return true;
}
static_assert(RowsInIndexOrder(), "row i of the command table must be button i");

}  // namespace

const std::array<CommandRow, DesignCommandCount>& CommandTable() { return kTable; }
const CommandRow& CommandRowOf(DesignCommand command) { return kTable[size_t(command)]; }
const std::array<SeparatorPlace, 11>& ToolbarSeparators() { return kSeparators; }
