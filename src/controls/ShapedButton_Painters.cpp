// The redraw pipeline of the shaped button and its eight face painters.
#include <QPainter>
#include <array>

#include "controls/ShapedButton.h"
#include "controls/ShapedButton_Picture.h"
#include "platform/Desktop.h"
#include "platform/Runtime.h"

using ButtonFace::Black;
using ButtonFace::Grey;
using ButtonFace::ShadeColor;
using ButtonFace::White;

namespace {
constexpr int32_t None = -1;
OleColor Resolve(OleColor c) { return Ole::ResolveColor(c); }
}  // namespace

// One redraw: the scratch points and edge colours, the look code and the draw code.
class ShapedButton_Painter {
public:
    explicit ShapedButton_Painter(ShapedButton& b)
        : b(b), W(b.SW()), H(b.SH()), L(b.slantInsetLeft_), T(b.slantRightStart_) { E.fill(None); }

    int16_t Paint();
    int32_t FrameColor() const { return E[12]; }

private:
    ShapedButton& b;
    const int W, H, L, T;
    std::array<QPoint, 16> P{};
    std::array<int32_t, 13> E{};  // 1..12
    int16_t look = 0;
    int16_t code = 0;

    bool hovering() const { return b.hoverTimerOn_; }
    bool pressed() const { return b.pressed(); }
    bool command() const { return b.mode_ == ButtonMode::Command; }
    bool enabled() const { return b.isEnabled(); }
    int shape() const { return int(b.shape_); }
    bool flatOrSlant() const { return shape() <= 3; }

    void PrepareFaceClip();
    void FillFace(OleColor face, OleColor gradientEnd, OleColor hoverFace);
    void DrawCaptionAndPicture(OleColor face, int32_t textColour, bool checked, bool checkOrOption);
    void drawText(const QString& text, ButtonRect r, OleColor colour);
    void DrawEdgeRings(int outerPenStyle);
    void DrawFocusFrame(int32_t colour, bool solid, bool aroundContent);
    void clipTo(const std::optional<QRegion>& r) {
        if (r) b.mem_.setClip(*r); else b.mem_.clearClip();
    }

    // frame steps 1-3 with the face given; false when nothing is to be drawn
    bool frameFace(OleColor face, int32_t& textColour);
    void frameEnding();
    int32_t frameFocusColour(OleColor face, int32_t textColour) const;

    // the painters of styles 0, 1, 4 and 6 differ only in their edge colours
    void PaintFramed(void (ShapedButton_Painter::*edges)());
    void EdgesStandard3D();
    void EdgesFramed3D();
    void EdgesFlat();
    void EdgesSoftBevel();
    void PaintShadedRound();
    void PaintDarkOutline();
    void PaintFlatHover();
    void PaintBlackRounded();
};

int16_t ShapedButton_Painter::Paint() {
    switch (b.style_) {
    case ButtonStyle::Standard3D: PaintFramed(&ShapedButton_Painter::EdgesStandard3D); break;
    case ButtonStyle::Framed3D: PaintFramed(&ShapedButton_Painter::EdgesFramed3D); break;
    case ButtonStyle::ShadedRound: PaintShadedRound(); break;
    case ButtonStyle::DarkOutline: PaintDarkOutline(); break;
    case ButtonStyle::Flat: PaintFramed(&ShapedButton_Painter::EdgesFlat); break;
    case ButtonStyle::FlatHover: PaintFlatHover(); break;
    case ButtonStyle::SoftBevel: PaintFramed(&ShapedButton_Painter::EdgesSoftBevel); break;
    case ButtonStyle::BlackRounded: PaintBlackRounded(); break;
    }
    return code;
}

