#include "card/CardView.h"

#include <QKeyEvent>
#include <QPainter>
#include <cmath>

#include "card/CardPainter.h"
#include "card/picSection.h"
#include "platform/Units.h"

CardView::CardView(picSection& card, QWidget* parent) : QWidget(parent), card_(card) {
    setObjectName(QStringLiteral("picSection(0)"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    SyncSize();
}

void CardView::SyncSize() {
    resize(std::max(1, int(std::lround(card_.Width / Units::TwipsPerPixel))),
           std::max(1, int(std::lround(card_.Height / Units::TwipsPerPixel))));
    update();
}

QPointF CardView::ToTwips(const QPointF& pixels) {
    return {pixels.x() * Units::TwipsPerPixel, pixels.y() * Units::TwipsPerPixel};
}

void CardView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    CardPainter::Paint(p, card_, 1.0 / Units::TwipsPerPixel);
    p.scale(1.0 / Units::TwipsPerPixel, 1.0 / Units::TwipsPerPixel);
    // Group marks, then the grips and the dotted box over everything.
    QPen markPen(QColor(0, 0, 255));
    markPen.setCosmetic(true);
    p.setPen(markPen);
    p.setBrush(Qt::NoBrush);
    for (const QRectF& r : card_.GroupMarks) p.drawRect(r);
    for (const OverlayBox& g : card_.Grip) {
        if (!g.Visible || !g.OnCard) continue;
        p.fillRect(g.Rect(), QColor(0, 0, 0));
    }
    if (card_.SelectBox.Visible && card_.SelectBox.OnCard) {
        QPen dots(Qt::black, 1, Qt::DotLine);
        dots.setCosmetic(true);
        p.setPen(dots);
        p.drawRect(card_.SelectBox.Rect());
    }
}

void CardView::keyPressEvent(QKeyEvent* event) {
    const int key = picSection::VirtualKeyFromQt(event->key());
    if (key == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    card_.picSection_KeyDown(key, picSection::ShiftMaskFromQt(event->modifiers()));
}
