#pragma once
#include <QPageSize>
#include <QRectF>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

// The job of the calibration and margin dialog.
enum class MarginDialogMode : int16_t { Calibration = 1, FixedMargins = 2 };

// The printer the preview prints on: chosen in its printer list, set to its paper and
// orientation when a paper is applied.
struct CurrentPrinter {
    QString DeviceName;
    QString Port;
    int16_t PaperCode = 0;
    QPageSize Paper;
    int Orientation = 1;     // 1 portrait, 2 landscape
    QSize Dpi;               // dots per inch across and down
    QRectF PrintableArea;    // twips from the paper's top-left corner
};

// What the print preview and its margin dialog share, and what outlives one opening of the
// preview: the paper chosen last and the printer whose defaults were fetched stay while the
// program runs, so the next opening preselects the same paper.
struct PrintSession {
    // Calibration offsets of the current printer and margins typed for this preview, 0.1 mm.
    float CalibrationLeft = 0, CalibrationTop = 0;
    int16_t FixedLeftMargin = 0, FixedTopMargin = 0;
    bool UseFixedMargins = false;
    // The margins of the last layout, 0.1 mm.
    float SheetLeftMargin = 0, SheetTopMargin = 0;
    int16_t CurrentMarginDialogMode = 0;

    // The paper chosen last: its code, and its own size to tell papers with code 256 apart.
    int16_t PaperCode = 0;
    QPageSize PaperSize;
    // The printer whose default paper is held, and that paper.
    QString DevModePrinter;
    std::optional<QPageSize> DevModePaper;

    CurrentPrinter Printer;
};
