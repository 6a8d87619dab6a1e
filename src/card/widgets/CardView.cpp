#include "card/widgets/CardView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "card/CardPainter.h"
#include "card/CardSurface.h"
#include "platform/InputCodes.h"
#include "platform/Units.h"

namespace {

constexpr OleColor SysHighlight = 0x8000000D;

void DottedRect(QPainter& p, const QRectF& r, const QColor& c) {
    QPen dots(c, 1, Qt::DotLine);
    dots.setCosmetic(true);
    p.setPen(dots);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

}  // namespace

CardView::CardView(CardSurface& card, QWidget* parent) : QWidget(parent), card_(card) {
    setObjectName(QStringLiteral("picSection(0)"));
    setAccessibleName(QStringLiteral("名片"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    SyncSize();
}

void CardView::SyncSize() {
    resize(Units::PixelSizeOf(card_.Width, card_.Height));
    update();
}

QPointF CardView::ToTwips(const QPointF& pixels) {
    return Units::PixelsToTwips(pixels);
}

int16_t CardView::ButtonCode(Qt::MouseButtons buttons) { return InputCodes::ButtonCode(buttons); }

int16_t CardView::ShiftCode(Qt::KeyboardModifiers modifiers) { return InputCodes::ShiftMask(modifiers); }

void CardView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    CardPainter::Paint(p, card_, Units::PixelsPerTwip);
    p.scale(Units::PixelsPerTwip, Units::PixelsPerTwip);
    for (const QRectF& r : card_.GroupMarks) p.fillRect(r, Ole::ToQColor(SysHighlight));
    for (size_t i = 0; i < card_.Guide.size(); ++i) {
        const OverlayBox& g = card_.Guide[i];
        if (!g.Visible) continue;
        QPen dots(Ole::ToQColor(card_.GuideColor[i]), 1, Qt::DotLine);
        dots.setCosmetic(true);
        p.setPen(dots);
        if (i == 0) p.drawLine(QPointF(g.Left, g.Top + g.Height / 2), QPointF(g.Left + g.Width, g.Top + g.Height / 2));
        else p.drawLine(QPointF(g.Left + g.Width / 2, g.Top), QPointF(g.Left + g.Width / 2, g.Top + g.Height));
    }
    for (const OverlayBox& g : card_.Grip) {
        if (!g.Visible || !g.OnCard) continue;
        p.fillRect(g.Rect(), Ole::ToQColor(card_.GripColor));
    }
    if (card_.SelectBox.Visible && card_.SelectBox.OnCard) DottedRect(p, card_.SelectBox.Rect(), Qt::black);
}

ElementRef CardView::TargetAt(const QPointF& twips) const {
    return card_.MouseTargetAt(0, float(twips.x()), float(twips.y()));
}

void CardView::BeginCapture(const QPointF& twips) {
    if (captured_) return;  // a second button joins the gesture of the first
    captureTarget_ = TargetAt(twips);
    captured_ = true;
    dropRelease_ = false;
}

void CardView::mousePressEvent(QMouseEvent* e) {
    const QPointF t = ToTwips(e->position());
    const int16_t button = ButtonCode(e->button()), shift = ShiftCode(e->modifiers());
    BeginCapture(t);
    if (captureTarget_.isNull()) {
        card_.picSection_MouseDown(0, button, shift, float(t.x()), float(t.y()));
        return;
    }
    const Element* el = card_.Find(captureTarget_);
    if (!el) return;
    const float x = float(t.x()) - el->Left, y = float(t.y()) - el->Top;
    if (button == CardSurface::RightButton) {
        // The element's menu opens in the press and takes the release with it.
        dropRelease_ = true;
        if (e->buttons() == Qt::RightButton) captured_ = false;
    }
    card_.ElementMouseDown(captureTarget_, button, shift, x, y);
}

void CardView::Deliver(QEvent::Type type, ElementRef target, const QPointF& t, int16_t button, int16_t shift) {
    const float x = float(t.x()), y = float(t.y());
    if (target.isNull()) {
        if (type == QEvent::MouseMove) card_.picSection_MouseMove(0, button, shift, x, y);
        else card_.picSection_MouseUp(0, button, shift, x, y);
        return;
    }
    const Element* el = card_.Find(target);
    if (!el) return;
    if (type == QEvent::MouseMove) card_.ElementMouseMove(target, button, shift, x - el->Left, y - el->Top);
    else card_.ElementMouseUp(target, button, shift, x - el->Left, y - el->Top);
}

void CardView::mouseMoveEvent(QMouseEvent* e) {
    const QPointF t = ToTwips(e->position());
    const ElementRef target = captured_ && e->buttons() != Qt::NoButton ? captureTarget_ : TargetAt(t);
    Deliver(QEvent::MouseMove, target, t, ButtonCode(e->buttons()), ShiftCode(e->modifiers()));
}

void CardView::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF t = ToTwips(e->position());
    const int16_t button = ButtonCode(e->button());
    const ElementRef target = captured_ ? captureTarget_ : TargetAt(t);
    if (e->buttons() == Qt::NoButton) captured_ = false;
    if (dropRelease_ && button == CardSurface::RightButton) {
        dropRelease_ = false;
        return;
    }
    Deliver(QEvent::MouseButtonRelease, target, t, button, ShiftCode(e->modifiers()));
}

void CardView::mouseDoubleClickEvent(QMouseEvent* e) {
    // A double click is no second press for the card: the first click's press already was one.
    const QPointF t = ToTwips(e->position());
    BeginCapture(t);
    if (captureTarget_.isNull()) card_.picSection_DblClick(0);
}

void CardView::keyPressEvent(QKeyEvent* event) {
    const int key = CardSurface::VirtualKeyFromQt(event->key());
    if (key == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    card_.picSection_KeyDown(key, CardSurface::ShiftMaskFromQt(event->modifiers()));
}
