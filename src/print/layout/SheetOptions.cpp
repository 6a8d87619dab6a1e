#include "print/layout/SheetOptions.h"

namespace SheetOptions {
namespace {

struct OptionTexts {
    const char16_t* caption;
    const char16_t* toolTip;
};

constexpr std::array<OptionTexts, SheetOptionCount> kTexts = {{
    {u"四角线", u"手动切卡器切卡辅助线"},
    {u"平分线", u"打印分隔线"},
    {u"基准线", u"自动切卡器切卡辅助线"},
    {u"彩色打印", u"彩色打印输出"},
    {u"镜像打印", u"水平翻转后打印"},
    {u"单张打印", u"打印单张样品,为了使正反面重合且节约纸张,请选择B5纸竖向打印."},
}};

const OptionTexts* TextsOf(SheetOption option) {
    const int i = int(option);
    return i >= 0 && i < SheetOptionCount ? &kTexts[size_t(i)] : nullptr;
}

}  // namespace

QString Caption(SheetOption option) {
    const OptionTexts* t = TextsOf(option);
    return t ? QString::fromUtf16(t->caption) : QString();
}

QString ToolTip(SheetOption option) {
    const OptionTexts* t = TextsOf(option);
    return t ? QString::fromUtf16(t->toolTip) : QString();
}

QString StateText(bool ticked) { return ticked ? QStringLiteral("1") : QStringLiteral("0"); }

bool StateFromText(const QString& text) { return text.trimmed() == QLatin1String("1"); }

QImage MirroredCapture(const QImage& capture, bool mirrored) {
    return mirrored ? capture.mirrored(true, false) : capture;
}

ModeChoice ModeForMirror(bool mirrored) {
    return mirrored ? ModeChoice{PrintMode::Picture, false} : ModeChoice{PrintMode::Text, true};
}

SingleCardSwitch SwitchSingleCard(SheetOptionStates& states, bool on) {
    states[SheetOption::SingleCard] = on;
    SingleCardSwitch result;
    result.GuideBoxesEnabled = !on;
    result.SettingPanelsLocked = on;
    if (!on) return result;
    for (const SheetOption o : {SheetOption::DividingLines, SheetOption::BaseMarks}) {
        if (!states[o]) continue;
        states[o] = false;
        result.SwitchedOff.push_back(o);
    }
    return result;
}

std::optional<int16_t> CardCount(int16_t rows, int16_t columns) {
    const int32_t product = int32_t(rows) * columns;
    if (product < -32768 || product > 32767) return std::nullopt;
    return int16_t(product);
}

bool CardImageVisible(int index, int16_t rows, int16_t columns, bool singleCard) {
    if (index == 0) return true;
    if (singleCard || index < 0) return false;
    return index < CardCount(rows, columns).value_or(0);
}

std::vector<CutGuides::CardImage> CardImagesOnPage(const std::vector<SheetLayout::CardPosition>& placed,
                                                   int16_t rows, int16_t columns, bool singleCard) {
    std::vector<CutGuides::CardImage> images;
    images.reserve(placed.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        const SheetLayout::CardPosition& c = placed[i];
        images.push_back({c.Left, c.Top, c.Width, c.Height, CardImageVisible(int(i), rows, columns, singleCard)});
    }
    return images;
}

int LastCardIndex(int16_t cardCount, bool singleCard) {
    return singleCard ? 0 : cardCount - 1;
}

GuideChoice GuidesToDraw(const SheetOptionStates& states) {
    return {states[SheetOption::CornerMarks], states[SheetOption::DividingLines], states[SheetOption::BaseMarks]};
}

}  // namespace SheetOptions