void ShapedButton_Painter::PrepareFaceClip() {
    if (b.CustomClickShift()) { code = 0; return; }
    code = 1;
    const bool flatHover = b.style_ == ButtonStyle::FlatHover;
    if (flatHover && !hovering() && !pressed() && !b.value_) { b.mem_.clearClip(); return; }
    const auto keptMode = b.gradMode_;
    b.mem_.clearClip();
    const bool notSixSeven = shape() != 6 && shape() != 7;
    bool rim = false;
    if (flatHover && (b.value_ || notSixSeven)) {
        // the raised rim: white at the top to grey at the bottom, one pixel round the face
        b.gradMode_ = GradientMode::TopToBottom;
        b.FillGradient(White, Grey);
        clipTo(b.inset1_);
        code = 4;
        rim = true;
    }
    if ((pressed() || b.value_) && notSixSeven) {
        clipTo(b.inset1_);
        b.gradMode_ = GradientMode::TopToBottom;
        b.FillGradient(Grey, White);
        clipTo(b.inset2_);
        code = 4;
        rim = true;
    }
    if (!rim) {
        if (shape() == 7 || (shape() == 6 && hovering())) {
            b.mem_.frameRegion(b.window_, shape() == 7 ? Resolve(b.back_) : Black);
            clipTo(b.inset1_);
            code = 3;
        } else if (shape() != 6) {
            clipTo(b.inset1_);
            code = 3;
        }
    }
    b.gradMode_ = keptMode;
}

void ShapedButton_Painter::FillFace(OleColor face, OleColor gradientEnd, OleColor hoverFace) {
    PrepareFaceClip();
    if (code == 0) return;
    look = pressed() ? 2 : ((b.stateFlags_ & StateFlags::ShowsDefault) ? 1 : 0);
    const bool useHover = hovering() && ((!pressed() && command()) || (!command() && !b.value_));
    const OleColor fill = useHover ? hoverFace : face;
    if (b.gradMode_ != GradientMode::None && !b.value_ && shape() < 7) {
        if (hovering() && !pressed() && b.gradColor_ != b.hoverBack_)
            b.DrawBox(0, 0, W, H, hoverFace);
        else
            b.FillGradient(face, gradientEnd);  // the gradient always starts at the face
    } else if (b.style_ == ButtonStyle::ShadedRound && !(!enabled() && command())) {
        const int rows = int(Runtime::RoundHalfEven(H));
        for (int y = 0; y <= rows; ++y) {
            const auto amount = int16_t(Runtime::RoundHalfEven(-(25.0 / H) * y));
            b.DrawBox(0, y, W, y + 1, ShadeColor(fill, amount, true));
        }
    } else {
        b.DrawBox(0, 0, W, H, fill);
    }
}

void ShapedButton_Painter::drawText(const QString& text, ButtonRect r, OleColor colour) {
    if (r.width() <= 0 || r.height() <= 0) return;
    QPainter p(&b.memory_);
    QRegion clip(r.left, r.top, r.width(), r.height());
    if (b.mem_.clip()) clip &= *b.mem_.clip();
    p.setClipRegion(clip);
    p.setFont(b.captionFont_);
    p.setPen(Ole::ToQColor(Resolve(colour)));
    int flags = Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
    switch (b.capAlign_) {
    case CaptionAlign::Left: flags |= Qt::AlignLeft; break;
    case CaptionAlign::Right: flags |= Qt::AlignRight; break;
    case CaptionAlign::Center: flags |= Qt::AlignHCenter; break;
    }
    p.drawText(QRect(r.left, r.top, r.width(), r.height()), flags, text);
}

