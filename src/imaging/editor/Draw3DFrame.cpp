#include "imaging/editor/Draw3DFrame.h"

#include <algorithm>

OleColor TranslateColor(OleColor colour) {
    if (Ole::IsSystemColor(colour)) return Ole::ResolveColor(colour);
    return (colour >> 24) != 0 ? 0 : colour;
}

namespace {

void Plot(QImage& img, int x, int y, OleColor c) {
    if (img.valid(x, y)) img.setPixel(x, y, qRgb(Ole::Red(c), Ole::Green(c), Ole::Blue(c)));
}

// The four lines at distance k; each line leaves out its end point.
void Ring(QImage& img, const QRect& r, int k, OleColor leftTop, OleColor rightBottom) {
    const int L = r.x(), T = r.y(), W = r.width(), H = r.height();
    for (int y = T - k; y < T + H + k; ++y) Plot(img, L - k, y, leftTop);
    for (int x = L - k; x < L + W + k; ++x) Plot(img, x, T - k, leftTop);
    for (int y = T - k; y < T + H + k; ++y) Plot(img, L + W + k, y, rightBottom);
    for (int x = L - k; x < L + W + k + 1; ++x) Plot(img, x, T + H + k, rightBottom);
}

}  // namespace

void Draw3DFrame(QImage& container, OleColor containerBackColor, const QRect& control,
                 int16_t width, int32_t style, int32_t band) {
    if (style > 4) style = 3;
    const OleColor base = TranslateColor(containerBackColor);
    const int r = Ole::Red(base), g = Ole::Green(base), b = Ole::Blue(base);
    auto up = [](int v) { return std::min(v + 64, 255); };
    auto down = [](int v) { return std::max(v - 64, 0); };
    const OleColor light = Ole::RGB(up(r), up(g), up(b));
    const OleColor dark = Ole::RGB(down(r), down(g), down(b));
    OleColor outerLT = 0, outerRB = 0, innerLT = 0, innerRB = 0;
    switch (style) {
    case 0: outerLT = light, outerRB = dark, innerLT = light, innerRB = dark; break;
    case 1: outerLT = light, outerRB = dark, innerLT = dark, innerRB = light; break;
    case 2: outerLT = dark, outerRB = light, innerLT = light, innerRB = dark; break;
    case 3: outerLT = dark, outerRB = light, innerLT = dark, innerRB = light; break;
    case 4: outerLT = outerRB = innerLT = innerRB = base; break;
    default: break;  // negative: all black
    }
    const int d = width + 1;
    for (int k = d; k >= (band != 0 ? 1 : d); --k) Ring(container, control, k, outerLT, outerRB);
    Ring(container, control, 1, innerLT, innerRB);
}
