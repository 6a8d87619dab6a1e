#pragma once
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "print/layout/CutGuides.h"
#include "print/layout/SheetOptions.h"

class QPainter;
class CardSurface;
struct Element;

// One printed sheet drawn onto any painter whose unit is the twip and whose origin is the
// top-left of the printable area: the printer and the tests share the same drawing.
namespace SheetPrinting {

// Cards are painted for the printer at its own resolution, but at no more than this: one
// sheet's pictures stay a few tens of megabytes, and finer dots show nothing more on a card.
inline constexpr int MaxCardDotsPerInch = 600;

// The resolution a card is painted at for a printer of `printerDpi` (0 when unknown).
int CardDotsPerInch(int printerDpi);

struct PrintSheetInput {
    int16_t SheetRows = 0;
    int16_t SheetColumns = 0;
    std::vector<CutGuides::CardImage> Cards;  // the card images of the preview page, row-major
    SheetOptions::SheetOptionStates Options;
    SheetOptions::PrintMode Mode = SheetOptions::PrintMode::Text;
    const CardSurface* Card = nullptr;         // painted afresh for the page, at any zoom it shows
    int DotsPerInch = MaxCardDotsPerInch;     // what CardDotsPerInch gives for the printer
};

// The picture one card of the sheet prints as: the card (without its texts in text mode) painted
// at `dotsPerInch` over exactly the card image's size, flipped when the mirror is on.
QImage PrintedCardPicture(const CardSurface& card, const CutGuides::CardImage& image, int dotsPerInch,
                          SheetOptions::PrintMode mode, bool mirrored);

// The device-mode values the page is set up with before the first card.
struct PageSetup {
    int ColorMode = 1;        // 1 monochrome, 2 colour
    int PrintQuality = -4;    // high
    int Orientation = 1;      // 1 portrait, 2 landscape
    bool operator==(const PageSetup&) const = default;
};
PageSetup PageSetupFor(const SheetOptions::SheetOptionStates& options, bool portrait);

// The mode a sheet prints in: a mirrored card exists only as a picture.
SheetOptions::PrintMode EffectiveMode(const PrintSheetInput& in);

// The lines of a caption; only CR LF breaks a line, so a trailing CR LF gives an empty last line.
QStringList CaptionLines(const QString& caption);

// The texts of the card that something stacked above them (a logo, a block, a line) overlaps.
// Text mode leaves them in the card's picture, at their place in the stacking order, so what
// covers them on the screen covers them on paper too; the other texts print in printer fonts.
std::vector<const Element*> CoveredTexts(const CardSurface& card);

// One text label or symbol field of the card at (x, y): its opaque box when it has one, then
// its lines in its font and colour, each placed at the element's own alignment.
void PaintTextElement(QPainter& p, float x, float y, const Element& e);

// Draws the sheet: every visible card (card 0 alone in single-card mode) in the print mode with
// its corner marks, then the dividing lines and base marks that are ticked. False, with nothing
// drawn, when the card count does not fit 16 bits. The card is painted once for the sheet, so
// a PDF carries its picture once however many cards the sheet holds.
bool PaintPrintedSheet(QPainter& p, const PrintSheetInput& in);

// Copies asked for by the copies box: the whole part of its number; an empty box prints none.
int CopiesFromText(const QString& text);

// Percentage of the copies done, rounded as a whole number: 33, 67, 100 for three copies.
int16_t PrintProgress(int done, int copies);

}  // namespace SheetPrinting