void ShapedButton_Painter::DrawCaptionAndPicture(OleColor face, int32_t textColour, bool checked, bool) {
    ButtonRect cr = b.captionRect_, pr = b.pictureRect_;
    if ((checked || pressed()) && b.style_ != ButtonStyle::DarkOutline) {
        const int dx = flatOrSlant() ? 1 : 0;
        cr = cr.moved(dx, 1);
        pr = pr.moved(dx, 1);
    }
    if (!(b.value_ && b.isCustomShape())) b.DrawButtonPicture(pr);
    if (b.caption_.isEmpty() || (shape() > 4 && !b.value_)) return;
    const QString text = ShapedButton_Layout::CaptionDrawText(b.caption_);
    if (enabled()) {
        OleColor colour;
        if (hovering() && !pressed())
            colour = Resolve(b.hoverFore_);
        else if ((!b.value_ && b.gradMode_ != GradientMode::None) || b.style_ != ButtonStyle::BlackRounded)
            colour = Resolve(b.fore_);
        else
            colour = OleColor(textColour);
        if (b.capStyle_ != CaptionStyle::Flat) {
            const int16_t d = b.capStyle_ == CaptionStyle::Engraved ? 40 : -40;
            drawText(text, cr.moved(-1, 0), ShadeColor(face, d));
            drawText(text, cr.moved(1, 2), ShadeColor(face, int16_t(-d)));
            drawText(text, cr.moved(0, 1), colour);
        } else {
            drawText(text, cr, colour);
        }
    } else if (textColour < 0 || b.gradMode_ != GradientMode::None) {
        drawText(text, cr.moved(1, 1), White);
        drawText(text, cr, Grey);
    } else {
        drawText(text, cr, OleColor(textColour));
    }
}

void ShapedButton_Painter::DrawEdgeRings(int outerPenStyle) {
    int a = 0, c = 0;
    if (shape() >= 1 && shape() <= 3) {
        a = (shape() == 1 || shape() == 3) ? 1 : 0;
        c = (shape() == 2 || shape() == 3) ? 1 : 0;
    }
    const int bb = c;
    P[0] = {L - 4 * a + 2, H - 3};   P[8] = {W - 2 - 2 * bb, H - 2};
    P[1] = {2 * a + 2, 2};           P[9] = {L - 4 * a, H - 2};
    P[2] = {T + 3 * bb - 3, 2};      P[10] = {L - a, H - 1 + a};
    P[3] = {W - 3 - 3 * bb, H - 3};  P[11] = {0, 0};
    P[4] = {L - 4 * a + 1, H - 3};   P[12] = {T + bb - 1, 0};
    P[5] = {L - 3 * a + 1, H - 2};   P[13] = {W - 1, H - 1 + bb};
    P[6] = {a + 1, 1};               P[14] = {L - 2 * a - 1, H - 1};
    P[7] = {T + 2 * bb - 2, 1};      P[15] = {W - 1, H - 1};
    static constexpr int kStart[] = {0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13};
    int32_t last = None;
    bool any = false;
    for (int s = 0; s < 12; ++s) {
        const int32_t colour = E[s + 1];
        if (colour < 0) continue;
        const bool outer = s >= 8;
        if (!any || colour != last) {
            b.selectPen(OleColor(colour), outer && outerPenStyle == 2);
            last = colour;
            any = true;
        }
        const QPoint p1 = P[kStart[s]], p2 = P[kStart[s] + 1];
        b.polyline({p1, p2});
    }
    b.polyline({P[14], P[15]});
}

