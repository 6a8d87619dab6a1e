#pragma once
#include <QFont>
#include <QImage>
#include <QSizeF>

class QPainter;
class CardSurface;
struct Element;

// The one paint code of the card: the screen, the print captures (with and without text),
// the bitmap export and the template preview all render through it. Coordinates are twips.
namespace CardPainter {

struct Options {
    bool background = true;  // card colour and background picture
    bool text = true;        // text labels and symbol fields
    bool hiddenToo = false;  // also elements whose Visible is false (never for output)
};

// Paints the card with its top-left at the painter's origin, `pixelsPerTwip` device pixels a twip.
void Paint(QPainter& p, const CardSurface& card, double pixelsPerTwip, const Options& options = {});
// The card as a picture at one pixel per 15 twips (times `scale`).
QImage Render(const CardSurface& card, double scale = 1.0, const Options& options = {});
void PaintElement(QPainter& p, const Element& e);  // painter already in twips

// The font of a label-based element, sized in twips (the painter's units).
QFont FontInTwips(const Element& e);
// The size a caption takes with the element's font, in twips, as AutoSize fits it.
QSizeF CaptionSizeTwips(const Element& e);

}  // namespace CardPainter
