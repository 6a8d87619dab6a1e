#include "print/layout/SheetPrinting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "card/CardPainter.h"
#include "card/Element.h"
#include "card/CardSurface.h"
#include "platform/OleColor.h"
#include "platform/Runtime.h"
#include "platform/Units.h"
#include "print/layout/PrintCapture.h"
#include "print/layout/SheetPicture.h"

namespace SheetPrinting {
namespace {

using CutGuides::GuideTarget;
using SheetOptions::PrintMode;
using SheetOptions::SheetOption;

// Left edge of a line inside the element's box for its alignment (0 left, 1 right, 2 centre).
double LineLeft(const Element& e, double x, double lineWidth) {
    switch (e.Alignment) {
    case 1: return x + e.Width - lineWidth;
    case 2: return x + (e.Width - lineWidth) / 2;
    default: return x;
    }
}

// Each line of the caption as text mode prints the element with its box at (left, top): the
// line and where its box of one line height begins.
template <typename LineAt>
void ForEachPrintedLine(const Element& e, double left, double top, const QFontMetricsF& fm, LineAt&& lineAt) {
    double lineTop = top;
    for (const QString& line : CaptionLines(e.Caption)) {
        const double width = fm.horizontalAdvance(line);
        lineAt(line, QRectF(LineLeft(e, left, width), lineTop, width, fm.height()));
        lineTop += fm.height();
    }
}

bool IsText(const Element& e) { return e.Kind == ElementKind::TextLabel || e.Kind == ElementKind::SymbolField; }

// Where an element can leave ink on the card, with a pixel of the view (`pixel` twips) to spare.
QRectF InkBounds(const Element& e, double pixel) {
    QRectF r = e.Kind == ElementKind::Line ? QRectF(QPointF(e.X1, e.Y1), QPointF(e.X2, e.Y2)).normalized()
                                           : QRectF(e.Left, e.Top, e.Width, e.Height);
    if (e.Kind == ElementKind::Picture && !e.Stretch && !e.Picture.isNull())
        r |= QRectF(e.Left, e.Top, e.Picture.width() * pixel, e.Picture.height() * pixel);
    // a printed text is neither wrapped nor clipped by its box
    if (IsText(e)) ForEachPrintedLine(e, e.Left, e.Top, QFontMetricsF(CardPainter::FontInTwips(e)),
                                      [&](const QString&, const QRectF& line) { r |= line; });
    const double spare = pixel * (std::max<int>(1, e.BorderWidth) / 2.0 + 1);
    return r.adjusted(-spare, -spare, spare, spare);
}

bool Contains(const std::vector<const Element*>& elements, const Element* e) {
    return std::find(elements.begin(), elements.end(), e) != elements.end();
}

// The texts text mode prints, in the order it prints them: the labels, then the symbol fields.
std::vector<const Element*> PrintedTexts(const CardSurface& card) {
    const PrintCapture::CollectedText texts = PrintCapture::CollectVisibleTextElements(card);
    std::vector<const Element*> out;
    for (const int16_t i : texts.VisibleLabelIndexes)
        if (const Element* e = card.Label.At(i)) out.push_back(e);
    for (const int16_t i : texts.VisibleFieldIndexes)
        if (const Element* e = card.Field.At(i)) out.push_back(e);
    return out;
}

// The texts lie on the card at the zoom the designer shows; on paper they are at zoom 1. The
// covered ones are in the card's picture already.
void PaintTexts(QPainter& p, float x, float y, const CardSurface& card, const std::vector<const Element*>& covered) {
    const double zoom = CardPainter::ShownZoom(card);
    p.save();
    p.translate(x, y);
    p.scale(1 / zoom, 1 / zoom);
    for (const Element* e : PrintedTexts(card))
        if (!Contains(covered, e)) PaintTextElement(p, 0, 0, *e);
    p.restore();
}

}  // namespace

int CardDotsPerInch(int printerDpi) {
    return printerDpi <= 0 ? MaxCardDotsPerInch : std::min(printerDpi, MaxCardDotsPerInch);
}

QImage PrintedCardPicture(const CardSurface& card, const CutGuides::CardImage& image, int dotsPerInch,
                          PrintMode mode, bool mirrored) {
    const int dpi = CardDotsPerInch(dotsPerInch);
    const double pixelsPerTwip = dpi / double(Units::TwipsPerInch);
    // the picture covers the card image as the layout places it, the card at its true size in it
    const QSize pixels = Units::PixelSizeAt(image.Width, image.Height, dpi);
    CardPainter::Options options;
    options.text = mode == PrintMode::Picture;
    if (!options.text) options.textsKept = CoveredTexts(card);
    options.atZoomOne = true;
    return SheetOptions::MirroredCapture(CardPainter::Render(card, pixels, pixelsPerTwip, options), mirrored);
}

PageSetup PageSetupFor(const SheetOptions::SheetOptionStates& options, bool portrait) {
    return {options[SheetOption::ColourPrint] ? 2 : 1, -4, portrait ? 1 : 2};
}

PrintMode EffectiveMode(const PrintSheetInput& in) {
    return in.Options[SheetOption::MirrorPrint] ? PrintMode::Picture : in.Mode;
}

QStringList CaptionLines(const QString& caption) {
    return caption.split(QStringLiteral("\r\n"));
}

void PaintTextElement(QPainter& p, float x, float y, const Element& e) {
    const double left = double(x) + e.Left;
    const double top = double(y) + e.Top;
    if (e.BackStyle == 1) p.fillRect(QRectF(left, top, e.Width, e.Height), Ole::ToQColor(e.BackColor));
    const QFont font = CardPainter::FontInTwips(e);
    const QFontMetricsF fm(font);
    p.setFont(font);
    p.setPen(Ole::ToQColor(e.ForeColor));
    ForEachPrintedLine(e, left, top, fm, [&](const QString& line, const QRectF& box) {
        p.drawText(QPointF(box.left(), box.top() + fm.ascent()), line);
    });
}

std::vector<const Element*> CoveredTexts(const CardSurface& card) {
    const std::vector<const Element*> printed = PrintedTexts(card);
    const double pixel = Units::TwipsPerPixel * CardPainter::ShownZoom(card);
    std::vector<const Element*> covered;
    std::vector<std::pair<const Element*, QRectF>> below;  // the printed texts met so far
    for (const Element* e : card.ElementsInZOrder()) {
        if (!e->Visible) continue;
        if (IsText(*e)) {
            if (Contains(printed, e)) below.emplace_back(e, InkBounds(*e, pixel));
            continue;
        }
        const QRectF ink = InkBounds(*e, pixel);
        for (const auto& [text, bounds] : below)
            if (bounds.intersects(ink) && !Contains(covered, text)) covered.push_back(text);
    }
    return covered;
}

bool PaintPrintedSheet(QPainter& p, const PrintSheetInput& in) {
    const auto count = SheetOptions::CardCount(in.SheetRows, in.SheetColumns);
    if (!count) return false;
    const PrintMode mode = EffectiveMode(in);
    const bool mirrored = in.Options[SheetOption::MirrorPrint];
    const int last = SheetOptions::LastCardIndex(*count, in.Options[SheetOption::SingleCard]);
    // edges stay edges: a PDF keeps the picture as painted rather than as a JPEG of it
    p.setRenderHint(QPainter::LosslessImageRendering, true);
    QImage picture;
    QSizeF pictureFor;
    const std::vector<const Element*> covered =
        in.Card && mode == PrintMode::Text ? CoveredTexts(*in.Card) : std::vector<const Element*>{};
    const auto paintCard = [&](const CutGuides::CardImage& image) {
        if (!in.Card) return;
        const QSizeF size(image.Width, image.Height);
        if (picture.isNull() || pictureFor != size) {
            picture = PrintedCardPicture(*in.Card, image, in.DotsPerInch, mode, mirrored);
            pictureFor = size;
        }
        p.drawImage(QRectF(QPointF(image.Left, image.Top), size), picture);
        if (mode == PrintMode::Text) PaintTexts(p, image.Left, image.Top, *in.Card, covered);
    };
    SheetPicture::PaintCardsAndGuides(p, in.Cards, in.SheetRows, in.SheetColumns, in.Options,
                                      GuideTarget::PrinterPage, last, paintCard);
    return true;
}

int CopiesFromText(const QString& text) {
    const double n = Runtime::Fix(Runtime::Val(text));
    return n < 0 ? 0 : n > 32767 ? 32767 : int(n);
}

int16_t PrintProgress(int done, int copies) {
    if (copies <= 0) return 0;
    const float percent = float(done) / float(copies) * 100.0f;
    return int16_t(Runtime::RoundHalfAway(percent));
}

}  // namespace SheetPrinting
