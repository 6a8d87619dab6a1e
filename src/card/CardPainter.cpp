#include "card/CardPainter.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "card/CardSurface.h"
#include "platform/Fonts.h"
#include "platform/Units.h"

namespace CardPainter {
namespace {

Qt::PenStyle PenStyleFor(int32_t borderStyle) {
    switch (borderStyle) {
        case 0: return Qt::NoPen;
        case 2: return Qt::DashLine;
        case 3: return Qt::DotLine;
        case 4: return Qt::DashDotLine;
        case 5: return Qt::DashDotDotLine;
        default: return Qt::SolidLine;
    }
}

QPen OutlinePen(const Element& e, double twipsPerPixel) {
    // Dashes and dots are for one-pixel borders: a wider one is solid whatever its style, on
    // screen and in print alike.
    const int width = std::max<int>(1, e.BorderWidth);
    QPen pen(Ole::ToQColor(e.BorderColor), width * twipsPerPixel);
    pen.setStyle(width > 1 && e.BorderStyle != 0 ? Qt::SolidLine : PenStyleFor(e.BorderStyle));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

Qt::BrushStyle FillPattern(int16_t fillStyle) {
    switch (fillStyle) {
        case 0: return Qt::SolidPattern;
        case 2: return Qt::HorPattern;
        case 3: return Qt::VerPattern;
        case 4: return Qt::BDiagPattern;
        case 5: return Qt::FDiagPattern;
        case 6: return Qt::CrossPattern;
        case 7: return Qt::DiagCrossPattern;
        default: return Qt::NoBrush;
    }
}

void PaintShape(QPainter& p, const Element& e, double twipsPerPixel) {
    QRectF r(e.Left, e.Top, e.Width, e.Height);
    if (e.Shape == 1 || e.Shape == 3 || e.Shape == 5) {  // square kinds keep the shorter side, centred
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    QPainterPath path;
    const double inset = e.BorderStyle != 0 ? std::max<int>(1, e.BorderWidth) * twipsPerPixel / 2.0 : 0;
    const QRectF body = r.adjusted(inset, inset, -inset, -inset);
    switch (e.Shape) {
        case 2: case 3: path.addEllipse(body); break;
        case 4: case 5: {
            const double radius = std::min(body.width(), body.height()) / 6.0;
            path.addRoundedRect(body, radius, radius);
            break;
        }
        default: path.addRect(body); break;
    }
    if (e.BackStyle == 1) p.fillPath(path, Ole::ToQColor(e.BackColor));
    const Qt::BrushStyle pattern = FillPattern(e.FillStyle);
    if (pattern != Qt::NoBrush) {
        QBrush brush(Ole::ToQColor(e.BorderColor), pattern);
        // The hatch belongs to the card, not to the device: a pattern pixel is a pixel of the
        // view whatever the target's resolution, so a print shows the spacing the screen shows.
        brush.setTransform(QTransform::fromScale(twipsPerPixel, twipsPerPixel));
        p.save();
        p.setRenderHint(QPainter::NonCosmeticBrushPatterns, true);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);  // crisp lines, not a blur
        p.fillPath(path, brush);
        p.restore();
    }
    if (e.BorderStyle != 0) {
        p.setPen(OutlinePen(e, twipsPerPixel));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
}

int AlignmentFlags(int32_t alignment) {
    switch (alignment) {
        case 1: return Qt::AlignRight;
        case 2: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

void PaintLabel(QPainter& p, const Element& e, double twipsPerPixel) {
    const QRectF r(e.Left, e.Top, e.Width, e.Height);
    if (e.BackStyle == 1) p.fillRect(r, Ole::ToQColor(e.BackColor));
    if (!e.Caption.isEmpty()) {
        p.setFont(FontInTwips(e));
        p.setPen(Ole::ToQColor(e.ForeColor));
        p.save();
        p.setClipRect(r);
        QString text = e.Caption;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const int wrap = e.AutoSize && !e.WordWrap ? 0 : Qt::TextWordWrap;
        p.drawText(r, AlignmentFlags(e.Alignment) | Qt::AlignTop | wrap, text);
        p.restore();
    }
    if (e.BorderStyle == 1) {
        // one pixel of the view wide at every scale
        QPen pen(Qt::black, twipsPerPixel);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -twipsPerPixel, -twipsPerPixel));
    }
}

}  // namespace

QFont FontInTwips(const Element& e) {
    QFont f = Fonts::Make(e.FontName, 9, e.FontBold, e.FontItalic, e.FontUnderline);
    f.setPixelSize(std::max(1, int(std::lround(Units::PointsToTwips(e.FontSize)))));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

namespace {
// The width of one line. The text engine's cost grows faster than the length of a long line
// that mixes scripts, so a long line adds up the advances of its characters instead, each
// distinct one measured once; a short line is measured whole, pairs kerned.
double LineWidth(const QFontMetricsF& fm, const QString& line) {
    constexpr qsizetype LongLine = 256;
    if (line.size() <= LongLine) return fm.horizontalAdvance(line);
    QHash<char32_t, double> advance;
    double w = 0;
    for (const char32_t c : line.toUcs4()) {
        auto it = advance.find(c);
        if (it == advance.end()) it = advance.insert(c, fm.horizontalAdvance(QString::fromUcs4(&c, 1)));
        w += *it;
    }
    return w;
}
}  // namespace

QSizeF CaptionSizeTwips(const Element& e) {
    const QFontMetricsF fm(FontInTwips(e));
    QString text = e.Caption;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = text.split(u'\n');
    double w = 0;
    for (const QString& line : lines) w = std::max(w, LineWidth(fm, line));
    const double h = fm.height() * std::max<qsizetype>(1, lines.size());
    return {std::ceil(w), std::ceil(h)};
}

void PaintElement(QPainter& p, const Element& e, double twipsPerPixel) {
    switch (e.Kind) {
        case ElementKind::Line: {
            if (e.BorderStyle == 0) break;
            p.setPen(OutlinePen(e, twipsPerPixel));
            p.drawLine(QPointF(e.X1, e.Y1), QPointF(e.X2, e.Y2));
            break;
        }
        case ElementKind::Shape: PaintShape(p, e, twipsPerPixel); break;
        case ElementKind::Picture:
            if (!e.Picture.isNull()) {
                const QRectF r(e.Left, e.Top, e.Width, e.Height);
                if (e.Stretch) p.drawImage(r, e.Picture);
                else p.drawImage(QRectF(e.Left, e.Top, e.Picture.width() * twipsPerPixel, e.Picture.height() * twipsPerPixel), e.Picture);
            }
            break;
        case ElementKind::SymbolField:
        case ElementKind::TextLabel:
        case ElementKind::ColorBlock: PaintLabel(p, e, twipsPerPixel); break;
        case ElementKind::None: break;
    }
}

double ShownZoom(const CardSurface& card) { return card.S.Zoomed ? double(card.S.ZoomFactor) : 1.0; }

void Paint(QPainter& p, const CardSurface& card, double pixelsPerTwip, const Options& options) {
    const double zoom = options.atZoomOne ? ShownZoom(card) : 1.0;
    const double twipsPerPixel = Units::PixelsToTwips(1.0f) * zoom;
    p.save();
    p.scale(pixelsPerTwip / zoom, pixelsPerTwip / zoom);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRectF cardRect(0, 0, card.Width, card.Height);
    p.setClipRect(cardRect);
    if (options.background) {
        p.fillRect(cardRect, Ole::ToQColor(card.BackColor));
        // The background picture lies at the card's corner at its own size, as a picture box shows
        // it. On the screen that is the picture as shown; at any other scale the stored picture is
        // drawn straight to the target, never resampled twice.
        if (!card.Picture.isNull()) {
            const QRectF shown(QPointF(0, 0), Units::PixelsToTwips(card.Picture.size()));
            const bool atShownSize = std::abs(pixelsPerTwip / zoom / Units::PixelsPerTwip - 1.0) < 1e-9;
            p.drawImage(shown, atShownSize || card.OriginalPicture.isNull() ? card.Picture : card.OriginalPicture);
        }
    }
    for (const Element* e : card.ElementsInZOrder()) {
        if (!e->Visible && !options.hiddenToo) continue;
        if (!options.text && (e->Kind == ElementKind::TextLabel || e->Kind == ElementKind::SymbolField) &&
            std::find(options.textsKept.begin(), options.textsKept.end(), e) == options.textsKept.end())
            continue;
        PaintElement(p, *e, twipsPerPixel);
    }
    p.restore();
}

QImage Render(const CardSurface& card, QSize pixels, double pixelsPerTwip, const Options& options) {
    QImage img(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    if (img.isNull()) return img;
    img.fill(Qt::white);
    QPainter p(&img);
    Paint(p, card, pixelsPerTwip, options);
    return img;
}

QImage Render(const CardSurface& card, double scale, const Options& options) {
    const double zoom = options.atZoomOne ? ShownZoom(card) : 1.0;
    return Render(card, Units::PixelSizeOf(card.Width / zoom * scale, card.Height / zoom * scale),
                  scale * Units::PixelsPerTwip, options);
}

}  // namespace CardPainter
