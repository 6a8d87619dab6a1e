#include "controls/ButtonFace.h"

#include <algorithm>

namespace ButtonFace {

OleColor ShadeColor(OleColor colour, int16_t amount, bool scaleBlue) {
    const int r = Ole::Red(colour) + amount;
    const int g = Ole::Green(colour) + amount;
    const int blue = Ole::Blue(colour);
    // integer division truncating toward zero, as C++ does
    const int b = scaleBlue ? blue + (blue * amount) / 192 : blue + amount;
    return Ole::RGB(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

std::vector<OleColor> BuildGradientColors(int n, OleColor start, OleColor end) {
    std::vector<OleColor> colours;
    if (n <= 0) return colours;
    colours.reserve(size_t(n));
    colours.push_back(start);
    float r = float(Ole::Red(start)), g = float(Ole::Green(start)), b = float(Ole::Blue(start));
    if (n == 1) return colours;
    const float steps = float(n - 1);
    const float dr = (float(Ole::Red(end)) - r) / steps;
    const float dg = (float(Ole::Green(end)) - g) / steps;
    const float db = (float(Ole::Blue(end)) - b) / steps;
    auto clampChannel = [](float v) { return std::clamp(v, 0.0f, 255.0f); };
    for (int k = 1; k < n; ++k) {
        r = clampChannel(r + dr);
        g = clampChannel(g + dg);
        b = clampChannel(b + db);
        colours.push_back(Ole::RGB(int(r), int(g), int(b)));
    }
    return colours;
}

GradientStrips PlanGradientStrips(int extent, int screenExtent) {
    if (extent <= 0) return {1, 0};
    if (screenExtent / extent < 4) return {2, extent / 2};
    return {1, extent};
}

ColorSet RebuildColorSet(ButtonStyle style, OleColor back, OleColor hoverBack) {
    ColorSet s;
    s.FaceColor = s.PressedFaceColor = back;
    s.HoverFaceColor = hoverBack;
    switch (style) {
    case ButtonStyle::ShadedRound:
        s.FaceColor = ShadeColor(s.FaceColor, 48, true);
        s.PressedFaceColor = ShadeColor(s.FaceColor, -32, true);
        s.HoverFaceColor = ShadeColor(s.HoverFaceColor, 48, true);
        s.CheckedFaceColor = ShadeColor(White, -32, true);
        break;
    case ButtonStyle::DarkOutline:
        s.PressedFaceColor = ShadeColor(Grey, 12);
        s.CheckedFaceColor = ShadeColor(s.PressedFaceColor, 31);
        break;
    case ButtonStyle::BlackRounded:
        s.FaceColor = ShadeColor(s.FaceColor, 31);
        s.PressedFaceColor = ShadeColor(Grey, -16);
        s.HoverFaceColor = ShadeColor(s.HoverFaceColor, 31);
        s.CheckedFaceColor = ShadeColor(Grey, 16, true);
        break;
    default:
        s.CheckedFaceColor = ShadeColor(White, -32);
        break;
    }
    return s;
}

}  // namespace ButtonFace
