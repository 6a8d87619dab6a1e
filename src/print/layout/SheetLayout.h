#pragma once
#include <QString>
#include <cstdint>
#include <vector>

// The layout of identical cards on one sheet: how many fit, where card 0 sits and where every
// other card follows. Lengths of the layout are tenths of a millimetre, positions twips.
namespace SheetLayout {

// Kept free across and down the paper before the cards are counted (5 mm).
inline constexpr float ReservedEdge = 50;

struct SheetLayoutInput {
    float PaperWidth = 0;        // chosen orientation, 0 × 0 for an unknown paper code
    float PaperHeight = 0;
    float SheetCardWidth = 0;    // the unzoomed card surface, twips / 5.67
    float SheetCardHeight = 0;
    QString HorizontalGapText;   // the gap boxes as typed
    QString VerticalGapText;
    float CalibrationLeft = 0;   // the current printer's offsets
    float CalibrationTop = 0;
    int16_t FixedLeftMargin = 0;
    int16_t FixedTopMargin = 0;
    bool UseFixedMargins = false;
};

struct SheetLayoutResult {
    int16_t HorizontalGap = 0;
    int16_t VerticalGap = 0;
    int16_t SheetColumns = 0;    // never negative
    int16_t SheetRows = 0;
    float SheetLeftMargin = 0;   // whole numbers, distance of card 0 from the page origin
    float SheetTopMargin = 0;
    float PageWidth = 0;         // twips
    float PageHeight = 0;
    bool operator==(const SheetLayoutResult&) const = default;
};

// A step that cannot be computed (a gap outside 16 bits, a gap product that overflows, a card
// of size 0) leaves its value as it was in `previous`, so pass the last result back in.
SheetLayoutResult ComputeSheetLayout(const SheetLayoutInput& in, const SheetLayoutResult& previous = {});

// A length in tenths of a millimetre as ".00" millimetres: 12.30, .50, -.50.
QString MillimetreText(double tenthsOfMm);

// The nine lines of the information text, each ending in LF CR.
QString SheetInfoText(const SheetLayoutInput& in, const SheetLayoutResult& layout);

struct CardPosition {
    float Left = 0;              // twips on the page, which are also printer twips
    float Top = 0;
    float Width = 0;
    float Height = 0;
    bool operator==(const CardPosition&) const = default;
};

// The visible cards of the sheet in row-major order (card i in row i / SheetColumns, column
// i % SheetColumns), each the size of the card capture. Card 0 is always there, even when no
// card fits.
std::vector<CardPosition> PlaceCards(const SheetLayoutResult& layout, float captureWidth, float captureHeight);

}  // namespace SheetLayout