void ShapedButton_Painter::DrawFocusFrame(int32_t colour, bool solid, bool aroundContent) {
    if (!(b.stateFlags_ & StateFlags::ShowsDefault) || b.isCustomShape()) return;
    if (shape() >= 4 && shape() <= 6) {
        if (b.style_ == ButtonStyle::ShadedRound) return;
        aroundContent = true;
    }
    const OleColor pen = colour < 0 ? Black : OleColor(colour);
    if (shape() == 0 || (shape() >= 4 && shape() <= 6)) {
        b.selectPen(pen);
        if (aroundContent) {
            ButtonRect r = b.captionRect_;
            if (b.caption_.isEmpty()) {
                r = b.pictureRect_;
                r.right = std::min(r.right, W - 4);
                r.bottom = std::min(r.bottom, H - 4);
            }
            const int a = (b.captionRect_.right < T - 4 && b.captionRect_.left > L + 4) ? 2 : 1;
            const int bv = ((b.value_ || pressed()) && b.style_ != ButtonStyle::DarkOutline) ? 1 : 0;
            const int c = shape() <= 3 ? 1 : 0;
            const ButtonRect f{r.left - a + bv * c, r.top - a + bv, r.right + a + 2 * bv * c, r.bottom + a + 2 * bv};
            if (solid)
                b.polyline({{f.left, f.top}, {f.right - 1, f.top}, {f.right - 1, f.bottom - 1}, {f.left, f.bottom - 1}, {f.left, f.top}});
            else
                b.mem_.focusRect(f.left, f.top, f.right, f.bottom);
        } else {
            const ButtonRect f{L + 4, 4, T - 4, H - 4};
            if (solid)
                b.polyline({{f.left, f.bottom}, {f.left, f.top}, {f.right, f.top}, {f.right, f.bottom}, {f.left, f.bottom}});
            else
                b.mem_.focusRect(f.left, f.top, f.right, f.bottom);
        }
    } else if (shape() <= 3) {
        const int a = L != 0 ? 1 : 0, c = W > T ? 1 : 0;
        b.selectPen(pen);
        b.polyline({{L + 4 - 6 * a, H - 5}, {4 + 4 * a, 4}, {T + 4 * c - 5, 4}, {W - 5 - 6 * c, H - 5}, {L + 3 - 4 * a, H - 5}});
    }
}

bool ShapedButton_Painter::frameFace(OleColor face, int32_t& textColour) {
    FillFace(face, Resolve(b.gradColor_), b.colours_.HoverFaceColor);
    if (code == 0) return false;
    textColour = (enabled() || command()) ? None : int32_t(Grey);
    DrawCaptionAndPicture(face, textColour, b.value_, !command());
    return true;
}

void ShapedButton_Painter::frameEnding() {
    if (shape() <= 5 || (shape() == 6 && !hovering() && !pressed()))
        code = 1;
    else
        E[12] = int32_t(Black);
}

int32_t ShapedButton_Painter::frameFocusColour(OleColor face, int32_t textColour) const {
    if (flatOrSlant()) {
        if (b.checkedLook()) return int32_t(Black);
        if (shape() >= 1) return int32_t(ShadeColor(face, -48));
    }
    return textColour;
}

static OleColor FrameFaceOf(const ShapedButton& b, const ButtonFace::ColorSet& c) {
    return (b.Mode() != ButtonMode::Command && b.Value()) ? c.CheckedFaceColor : c.FaceColor;
}

void ShapedButton_Painter::PaintFlatHover() {
    const OleColor face = FrameFaceOf(b, b.colours_);
    int32_t focus = int32_t(Black);
    if (face == b.colours_.FaceColor && shape() > 0) focus = int32_t(ShadeColor(b.containerColor_, -32));
    int32_t tc = None;
    if (!frameFace(face, tc)) return;
    if (flatOrSlant()) {
        if ((b.stateFlags_ & StateFlags::PointerOver) || b.value_) {
            if ((b.heldDown_ && !command()) || b.value_) look = 2;
            else if (look < 2) look = 1;
            E[9] = E[10] = int32_t(look == 1 ? White : Grey);
            E[11] = E[12] = int32_t(look == 1 ? Grey : White);
        }
        DrawEdgeRings(0);
    }
    frameEnding();
    DrawFocusFrame(focus, b.value_, false);
}

void ShapedButton_Painter::PaintFramed(void (ShapedButton_Painter::*edges)()) {
    const OleColor face = FrameFaceOf(b, b.colours_);
    int32_t tc = None;
    if (!frameFace(face, tc)) return;
    const int32_t focus = frameFocusColour(face, tc);
    if (flatOrSlant()) {
        (this->*edges)();
        DrawEdgeRings(-1);
    }
    frameEnding();
    DrawFocusFrame(focus, b.value_, false);
}

