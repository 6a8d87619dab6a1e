#include "card/widgets/Rulers.h"

#include <QPainter>

#include "platform/Fonts.h"
#include "platform/Runtime.h"
#include "platform/Units.h"

namespace {

constexpr double kPixelsPerMm = Units::TwipsToPixels(Units::TwipsPerMm);
constexpr double kCentimetreTick = 4;

int RoundEven(double v) { return int(Runtime::RoundHalfEven(v)); }

}  // namespace

std::vector<RulerTick> RulerTicks(double lengthMm, float Z, double zeroMm) {
    std::vector<RulerTick> ticks;
    if (!(Z > 0)) return ticks;
    const int cm = RoundEven(10 * Z), half = RoundEven(50 * Z);
    int n = 0;
    // The position is a running single-precision sum, so it lands where the scale always did.
    for (float p = 0; p <= lengthMm; p = p + Z) {
        RulerTick t;
        t.position = p + zeroMm;
        if (cm != 0 && RoundEven(p) % cm == 0) {
            t.centimetre = true;
            t.length = kCentimetreTick;
            t.number = n++;
        } else {
            t.length = (half != 0 && RoundEven(10 * p) % half == 0) ? 2.0 * Z : double(Z);
        }
        ticks.push_back(t);
    }
    return ticks;
}

RulerWidget::RulerWidget(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), orientation_(orientation) {
    setObjectName(orientation == Qt::Horizontal ? QStringLiteral("Picture1(13)") : QStringLiteral("Picture1(14)"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

double RulerWidget::LengthMm() const {
    return (orientation_ == Qt::Horizontal ? width() : height()) / kPixelsPerMm;
}

void RulerWidget::DrawRulers(float Z) {
    z_ = Z;
    drawn_ = true;
    update();
}

void RulerWidget::SetPointerMarker(double mm, bool visible) {
    pointerMm_ = mm;
    pointerVisible_ = visible;
    update();
}

void RulerWidget::SetDragMarker(double mm, bool visible) {
    dragMm_ = mm;
    dragVisible_ = visible;
    update();
}

void RulerWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const bool horizontal = orientation_ == Qt::Horizontal;
    const QColor blue(0, 0, 255), red(255, 0, 0);
    const QFont font = Fonts::Make(QStringLiteral("Arial"), 8.25);
    p.setFont(font);
    const QFontMetricsF fm(font);
    if (drawn_) {
        // Ticks grow from the ruler's inner edge, the one next to the card.
        const double across = (horizontal ? height() : width()) / kPixelsPerMm;
        if (horizontal) {
            p.setPen(blue);
            p.drawText(QPointF(0, fm.ascent()), QStringLiteral("  mm"));
        }
        for (const RulerTick& t : RulerTicks(LengthMm(), z_, ZeroMm())) {
            const double a = t.position * kPixelsPerMm;
            const double inner = across * kPixelsPerMm, outer = (across - t.length) * kPixelsPerMm;
            p.setPen(t.centimetre ? red : Qt::black);
            if (horizontal)
                p.drawLine(QPointF(a, inner), QPointF(a, outer));
            else
                p.drawLine(QPointF(inner, a), QPointF(outer, a));
            if (!t.centimetre) continue;
            // Numbers print as the language prints them: a blank in the sign's place.
            p.setPen(blue);
            if (horizontal)
                p.drawText(QPointF(a, outer + fm.ascent()), QStringLiteral(" %1").arg(t.number));
            else
                p.drawText(QPointF(outer, a + fm.ascent()), QStringLiteral("%1   ").arg(t.number));
        }
    }
    p.setPen(red);
    auto marker = [&](double mm, const QString& glyph) {
        const double at = mm * kPixelsPerMm;
        if (horizontal)
            p.drawText(QPointF(at, fm.ascent()), glyph);
        else
            p.drawText(QPointF(0, at + fm.ascent()), glyph);
    };
    const QString glyph = horizontal ? QStringLiteral("↓") : QStringLiteral("→");
    if (pointerVisible_) marker(pointerMm_, glyph);
    if (dragVisible_) marker(dragMm_, glyph);
}
