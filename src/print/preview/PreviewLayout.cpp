#include "print/preview/PreviewLayout.h"

#include <cmath>

#include "platform/Runtime.h"

namespace PreviewLayout {
namespace {

void Set(int16_t& target, double value) {
    if (const auto v = Runtime::CInt(value)) target = *v;
}

}  // namespace

LayoutResult ComputeLayout(const LayoutInput& in, const LayoutResult& previous) {
    LayoutResult r = previous;
    r.PageLeft = 100;
    r.PageTop = 100;
    const double vw = double(in.WindowWidth) - (in.SidePanelVisible ? SidePanelWidth : 0);
    const double vh = double(in.WindowHeight) - 570;
    Set(r.ViewportWidth, vw);
    Set(r.ViewportHeight, vh);

    BarPlace& v = r.VBar;
    BarPlace& h = r.HBar;
    Set(v.Min, 100);
    Set(v.Max, vh - in.PageHeight - 170 - in.HBarHeight);
    Set(v.Value, 100);
    v.Visible = in.PageHeight > vh;
    h.Visible = in.PageWidth > vw;
    Set(v.Left, vw - in.VBarWidth - 150);
    Set(v.Top, 0);
    Set(v.Width, BarThickness);
    Set(v.Height, vh - 50 - (h.Visible ? in.HBarHeight : 0));
    Set(h.Min, 100);
    Set(h.Max, vw - in.PageWidth - 170 - BarThickness);
    Set(h.Value, 100);
    Set(h.Left, 0);
    Set(h.Top, vh - in.HBarHeight - 50);
    Set(h.Width, vw - 115 - (v.Visible ? BarThickness : 0));
    Set(h.Height, BarThickness);
    v.Value = v.Min;
    h.Value = h.Min;
    Set(r.PageLeft, vw - 510 > in.PageWidth ? (vw - in.PageWidth - 510) / 2 : 100);
    Set(r.PageTop, vh - 510 > in.PageHeight ? (vh - in.PageHeight - 510) / 2 : 100);
    return r;
}

int16_t StepBar(int16_t min, int16_t max, int16_t value, bool down) {
    const double step = double(max) / 20;
    const double aMax = std::abs(double(max)), aValue = std::abs(double(value)), aMin = std::abs(double(min));
    double next;
    if (down) next = aMax / 20 > aMax - aValue ? max : value + step;
    else next = aMax / 20 > aValue - aMin ? min : value - step;
    return Runtime::CInt(next).value_or(value);
}

}  // namespace PreviewLayout