void ShapedButton_Painter::EdgesStandard3D() {
    constexpr int32_t light = 0xE9E9E9;
    if (b.checkedLook()) look = 3;
    const int32_t w = int32_t(White), g = int32_t(Grey), k = int32_t(Black);
    // by look code: normal, default, pressed, checked
    const int32_t table[4][4] = {
        {None, light, None, None},  // inner left, top
        {None, g, None, None},      // inner right, bottom
        {light, w, None, None},     // middle left, top
        {g, k, g, light},           // middle right, bottom
    };
    E[1] = E[2] = table[0][look];
    E[3] = E[4] = table[1][look];
    E[5] = E[6] = table[2][look];
    E[7] = E[8] = table[3][look];
    if (b.checkedLook()) E[9] = E[10] = k;
    else E[9] = E[10] = (b.stateFlags_ & StateFlags::ShowsDefault) ? k : w;
    E[11] = E[12] = b.checkedLook() ? w : k;
}

void ShapedButton_Painter::EdgesFramed3D() {
    if (b.checkedLook()) look = 2;
    else if (look < 2) look = 1;
    const int32_t lt = int32_t(look == 2 ? Grey : White), rb = int32_t(look == 2 ? White : Grey);
    E[1] = E[2] = E[5] = E[6] = lt;
    E[3] = E[4] = E[7] = E[8] = rb;
    E[9] = E[10] = E[11] = E[12] = int32_t(Black);
}

void ShapedButton_Painter::EdgesFlat() {
    if (b.checkedLook()) look = 2;
    else if (look < 2) look = 1;
    E[9] = E[10] = int32_t(look == 1 ? White : Grey);
    E[11] = E[12] = int32_t(look == 1 ? Grey : White);
}

void ShapedButton_Painter::EdgesSoftBevel() {
    const int32_t soft = int32_t(ShadeColor(0xDFDFDF, 8));
    look = (b.checkedLook() || pressed()) ? 1 : 0;
    E[5] = E[6] = E[9] = E[10] = look == 0 ? soft : int32_t(Grey);
    E[7] = E[8] = E[11] = E[12] = look == 0 ? int32_t(Grey) : soft;
}

void ShapedButton_Painter::PaintDarkOutline() {
    const auto& c = b.colours_;
    OleColor face;
    if (command()) face = pressed() ? c.PressedFaceColor : c.FaceColor;
    else face = b.value_ ? c.CheckedFaceColor : c.FaceColor;
    FillFace(face, Resolve(b.gradColor_), c.HoverFaceColor);
    if (code == 0) return;
    const int32_t tc = int32_t(enabled() ? Grey : ShadeColor(Grey, -16));
    DrawCaptionAndPicture(face, tc, false, true);
    if (flatOrSlant()) {
        const int32_t dark = int32_t(ShadeColor(Grey, -26));
        int32_t high = int32_t(White);
        if (enabled() || !command()) {
            if (!command()) look = (b.value_ || b.heldDown_) ? 2 : 3;
            if (look < 2) look = 1;
            E[5] = E[6] = look == 2 ? int32_t(face) : high;
            E[7] = E[8] = dark;
        } else {
            for (int i = 1; i <= 8; ++i) E[i] = int32_t(face);
            high = dark;
        }
        E[9] = E[10] = dark;
        E[11] = E[12] = high;
        DrawEdgeRings(-1);
    }
    frameEnding();
    DrawFocusFrame(0xCC9999, true, true);
}

