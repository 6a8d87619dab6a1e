#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/OleColor.h"
#include "platform/Units.h"

// Cut guides around the cards of a sheet: corner marks, dividing lines and base marks, as line
// segments with their pens. The preview page, the printer page and the sheet picture all draw
// these same segments, so the guides fall on the same places on paper and on screen.
namespace CutGuides {

// Distances in twips (56.7 to the millimetre).
inline constexpr double CornerMarkOffset = Units::TwipsPerHalfMmDouble;   // strokes stand this far outside the card
inline constexpr double CornerStrokeLength = 170.1;
inline constexpr double DividingLineShift = 2;      // up / left of the exact middle of a gap
inline constexpr double BaseMarkNear = 113.4;
inline constexpr double BaseMarkFar = 226.8;

inline constexpr OleColor Black = 0x00000000;
// Painting a guide out on the preview page draws it again in white, whatever the background.
inline constexpr OleColor White = 0x00FFFFFF;

enum class GuideTarget { PreviewPage, PrinterPage, SheetPicture };
// The values are the Windows pen styles.
enum class PenStyle : int { Solid = 0, DashDotDot = 4 };

struct GuidePen {
    PenStyle Style = PenStyle::Solid;
    int Width = 1;               // device pixels of the target
    OleColor Color = Black;
    bool operator==(const GuidePen&) const = default;
};

struct GuideSegment {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;   // twips, drawn from the first point to the second
    bool operator==(const GuideSegment&) const = default;
};

struct GuideLine {
    GuideSegment Segment;
    GuidePen Pen;
    bool operator==(const GuideLine&) const = default;
};
using GuideLines = std::vector<GuideLine>;

// A loaded card image on the page, row-major (row i / columns, column i % columns).
struct CardImage {
    float Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
};

// The eight strokes bracketing the corners of one card, horizontal before vertical at each
// corner, top-left, top-right, bottom-left, bottom-right.
std::array<GuideSegment, 8> CornerStrokes(const CardImage& card);

// One line in each gap between rows (left to right over the block), then one in each gap
// between columns (top to bottom). Visibility is not looked at; a line naming a card that is
// not loaded is left out, so a sheet without rows or columns gets none.
std::vector<GuideSegment> DividingLineSegments(const std::vector<CardImage>& cards, int16_t rows, int16_t columns);

// Ticks outside the block on the extensions of the outer card edges, each from its near end
// to its far end: per row gap, per column gap, then the eight of the outer corners. A single
// card, or a sheet on which no whole card fits, gets none.
std::vector<GuideSegment> BaseMarkSegments(const std::vector<CardImage>& cards, int16_t rows, int16_t columns);

// The pens of each guide kind on each target, in the colour of a shown guide.
GuidePen CornerMarkPen(GuideTarget target);
GuidePen DividingLinePen(GuideTarget target);
GuidePen BaseMarkPen(GuideTarget target);

// Preview page passes. Corner marks: every loaded card image loses its marks (in white), then
// the visible ones (card 0 alone in single-card mode) get them when `show` is on. The other
// two kinds draw their lines black when ticked and white when not.
GuideLines PreviewCornerMarks(const std::vector<CardImage>& cards, bool show, bool singleCard);
GuideLines PreviewDividingLines(const std::vector<CardImage>& cards, int16_t rows, int16_t columns, bool ticked);
GuideLines PreviewBaseMarks(const std::vector<CardImage>& cards, int16_t rows, int16_t columns, bool ticked);

// Printer page and sheet picture: the marks of one card, drawn right after that card (none for
// a hidden card); the dividing lines and base marks, drawn after all cards. Callers draw these
// only when the guide's box is ticked.
GuideLines OutputCornerMarks(const CardImage& card, GuideTarget target);
GuideLines OutputDividingLines(const std::vector<CardImage>& cards, int16_t rows, int16_t columns, GuideTarget target);
GuideLines OutputBaseMarks(const std::vector<CardImage>& cards, int16_t rows, int16_t columns, GuideTarget target);

}  // namespace CutGuides
