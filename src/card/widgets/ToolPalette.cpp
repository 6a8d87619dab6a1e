#include "card/widgets/ToolPalette.h"

#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "card/CardHooks.h"
#include "card/CardSurface.h"
#include "platform/StartupWorker.h"

namespace {

struct ToolRow {
    ElementKind kind;
    const char* tip;
};
const ToolRow kRows[] = {
    {ElementKind::None, "选择"},          {ElementKind::SymbolField, "符号工具"}, {ElementKind::TextLabel, "文字工具"},
    {ElementKind::Line, "斜线工具"},      {ElementKind::Shape, "形状工具"},       {ElementKind::Picture, "标志工具"},
    {ElementKind::ColorBlock, "色块工具"},
};

// One face of a tool, drawn into a square of `size` pixels.
void DrawFace(QPainter& p, ElementKind kind, double size) {
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    QPen pen(QColor(0x20, 0x30, 0x50), std::max(1.0, s / 16));
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (kind) {
        case ElementKind::None: {
            QPainterPath arrow;
            arrow.moveTo(s * 0.3, s * 0.15);
            arrow.lineTo(s * 0.3, s * 0.8);
            arrow.lineTo(s * 0.45, s * 0.65);
            arrow.lineTo(s * 0.58, s * 0.9);
            arrow.lineTo(s * 0.68, s * 0.85);
            arrow.lineTo(s * 0.55, s * 0.6);
            arrow.lineTo(s * 0.75, s * 0.6);
            arrow.closeSubpath();
            p.setBrush(Qt::white);
            p.drawPath(arrow);
            break;
        }
        case ElementKind::SymbolField: {
            QPainterPath star;
            for (int i = 0; i < 10; ++i) {
                const double r = (i % 2 ? 0.18 : 0.4) * s, a = -M_PI / 2 + i * M_PI / 5;
                const QPointF pt(s / 2 + r * std::cos(a), s / 2 + r * std::sin(a));
                if (i == 0) star.moveTo(pt);
                else star.lineTo(pt);
            }
            star.closeSubpath();
            p.setBrush(QColor(0xF2, 0xB1, 0x34));
            p.drawPath(star);
            break;
        }
        case ElementKind::TextLabel: {
            QFont f(QStringLiteral("Arial"));  // a Latin face for the letter: no bold Chinese face to open
            f.setPixelSize(int(s * 0.7));
            f.setBold(true);
            p.setFont(f);
            p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, QStringLiteral("A"));
            break;
        }
        case ElementKind::Line: p.drawLine(QPointF(s * 0.2, s * 0.8), QPointF(s * 0.8, s * 0.2)); break;
        case ElementKind::Shape: p.drawRoundedRect(QRectF(s * 0.18, s * 0.25, s * 0.64, s * 0.5), s * 0.1, s * 0.1); break;
        case ElementKind::Picture:
            p.drawRect(QRectF(s * 0.18, s * 0.22, s * 0.64, s * 0.56));
            p.setBrush(QColor(0x5B, 0x8D, 0xC9));
            p.drawPolygon(QPolygonF({QPointF(s * 0.22, s * 0.74), QPointF(s * 0.42, s * 0.45), QPointF(s * 0.55, s * 0.62),
                                     QPointF(s * 0.64, s * 0.52), QPointF(s * 0.78, s * 0.74)}));
            break;
        case ElementKind::ColorBlock:
            p.setBrush(QColor(0x20, 0x30, 0x50));
            p.drawRect(QRectF(s * 0.22, s * 0.22, s * 0.56, s * 0.56));
            break;
    }
}

using Faces = std::array<QImage, ToolPalette::Tools.size()>;
Faces DrawFaces() {
    Faces faces;
    for (size_t i = 0; i < faces.size(); ++i) {
        faces[i] = QImage(48, 48, QImage::Format_ARGB32_Premultiplied);
        faces[i].fill(Qt::transparent);
        QPainter p(&faces[i]);
        DrawFace(p, ToolPalette::Tools[i], 48);
    }
    return faces;
}
StartupWorker::Prepared<Faces>& Drawn() {
    static StartupWorker::Prepared<Faces> faces(&DrawFaces);
    return faces;
}

}  // namespace

ToolPalette::ToolPalette(CardSurface& card, QWidget* parent) : QWidget(parent), card_(card) {
    setObjectName(QStringLiteral("optAction"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    for (size_t i = 0; i < Tools.size(); ++i) {
        const ToolRow& row = kRows[i];
        auto* b = new QToolButton(this);
        const int16_t index = int16_t(row.kind);
        b->setObjectName(QStringLiteral("optAction(%1)").arg(index));
        b->setToolTip(QString::fromUtf8(row.tip));
        b->setAccessibleName(QString::fromUtf8(row.tip));
        b->setIcon(ToolIcon(row.kind));
        b->setIconSize(QSize(24, 24));
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);  // the card keeps the keyboard
        connect(b, &QToolButton::pressed, this, [this, index] { card_.optAction_MouseDown(index); });
        connect(b, &QToolButton::clicked, this, [this, index] { card_.optAction_Click(index); });
        layout->addWidget(b);
        buttons_[i] = b;
    }
    layout->addStretch();
    Sync();
}

QToolButton* ToolPalette::Button(ElementKind kind) const {
    for (size_t i = 0; i < Tools.size(); ++i)
        if (Tools[i] == kind) return buttons_[i];
    return nullptr;
}

void ToolPalette::Sync() {
    if (QToolButton* b = Button(card_.S.ChosenTool)) b->setChecked(true);
}

void ToolPalette::StartDrawingIcons() { Drawn().Start(); }

QIcon ToolPalette::ToolIcon(ElementKind kind) {
    const auto at = std::find(Tools.begin(), Tools.end(), kind);
    if (at == Tools.end()) return QIcon();
    return QIcon(QPixmap::fromImage(Drawn().Get()[size_t(at - Tools.begin())]));
}

QCursor ToolPalette::ToolCursor(ElementKind kind) {
    // A cross whose centre is the hot spot, with the tool's face beside it.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(0, 7, 14, 7);
    p.drawLine(7, 0, 7, 14);
    p.translate(14, 14);
    DrawFace(p, kind, 18);
    p.end();
    return QCursor(pm, 7, 7);
}

QCursor ToolPalette::CursorFor(int shape, ElementKind tool) {
    switch (PointerShape(shape)) {
        case PointerShape::Tool: return ToolCursor(tool);
        case PointerShape::SizeAll: return QCursor(Qt::SizeAllCursor);
        case PointerShape::SizeNWSE: return QCursor(Qt::SizeFDiagCursor);
        case PointerShape::SizeNESW: return QCursor(Qt::SizeBDiagCursor);
        case PointerShape::SizeNS: return QCursor(Qt::SizeVerCursor);
        case PointerShape::SizeWE: return QCursor(Qt::SizeHorCursor);
        case PointerShape::Default: break;
    }
    return QCursor(Qt::ArrowCursor);
}