void ShapedButton_Painter::PaintShadedRound() {
    const auto& c = b.colours_;
    OleColor base, face;
    if (command()) {
        base = c.FaceColor;
        if (pressed() && b.gradMode_ == GradientMode::None) face = c.PressedFaceColor;
        else face = enabled() ? c.FaceColor : ShadeColor(c.FaceColor, -24, true);
    } else {
        base = face = b.value_ ? c.CheckedFaceColor : c.FaceColor;
    }
    const int32_t tc = enabled() ? 0 : int32_t(ShadeColor(face, -104, true));
    OleColor gradEnd = face;
    if (shape() <= 6 && b.gradMode_ != GradientMode::None) gradEnd = ShadeColor(Resolve(b.gradColor_), 48, true);
    FillFace(face, gradEnd, c.HoverFaceColor);
    if (code == 0) return;
    DrawCaptionAndPicture(face, tc, b.value_, true);
    if (shape() >= 4) {
        if ((b.stateFlags_ & StateFlags::ShowsDefault) && !hovering()) E[12] = 0xEF826B;
        else if (hovering()) E[12] = 0x0096E7;
        else code = 1;
        return;
    }
    int32_t outer = 0x733C00;
    if (enabled()) {
        if (b.checkedLook()) look = (b.stateFlags_ & StateFlags::ShowsDefault) ? 1 : 2;
        if ((b.stateFlags_ & StateFlags::PointerOver) && !(b.stateFlags_ & StateFlags::MouseDown)) look = 3;
        else if (look == 1 && !b.showFocusRect_) look = 0;
        auto S = [&](int16_t d) { return int32_t(ShadeColor(base, d, true)); };
        const std::array<std::array<int32_t, 8>, 4> t = {{
            {S(-10), S(10), S(-24), S(-32), S(-5), S(16), S(-36), S(-48)},
            {0xF0D1B5, 0xF7D7BD, 0xF0D1B5, 0xE7AE8C, 0xE7AE8C, 0xFFDFBF, 0xE7AE8C, 0xEF826B},
            {S(-22), S(-24), int32_t(base), S(10), S(-32), S(-32), S(5), S(16)},
            {0x6BCBFF, 0x8CDBFF, 0x6BCBFF, 0x31B2FF, 0x31B2FF, 0xA6E9FF, 0x31B2FF, 0x0096E7},
        }};
        for (int i = 0; i < 8; ++i) E[i + 1] = t[size_t(look)][size_t(i)];
    } else {
        outer = int32_t(ShadeColor(base, -84, true));
    }
    E[9] = E[10] = E[11] = E[12] = outer;
    DrawEdgeRings(-1);
    if (L == 0) { b.mem_.setPixel(1, H - 2, OleColor(outer)); b.mem_.setPixel(1, 1, OleColor(outer)); }
    if (W == T) { b.mem_.setPixel(W - 2, H - 2, OleColor(outer)); b.mem_.setPixel(W - 2, 1, OleColor(outer)); }
}

void ShapedButton_Painter::PaintBlackRounded() {
    const auto& c = b.colours_;
    OleColor face;
    int32_t focus;
    if (command()) {
        face = pressed() ? c.PressedFaceColor : c.FaceColor;
        focus = shape() > 0 ? int32_t(ShadeColor(face, -64)) : int32_t(Black);
    } else if (b.value_) {
        face = c.CheckedFaceColor;
        focus = int32_t(ShadeColor(Grey, -32));
    } else {
        face = c.FaceColor;
        focus = int32_t(Black);
    }
    OleColor gradEnd = face;
    if (!b.value_ && b.gradMode_ != GradientMode::None) {
        gradEnd = ShadeColor(Resolve(b.gradColor_), 31);
        if (face == c.PressedFaceColor && pressed() && command()) face = c.FaceColor;
    }
    FillFace(face, gradEnd, c.HoverFaceColor);
    if (code == 0) return;
    int32_t tc;
    if ((pressed() && command()) || b.value_) {
        if (enabled()) tc = int32_t(c.FaceColor);
        else tc = int32_t(b.value_ ? ShadeColor(face, -32, true) : c.FaceColor);
    } else if (enabled()) {
        tc = int32_t(Resolve(b.fore_));
    } else {
        tc = command() ? None : int32_t(Grey);
    }
    const OleColor keptHover = b.hoverFore_;
    if (b.hoverFore_ == b.fore_ || b.value_) b.hoverFore_ = OleColor(tc);
    DrawCaptionAndPicture(face, tc, b.value_, !command());
    b.hoverFore_ = keptHover;
    OleColor high = White, light = ShadeColor(face, 31, true), dark = ShadeColor(face, -64, true);
    if (flatOrSlant()) {
        if (b.checkedLook()) look = b.value_ ? 2 : 0;
        if (look == 2) {
            const OleColor t = b.gradMode_ != GradientMode::None ? c.FaceColor : Grey;
            face = t;
            high = ShadeColor(t, -32);
            light = ShadeColor(t, -64);
            dark = ShadeColor(t, -16);
        }
        E[1] = E[2] = int32_t(high);
        E[3] = E[4] = int32_t(face);
        E[5] = E[6] = int32_t(light);
        E[7] = E[8] = int32_t(dark);
        E[9] = E[10] = E[11] = E[12] = int32_t(Black);
        DrawEdgeRings(-1);
        if (L == 0) {
            b.mem_.setPixel(3, 3, high);
            b.mem_.setPixel(1, H - 3, face);
            b.mem_.setPixel(2, 2, light);
            b.mem_.setPixel(1, H - 2, Black);
            b.mem_.setPixel(1, 1, Black);
        }
        if (W == T) {
            b.mem_.setPixel(W - 4, H - 4, face);
            b.mem_.setPixel(W - 3, 1, face);
            b.mem_.setPixel(W - 3, H - 3, dark);
            b.mem_.setPixel(W - 2, H - 2, Black);
            b.mem_.setPixel(W - 2, 1, Black);
        }
    }
    frameEnding();
    DrawFocusFrame(focus, b.value_, true);
}

