#include "styling/ColorControls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

ColorBox::ColorBox(OleColor color, QWidget* parent) : QFrame(parent), color_(color) {
    setFrameShape(QFrame::Box);
    setCursor(Qt::PointingHandCursor);
}

void ColorBox::SetColor(OleColor c) {
    color_ = c;
    update();
}

void ColorBox::paintEvent(QPaintEvent* e) {
    {
        QPainter p(this);
        QColor c = Ole::ToQColor(color_);
        if (!isEnabled()) c = c.lighter(105);
        p.fillRect(rect(), c);
        if (!isEnabled()) {
            p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1, Qt::DotLine));
            p.drawLine(rect().topLeft(), rect().bottomRight());
        }
    }
    QFrame::paintEvent(e);
}

void ColorBox::mousePressEvent(QMouseEvent* e) { e->accept(); }

void ColorBox::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
}

PaletteBox::PaletteBox(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::CrossCursor);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PaletteBox::SetPicture(const QImage& picture) {
    picture_ = picture;
    // handed over as a temporary, the pixmap shares the picture's pixels instead of copying them
    setPixmap(QPixmap::fromImage(QImage(picture)));
    resize(picture.size());  // the box sizes itself to its picture
}

int32_t PaletteBox::PixelAt(int x, int y) const {
    if (!picture_.valid(x, y)) return -1;
    return int32_t(Ole::FromQColor(picture_.pixelColor(x, y)));
}

void PaletteBox::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    emit pressed(p.x(), p.y());
}

SampleShape::SampleShape(QWidget* parent) : QWidget(parent) {}

void SampleShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect().adjusted(1, 1, -2, -2);
    if (Border) {
        QPen pen(Ole::ToQColor(BorderColor), std::max<int>(1, BorderWidth));
        pen.setStyle(BorderStyle == 0 ? Qt::NoPen : Qt::SolidLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    } else {
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.setBrush(Ole::ToQColor(BackColor));
        p.drawRect(r);
    }
}

IconLabel::IconLabel(const QPixmap& icon, QWidget* parent) : QLabel(parent) {
    setPixmap(icon);
    resize(icon.size());
    setCursor(Qt::PointingHandCursor);
}

bool IconLabel::event(QEvent* e) {
    // A picture says nothing to a screen reader: its hover text says what it does.
    if (e->type() == QEvent::ToolTipChange) setAccessibleName(toolTip());
    return QLabel::event(e);
}

void IconLabel::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) emit clicked();
}

QCursor EyedropperCursor() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(QPointF(16.5, 16.5), 9, 9);
    // the cross is drawn over the ring in yellow, edged in black so it shows on light colours too
    p.fillRect(15, 2, 3, 29, Qt::black);
    p.fillRect(2, 15, 29, 3, Qt::black);
    p.fillRect(16, 3, 1, 27, Qt::yellow);
    p.fillRect(3, 16, 27, 1, Qt::yellow);
    return QCursor(pm, 16, 16);
}
