#pragma once
#include <QImage>
#include <QPen>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/OleColor.h"
#include "print/layout/CutGuides.h"
#include "print/layout/SheetOptions.h"

class QPainter;

// The saved sheet: every shown card as the whole-card capture at its place on the paper, with
// the cut guides that are switched on, drawn anew rather than copied from the preview page.
namespace SheetPicture {

// The system's window colour, the picture's background where nothing is drawn.
inline constexpr OleColor Background = 0x80000005;

struct SheetPictureInput {
    int16_t SheetRows = 0;
    int16_t SheetColumns = 0;
    float PageWidth = 0;                     // twips, the size of the preview page
    float PageHeight = 0;
    std::vector<CutGuides::CardImage> Cards; // the card images of the page, row-major
    QImage WholeCardCapture;                 // as captured, never flipped
    SheetOptions::SheetOptionStates Options;
};

// A guide pen for a painter that works in twips: the width stays in device pixels.
QPen ToQPen(const CutGuides::GuidePen& pen);
void DrawGuideLines(QPainter& p, const CutGuides::GuideLines& lines);

// Draws a picture at its own size (one pixel 15 twips) with its top-left at (left, top).
void DrawAtOwnSize(QPainter& p, float left, float top, const QImage& picture);

// The drawing order both outputs share: cards 0..lastIndex that are visible, each followed by
// its corner marks when ticked, then the dividing lines and the base marks when ticked.
void PaintCardsAndGuides(QPainter& p, const std::vector<CutGuides::CardImage>& cards, int16_t rows,
                         int16_t columns, const SheetOptions::SheetOptionStates& options,
                         CutGuides::GuideTarget target, int lastIndex,
                         const std::function<void(const CutGuides::CardImage&)>& paintCard);

// Draws the cards and the guides onto a painter whose unit is the twip.
void PaintSheetPicture(QPainter& p, const SheetPictureInput& in);

// The sheet picture at screen resolution (15 twips a pixel), cleared to the background first.
QImage RenderSheetPicture(const SheetPictureInput& in);

// Writes the picture as a Windows bitmap through a temporary file, so an old file survives a
// failed write. False when the file could not be written, with the system's reason in `error`
// for the caller's message.
bool SaveSheetPicture(const QImage& picture, const QString& path, QString* error = nullptr);

}  // namespace SheetPicture