// ---------------------------------------------------------------------------------------------

void ShapedButton::RedrawButton(bool refresh) {
    if (delayRedraw_ || memory_.isNull()) return;
    if (memory_.size() != size() && !syncingSize_) {
        // a hidden widget gets its resize event only when shown; its face follows its size now
        syncingSize_ = true;
        ResizeSteps();
        syncingSize_ = false;
        return;
    }
    ShapedButton_Painter painter(*this);
    const int16_t code = painter.Paint();
    OleColor frame = OleColor(std::max(painter.FrameColor(), 0));
    if (code == 0) return;
    PrepareSurface(false);
    if (code > 1) {
        std::optional<QRegion> region;
        if (shape_ >= ButtonShape::Oval && shape_ <= ButtonShape::Oval3) {
            if (style_ == ButtonStyle::ShadedRound && !pressed()) region = inset1_;
            else if (shape_ == ButtonShape::Oval3) region = window_;
        } else if (isCustomShape()) {
            if (hoverTimerOn_ && !pressed()) {
                if (style_ != ButtonStyle::ShadedRound) frame = colours_.HoverFaceColor;
                if (!(frame == Ole::ResolveColor(back_) && style_ != ButtonStyle::ShadedRound)) region = window_;
            } else if (stateFlags_ & StateFlags::ShowsDefault) {
                region = shape_ == ButtonShape::CustomGradient ? inset2_ : inset1_;
                if (value_ && style_ != ButtonStyle::ShadedRound) frame = ShadeColor(colours_.PressedFaceColor, -32);
            }
        }
        if (region) {
            ShapedButton_Canvas screen(screen_);
            screen.frameRegion(*region, frame);
        }
    }
    ++redrawCount_;
    if (refresh) update();
}

void ShapedButton::PrepareSurface(bool create) {
    if (create) {
        RebuildCaptionFont();
        if (memory_.isNull() || memory_.size() != size()) {
            memory_ = QImage(std::max(SW(), 1), std::max(SH(), 1), QImage::Format_RGB32);
            memory_.fill(Qt::black);
            mem_.clearClip();
        }
        return;
    }
    // shared until one of them is drawn on (the frame below, or the next face): a button that
    // is drawn once and left alone holds one picture, not two
    screen_ = memory_;
}

void ShapedButton::DrawBox(int left, int top, int right, int bottom, OleColor fill) {
    selectPen(fill);
    mem_.box(left, top, right, bottom, fill);
}

