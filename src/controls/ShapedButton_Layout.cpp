#include "controls/ShapedButton_Layout.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/Cp936.h"
#include "platform/Runtime.h"

QSize ShapedButton_QtTextMeasurer::Measure(const QString& text, const QFont& font, int maxWidth, int maxHeight) const {
    const QFontMetrics fm(font);
    const QRect r = fm.boundingRect(QRect(0, 0, std::max(maxWidth, 1), std::max(maxHeight, 1)),
                                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic, text);
    return r.size();
}

const ShapedButton_QtTextMeasurer& ShapedButton_QtTextMeasurer::Instance() {
    static const ShapedButton_QtTextMeasurer measurer;
    return measurer;
}

namespace ShapedButton_Layout {

QString CaptionDrawText(const QString& caption) {
    QString text = caption;
    text.replace(QStringLiteral("||"), QStringLiteral("\r\n"));
    const int budget = int(text.size());
    int used = 0;
    QString kept;
    for (int i = 0; i < text.size();) {
        const int len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QString ch = text.mid(i, len);
        used += Cp936::ByteLength(ch);
        if (used > budget) break;  // a double-byte character cut in half is not drawn
        kept += ch;
        i += len;
    }
    kept.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    kept.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return kept;
}

std::optional<QChar> AccessKeyOf(const QString& caption) {
    const auto at = caption.lastIndexOf(QLatin1Char('&'));
    if (at < 0) return std::nullopt;
    if (at + 1 >= caption.size()) return QChar();
    return caption.at(at + 1).toUpper();
}

QSize FitPictureSize(int maxWidth, int maxHeight, int pictureWidth, int pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0) return {0, 0};
    const double r = std::min(double(maxWidth) / pictureWidth, double(maxHeight) / pictureHeight);
    return {int(Runtime::RoundHalfEven(pictureWidth * r)), int(Runtime::RoundHalfEven(pictureHeight * r))};
}

Result LayoutButton(const Input& in, const ShapedButton_TextMeasurer& measurer, bool prepare) {
    Result out;
    const int SW = in.SW, SH = in.SH, P = in.ImageSizePixels;
    const int S = in.SlantInsetLeft, T = in.SlantRightStart;
    int L = 0, R = T, RL = SW;
    switch (in.shape) {
    case ButtonShape::LeftSlant: L = S - S / 3 + 3; R = SW - L; RL = SW; break;
    case ButtonShape::RightSlant: L = 0; RL = (SW - T) / 3 + T; R = RL; break;
    case ButtonShape::Parallelogram: L = S - S / 3 + 3; RL = (SW - T) / 3 + T; R = RL - L; break;
    case ButtonShape::Custom:
    case ButtonShape::CustomGradient: L = 3; R = T - 3; RL = T - 3; break;
    default: break;
    }
    out.L = L; out.R = R; out.RL = RL;
    if (P == 40 || P == 48) prepare = true;

    const bool hasPicture = in.ButtonPictureWidth + in.ButtonPictureHeight > 0;
    int slotL = 0, slotR = 0, slotT = 0, slotB = 0;
    if (hasPicture && P <= 32) {
        switch (in.pictureAlign) {
        case PictureAlign::LeftEdge: case PictureAlign::LeftOfCaption: slotL = P; break;
        case PictureAlign::RightEdge: case PictureAlign::RightOfCaption: slotR = P; break;
        case PictureAlign::TopCenter: slotT = P; break;
        case PictureAlign::BottomCenter: slotB = P; break;
        }
    }

    ButtonRect cap;
    int w = 0, h = 0;
    if (!in.caption.isEmpty()) {
        out.measureWidth = R - 8 - slotL - slotR;
        out.measureHeight = SH - 8 - slotT - slotB;
        const QSize m = measurer.Measure(CaptionDrawText(in.caption), in.font, out.measureWidth, out.measureHeight);
        w = m.width();
        h = m.height();
        if (in.captionStyle != CaptionStyle::Flat) { w += 2; h += 2; }
        cap = {0, 0, w, h};
        int x = 0;
        switch (in.captionAlign) {
        case CaptionAlign::Left: x = L + 4 + slotL + (slotL != 0 ? 4 : 0); break;
        case CaptionAlign::Right: x = RL - 4 - w - slotR - (slotR != 0 ? 4 : 0); break;
        case CaptionAlign::Center:
            if (slotL != 0 && in.pictureAlign == PictureAlign::LeftOfCaption)
                x = L + (R - (w + slotL + 4)) / 2 + slotL + 4;
            else if (slotR != 0 && in.pictureAlign == PictureAlign::RightOfCaption)
                x = L + (R - (w + slotR + 4)) / 2;
            else
                x = L + (R - slotL - slotR - w) / 2 + slotL;
            break;
        }
        cap = cap.moved(x, 0);
    }

    ButtonRect pic;
    if (hasPicture) {
        int px = 0, py = 0;
        const bool empty = in.caption.isEmpty();
        switch (in.pictureAlign) {
        case PictureAlign::LeftEdge: px = L + 4; break;
        case PictureAlign::LeftOfCaption: px = empty ? L + 4 : cap.left - 4 - slotL; break;
        case PictureAlign::RightEdge: px = RL - 4 - slotR; break;
        case PictureAlign::RightOfCaption: px = empty ? RL - 4 - slotR : cap.right + 4; break;
        case PictureAlign::TopCenter: {
            const int c = (SH - (h + slotT)) / 2;
            py = c;
            cap = cap.moved(0, c + 2 + slotT);
            break;
        }
        case PictureAlign::BottomCenter: {
            const int c = (SH - (h + slotB)) / 2;
            py = c + h + 4;
            cap = cap.moved(0, c + 2);
            break;
        }
        }
        if (in.pictureAlign == PictureAlign::TopCenter || in.pictureAlign == PictureAlign::BottomCenter) {
            px = L + (R - P) / 2;
        } else {
            cap = cap.moved(0, (SH - h) / 2);
            py = (SH - P) / 2;
        }
        pic = {px, py, px + P, py + P};
    } else {
        cap = cap.moved(0, (SH - h) / 2);
    }

    auto limit = [&](ButtonRect r) {
        r.top = std::max(r.top, 4);
        r.left = std::max(r.left, L + 4);
        r.right = std::min(r.right, RL - 4);
        r.bottom = std::min(r.bottom, SH - 5);
        return r;
    };
    out.CaptionRect = limit(cap);

    if (P <= 32) {
        pic = limit(pic);
    } else if (P == 40) {
        pic = in.shape == ButtonShape::Oval3 ? ButtonRect{1, 1, SW - 1, SH - 1} : ButtonRect{3, 3, SW - 3, SH - 3};
    } else if (P == 48) {
        if (in.shape == ButtonShape::Custom || in.shape == ButtonShape::CustomGradient) {
            pic = {0, 0, SW, SH};
        } else if (hasPicture) {
            const QSize f = FitPictureSize(R - 12, SH - 12, in.ButtonPictureWidth, in.ButtonPictureHeight);
            const int left = L + (R - f.width()) / 2, top = (SH - f.height()) / 2;
            pic = {left, top, left + f.width(), top + f.height()};
        }
    }
    out.PictureRect = pic;
    out.prepare = prepare;
    return out;
}

}  // namespace ShapedButton_Layout
