#include "print/layout/SheetPrinting.h"

#include <QFontMetricsF>
#include <QPainter>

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

// The texts lie on the card at the zoom the designer shows; on paper they are at zoom 1.
void PaintTexts(QPainter& p, float x, float y, const CardSurface& card) {
    const double zoom = CardPainter::ShownZoom(card);
    p.save();
    p.translate(x, y);
    p.scale(1 / zoom, 1 / zoom);
    const PrintCapture::CollectedText texts = PrintCapture::CollectVisibleTextElements(card);
    for (const int16_t i : texts.VisibleLabelIndexes)
        if (const Element* e = card.Label.At(i)) PaintTextElement(p, 0, 0, *e);
    for (const int16_t i : texts.VisibleFieldIndexes)
        if (const Element* e = card.Field.At(i)) PaintTextElement(p, 0, 0, *e);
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
    double lineTop = top;
    for (const QString& line : CaptionLines(e.Caption)) {
        p.drawText(QPointF(LineLeft(e, left, fm.horizontalAdvance(line)), lineTop + fm.ascent()), line);
        lineTop += fm.height();
    }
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
    const auto paintCard = [&](const CutGuides::CardImage& image) {
        if (!in.Card) return;
        const QSizeF size(image.Width, image.Height);
        if (picture.isNull() || pictureFor != size) {
            picture = PrintedCardPicture(*in.Card, image, in.DotsPerInch, mode, mirrored);
            pictureFor = size;
        }
        p.drawImage(QRectF(QPointF(image.Left, image.Top), size), picture);
        if (mode == PrintMode::Text) PaintTexts(p, image.Left, image.Top, *in.Card);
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