void ShapedButton::selectPen(OleColor colour, bool dotted) {
    penColour_ = colour;
    penDotted_ = dotted;
}

void ShapedButton::polyline(std::initializer_list<QPoint> points) {
    const QPoint* prev = nullptr;
    for (const QPoint& p : points) {
        if (prev) mem_.line(prev->x(), prev->y(), p.x(), p.y(), penColour_, penDotted_);
        prev = &p;
    }
}

void ShapedButton::FillGradient(OleColor start, OleColor end) {
    const bool alongHeight = gradMode_ == GradientMode::TopToBottom || gradMode_ == GradientMode::BottomToTop;
    const QSize screen = Desktop::Current().ScreenSize();
    const int extent = alongHeight ? SH() : SW();
    const auto plan = ButtonFace::PlanGradientStrips(extent, alongHeight ? screen.height() : screen.width());
    if (plan.count <= 0) return;
    const auto colours = ButtonFace::BuildGradientColors(plan.count, start, end);
    const bool forward = (int(gradMode_) % 2) == 1;
    for (int i = 0; i < plan.count; ++i) {
        const OleColor c = colours[size_t(forward ? i : plan.count - 1 - i)];
        const int at = i * plan.thickness;
        if (alongHeight) DrawBox(0, at, SW(), at + plan.thickness, c);
        else DrawBox(at, 0, at + plan.thickness, SH(), c);
    }
}

void ShapedButton::DrawButtonPicture(ButtonRect r) {
    if (picture_.isNull()) return;
    if (prepared_.isNull() && !pictureIsIcon_) PreparePicture(r.width(), r.height(), nullptr);
    if (isCustomShape()) {
        r = {0, 0, SW(), SH()};
        if (pressed()) r = {1, 1, SW() - 1, SH() - 1};
    }
    const int w = r.width(), h = r.height();
    if (w <= 0 || h <= 0) return;
    if (isEnabled()) {
        if (pictureIsIcon_) ShapedButton_Picture::DrawIcon(mem_, r, picture_.image);
        else ShapedButton_Picture::BlitTransparent(mem_, r, prepared_, w, h);
        return;
    }
    QImage scratch(w, h, QImage::Format_RGB32);
    scratch.fill(Qt::white);
    ShapedButton_Canvas sc(scratch);
    const ButtonRect at{0, 0, w, h};
    if (pictureIsIcon_) ShapedButton_Picture::DrawIcon(sc, at, picture_.image);
    else ShapedButton_Picture::BlitTransparent(sc, at, prepared_, w, h);
    ShapedButton_Picture::ApplyDisabledLook(mem_, r.left, r.top, scratch);
}

void ShapedButton::PreparePicture(int width, int height, QRegion* region) {
    if (picture_.isNull()) return;
    prepared_ = QImage();
    if (pictureIsIcon_ == 1) return;  // icons are drawn as they are
    prepared_ = ShapedButton_Picture::PreparePicture(picture_.image, width, height);
    if (region) {
        auto cut = ShapedButton_Picture::CutKeyRuns(prepared_, *region, SW(), SH());
        *region = cut.region;
        inset1_ = cut.inset1;
        inset2_ = cut.inset2;
    }
}

bool ShapedButton::CustomClickShift() {
    if (customClick_ == 0 || mode_ != ButtonMode::Command) return false;
    static constexpr QPoint kOffsets[] = {{0, -1}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}, {1, 0}, {0, 1}, {-1, 0}};
    const QPoint offset = kOffsets[customClick_ - 1];
    if (pressed() && !(stateFlags_ & StateFlags::CustomClickShifted)) {
        move(pos() + offset);
        stateFlags_ |= StateFlags::CustomClickShifted;
        PrepareSurface(false);
        update();
        return true;
    }
    if (!pressed() && (stateFlags_ & StateFlags::CustomClickShifted)) {
        move(pos() - offset);
        stateFlags_ &= ~StateFlags::CustomClickShifted;
    }
    return false;
}
