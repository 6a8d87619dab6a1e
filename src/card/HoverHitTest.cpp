#include "card/CardSurface.h"

#include <cmath>

#include "platform/Runtime.h"

namespace {

// Tolerances in twips; the pointer moves in whole pixels of 15 twips.
constexpr float StraightBelow = 0.05f;
constexpr float OnStraightLine = 0.02f;
constexpr double SlopeLow = 0.9, SlopeHigh = 1.1;
constexpr float FlatDivisor = 0.001f;
constexpr float OnEndPoint = 0.03f;
constexpr float OnOutline = 0.03f;
constexpr float ZoneNear = 0.01f, ZoneFar = 0.05f;
constexpr float OnMiddle = 0.03f;

bool Between(float v, float a, float b) { return (a < v && v < b) || (b < v && v < a); }

bool LineBodyHit(const Element& l, float x, float y) {
    if (std::abs(l.X1 - l.X2) < StraightBelow) return std::abs(x - l.X1) < OnStraightLine && Between(y, l.Y1, l.Y2);
    if (std::abs(l.Y1 - l.Y2) < StraightBelow) return std::abs(y - l.Y1) < OnStraightLine && Between(x, l.X1, l.X2);
    // The three alternatives of the extent test, as they stand: they are not "both between".
    const bool extent = (l.X1 < x && x < l.X2) || (l.X2 < x && x < l.X1 && l.Y1 < y && y < l.Y2) ||
                        (l.Y2 < y && y < l.Y1);
    if (!extent) return false;
    const double d = y == l.Y1 ? double(FlatDivisor) : double(y - l.Y1);
    const double r = ((double(x) - l.X1) / d) / ((double(l.X2) - l.X1) / (double(l.Y2) - l.Y1));
    return SlopeLow < r && r < SlopeHigh;
}

bool ShapeBodyHit(const Element& s, float x, float y) {
    const float L = s.Left, T = s.Top, R = s.Left + s.Width, B = s.Top + s.Height;
    if (s.BackStyle == 0) {
        if (std::abs(x - L) < OnOutline || std::abs(x - R) < OnOutline) return T < y && y < B;
        if (std::abs(y - T) < OnOutline || std::abs(y - B) < OnOutline) return L < x && x < R;
        return false;
    }
    return L < x && x < R && T < y && y < B;
}

bool LineEndHit(const Element& l, float x, float y, GripPosition& grip) {
    if (std::abs(x - l.X1) < OnEndPoint && std::abs(y - l.Y1) < OnEndPoint) {
        grip = GripPosition::TopLeft;
        return true;
    }
    if (std::abs(x - l.X2) < OnEndPoint && std::abs(y - l.Y2) < OnEndPoint) {
        grip = GripPosition::TopRight;
        return true;
    }
    return false;
}

bool HandleZoneHit(const Element& e, float x, float y, GripPosition& grip) {
    const float L = e.Left, T = e.Top, W = e.Width, H = e.Height;
    const bool top = T - ZoneFar < y && y < T - ZoneNear;
    const bool bottom = T + H + ZoneNear < y && y < T + H + ZoneFar;
    const bool middleRow = std::abs(y - (T + H / 2)) < OnMiddle;
    auto pick = [&](GripPosition t, GripPosition b, GripPosition m, bool middleAllowed) {
        if (top) grip = t;
        else if (bottom) grip = b;
        else if (middleRow && middleAllowed) grip = m;
        else return false;
        return true;
    };
    if (L - ZoneFar < x && x < L - ZoneNear)
        return pick(GripPosition::TopLeft, GripPosition::BottomLeft, GripPosition::Left, true);
    if (L + W + ZoneNear < x && x < L + W + ZoneFar)
        return pick(GripPosition::TopRight, GripPosition::BottomRight, GripPosition::Right, true);
    if (std::abs(x - (L + W / 2)) < OnMiddle) return pick(GripPosition::Top, GripPosition::Bottom, GripPosition::Top, false);
    return false;
}

}  // namespace

void CardSurface::HoverHitTest(int16_t Index, float x, float y) {
    S.OverElement = false;
    S.OverElementEdge = false;
    if (ZOrderCount <= 0 || S.CurrentEditState == EditState::Resize) return;
    ElementRef hit;
    for (const ZOrderEntry& entry : ZOrderList) {
        const Element* e = Find(entry);
        if (!e || SideOfTag(e->Tag) != Index || !e->Visible) continue;
        S.ScanControl = e->Ref();
        // One variable keeps the hit of either kind; the walk runs back to front, so the front one stays.
        auto bodyHit = [&] {
            hit = e->Ref();
            S.OverElement = true;
        };
        auto edgeHit = [&](GripPosition grip) {
            S.ActiveGrip = grip;
            hit = e->Ref();
            S.OverElementEdge = true;
        };
        GripPosition grip = GripPosition::TopLeft;
        if (e->Kind == ElementKind::Line) {
            if (LineBodyHit(*e, x, y)) bodyHit();
            if (S.GroupSelected && LineEndHit(*e, x, y, grip)) edgeHit(grip);
            continue;
        }
        if (e->Kind == ElementKind::Shape && ShapeBodyHit(*e, x, y)) bodyHit();
        if (S.GroupSelected && HandleZoneHit(*e, x, y, grip)) edgeHit(grip);
    }
    if (S.OverElement || S.OverElementEdge) {
        S.ScanControl = hit;
        S.PreviousEditState = S.CurrentEditState;
        S.CurrentEditState = S.OverElement ? EditState::OverElement : EditState::Resize;
    }
}

float CardSurface::SnapToGridValue(float v) const {
    float step = S.SnapGrid / 96.0f;
    if (step == 0) step = 1;
    const float q = float(Runtime::Int(double(v) / double(step)));
    const float r = v - q * step;
    return r > step / 2 ? v - r + step : v - r;
}
