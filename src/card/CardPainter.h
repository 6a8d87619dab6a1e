#pragma once
#include <QFont>
#include <QImage>
#include <QSizeF>
#include <vector>

#include "platform/Units.h"

class QPainter;
class CardSurface;
struct Element;

// The one paint code of the card: the screen, the print captures (with and without text),
// the bitmap export and the template preview all render through it. Coordinates are twips.
namespace CardPainter {

struct Options {
    bool background = true;  // card colour and background picture
    bool text = true;        // text labels and symbol fields
    // Texts painted even without `text`, at their place in the stacking order.
    std::vector<const Element*> textsKept;
    bool hiddenToo = false;  // also elements whose Visible is false (never for output)
    // The card as it is at zoom 1 whatever zoom the view shows: lengths lose the zoom, and what
    // counts in pixels (line widths, hatching, pictures at their own size) counts pixels of zoom 1.
    bool atZoomOne = false;
};

// The zoom the card's lengths carry now: the factor while zoomed, else 1.
double ShownZoom(const CardSurface& card);

// Paints the card with its top-left at the painter's origin, `pixelsPerTwip` device pixels a twip
// (a twip of the card at zoom 1 with `atZoomOne`). Any scale: the screen, a 96-dpi capture, a
// 600-dpi print; pictures are drawn from their own stored pixels at every scale.
void Paint(QPainter& p, const CardSurface& card, double pixelsPerTwip, const Options& options = {});
// The card as a picture at one pixel per 15 twips (times `scale`).
QImage Render(const CardSurface& card, double scale = 1.0, const Options& options = {});
// The card on a white picture of `pixels`, its top-left at the corner, `pixelsPerTwip` as Paint.
QImage Render(const CardSurface& card, QSize pixels, double pixelsPerTwip, const Options& options = {});
// Painter already in the card's twips; `twipsPerPixel` is one pixel of the view in those twips.
void PaintElement(QPainter& p, const Element& e, double twipsPerPixel = Units::TwipsPerPixel);

// The font of a label-based element, sized in twips (the painter's units).
QFont FontInTwips(const Element& e);
// The size a caption takes with the element's font, in twips, as AutoSize fits it.
QSizeF CaptionSizeTwips(const Element& e);

}  // namespace CardPainter
