#include "print/preview/PreviewPage.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/OleColor.h"
#include "platform/Runtime.h"
#include "platform/Units.h"
#include "print/layout/SheetPicture.h"

namespace {

int Pixels(float twips) { return std::max(0, Units::WholePixels(twips)); }

const QColor kFrameColour = Ole::ToQColor(0x00808080);

}  // namespace

PreviewPage::PreviewPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1(0)"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewPage::SetPageSize(float widthTwips, float heightTwips) {
    width_ = widthTwips;
    height_ = heightTwips;
    resize(Pixels(widthTwips), Pixels(heightTwips));
    layer_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    Clear();
}

void PreviewPage::Clear() {
    layer_.fill(Qt::white);
    update();
}

void PreviewPage::DrawGuides(const CutGuides::GuideLines& lines) {
    if (layer_.isNull() || lines.empty()) return;
    QPainter p(&layer_);
    p.scale(Units::PixelsPerTwip, Units::PixelsPerTwip);
    SheetPicture::DrawGuideLines(p, lines);
    p.end();
    update();
}

void PreviewPage::PaintOn(QPainter& p) const {
    p.drawImage(0, 0, layer_);
    p.save();
    p.scale(Units::PixelsPerTwip, Units::PixelsPerTwip);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const CutGuides::CardImage& c : Cards)
        if (c.Visible && !CardPicture.isNull()) p.drawImage(QRectF(c.Left, c.Top, c.Width, c.Height), CardPicture);
    p.restore();
    if (PrintableFrameVisible) {
        QPen pen(kFrameColour);
        pen.setStyle(Qt::DotLine);
        pen.setCosmetic(true);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(Units::TwipsToPixels(PrintableFrame).adjusted(0, 0, -1, -1));
    }
}

QImage PreviewPage::Render() const {
    QImage img(layer_.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    PaintOn(p);
    return img;
}

void PreviewPage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintOn(p);
}

void PreviewPage::mousePressEvent(QMouseEvent* e) {
    emit Pressed();
    e->accept();
}
