#include "card/Element.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "card/CardPainter.h"
#include "platform/Units.h"

namespace {

// The picture a new picture element shows until the user gives it its own.
QImage PlaceholderPicture() {
    QImage img(128, 128, QImage::Format_RGB32);
    img.fill(QColor(0xF4, 0xF6, 0xF8));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x9A, 0xA8, 0xB8), 3));
    p.drawRect(QRectF(4, 4, 120, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0xB1, 0x34));
    p.drawEllipse(QPointF(88, 38), 13, 13);
    QPainterPath hills;
    hills.moveTo(10, 112);
    hills.lineTo(46, 58);
    hills.lineTo(70, 92);
    hills.lineTo(86, 74);
    hills.lineTo(118, 112);
    hills.closeSubpath();
    p.setBrush(QColor(0x5B, 0x8D, 0xC9));
    p.drawPath(hills);
    return img;
}

void SetTemplate(Element& t, ElementKind kind) {
    t.Kind = kind;
    t.Index = 0;
    switch (kind) {
        case ElementKind::SymbolField:
            t.Width = 135; t.Height = 165; t.BackStyle = 0;
            break;
        case ElementKind::TextLabel:
            t.Width = 90; t.Height = 75; t.WordWrap = false;
            break;
        case ElementKind::Line:
            break;
        case ElementKind::Shape:
            t.Width = 135; t.Height = 135; t.FillStyle = 1; t.BackStyle = 0; t.BorderStyle = 1;
            break;
        case ElementKind::Picture: {
            // drawn once and shared by every picture array's template and the elements copied from them
            static const QImage placeholder = PlaceholderPicture();
            t.Width = 135; t.Height = 135; t.Stretch = true; t.Picture = placeholder;
            break;
        }
        case ElementKind::ColorBlock:
            t.Width = 75; t.Height = 75; t.BackStyle = 1; t.BackColor = 0; t.ForeColor = Ole::SysWindowText;
            t.ToolTipText = QStringLiteral("__");
            break;
        case ElementKind::None:
            break;
    }
}

}  // namespace

void Element::FitToCaption() {
    const QSizeF size = CardPainter::CaptionSizeTwips(*this);
    Width = float(size.width());
    Height = float(size.height());
}

ElementArray::ElementArray(ElementKind kind) : kind_(kind) {
    items_.push_back(std::make_unique<Element>());
    SetTemplate(*items_[0], kind);
}

bool ElementArray::Load(int16_t index) {
    if (index <= 0) return false;
    if (size_t(index) < items_.size() && items_[size_t(index)]) return false;
    if (size_t(index) >= items_.size()) items_.resize(size_t(index) + 1);
    auto e = std::make_unique<Element>(*items_[0]);
    e->Index = index;
    e->Visible = false;
    items_[size_t(index)] = std::move(e);
    return true;
}

void ElementArray::Unload(int16_t index) {
    if (index <= 0 || size_t(index) >= items_.size()) return;
    items_[size_t(index)].reset();
    while (items_.size() > 1 && !items_.back()) items_.pop_back();
}

bool ElementArray::IsLoaded(int16_t index) const {
    return index > 0 && size_t(index) < items_.size() && items_[size_t(index)] != nullptr;
}

Element* ElementArray::At(int16_t index) { return IsLoaded(index) ? items_[size_t(index)].get() : nullptr; }

const Element* ElementArray::At(int16_t index) const {
    return IsLoaded(index) ? items_[size_t(index)].get() : nullptr;
}

std::vector<Element*> ElementArray::Loaded() {
    std::vector<Element*> out;
    for (size_t i = 1; i < items_.size(); ++i)
        if (items_[i]) out.push_back(items_[i].get());
    return out;
}

std::vector<const Element*> ElementArray::Loaded() const {
    std::vector<const Element*> out;
    for (size_t i = 1; i < items_.size(); ++i)
        if (items_[i]) out.push_back(items_[i].get());
    return out;
}

void ElementArray::UnloadAll() { items_.resize(1); }
