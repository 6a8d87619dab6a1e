#pragma once
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "imaging/pipeline/PixelRows.h"

// The colour planes every picture effect works on, with the shared loop counters, the
// selection and the start/end steps around an effect. Effects read and write the planes as
// doubles and draw pixels into Picture through WritePixel, whose failures simply leave the pixel.
class PixelPipeline {
public:
    // Window-side reactions; any may be left unset (tests, batch work).
    struct Hooks {
        std::function<void(const QString&)> SetStatus;     // status line text
        std::function<void(bool busy)> SetBusy;            // hourglass on / arrow back
        std::function<void(const QString&)> ShowProgress;  // percentage text, "00" pattern
        std::function<void()> ClearProgress;
        std::function<void()> RefreshPicture;              // new pixels become visible
    };

    Hooks hooks;

    // The working picture (always Format_RGB32) and the hidden mask canvas.
    QImage Picture;
    QImage TempMem;

    int16_t PixelX = 0;
    int16_t PixelY = 0;
    int32_t LastPixel = 0;
    int16_t EffectAmount = 0;

    // left, top, right, bottom; right and bottom may reach W and H after a drag.
    int16_t SelX1 = 0, SelY1 = 0, SelX2 = 0, SelY2 = 0;

    // Puts a picture into Picture and dimensions the planes afresh for it.
    void SetPicture(const QImage& picture);
    // Planes 0..W x 0..H (one spare column and row), every element 0.
    void DimensionPlanes();
    // (0, 0) to (W - 1, H - 1).
    void SelectWholeImage();

    int Width() const { return Picture.width(); }
    int Height() const { return Picture.height(); }

    // Whether (x, y) lies inside the planes; a statement touching an element outside is skipped.
    bool Has(int x, int y) const { return x >= 0 && y >= 0 && x < planeW_ && y < planeH_; }
    bool Has(int x1, int y1, int x2, int y2) const { return Has(x1, y1) && Has(x2, y2); }
    double& Red(int x, int y) { return red_[index(x, y)]; }
    double& Green(int x, int y) { return green_[index(x, y)]; }
    double& Blue(int x, int y) { return blue_[index(x, y)]; }
    // Plane 0 red, 1 green, 2 blue, for filters that treat the three alike.
    double& Channel(int c, int x, int y) { return plane(c)[index(x, y)]; }

    // The planes as contiguous rows: element (x, y) of plane c is Plane(c)[y * PlaneStride() + x].
    double* Plane(int c) { return plane(c).data(); }
    int PlaneStride() const { return planeW_; }
    // 0..W and 0..H: one spare column and row beyond the picture.
    PixelRows::Span PlaneSpan() const { return {0, 0, planeW_ - 1, planeH_ - 1}; }
    PixelRows::Span PictureSpan() const { return {0, 0, Width() - 1, Height() - 1}; }

    // Colour &H00BBGGRR of a pixel of Picture, -1 outside the bitmap.
    int32_t GetPixel(int x, int y) const { return colourAt(Picture, x, y); }
    // Sets a colour directly; a point outside the bitmap is ignored.
    void SetPixel(int x, int y, int32_t colour);
    // Writes (PixelX, PixelY) from three channel values: halves to even, above 255 as 255;
    // a channel outside 16 bits or below 0 leaves the pixel as it is. Returns whether it wrote.
    bool WritePixel(double red, double green, double blue);
    // The same from the three plane elements at (PixelX, PixelY).
    bool WritePlanesPixel();

    void ReadColors(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
    void BeginEffect();
    // BeginEffect for an effect that reads the planes only inside reads (clipped to the
    // picture): the same texts, progress, pointer and counters, but the planes elsewhere keep
    // what they held. Effects that read their pixels straight from Picture pass an empty span.
    void BeginEffect(const PixelRows::Span& reads);
    // BeginEffect for an effect that gives each pixel a value computed from its old one alone
    // and reads no planes: Picture may stay shared with the newest undo step, for RowsToRecolour.
    void BeginRecolour();
    void EndEffect();
    void ReportEffectProgress(int16_t done, int16_t total);
    // ReportEffectProgress(step - origin, total) for step = first..last, as a loop that reports
    // once per outer step would; nothing when no progress is shown.
    void ReportProgressSteps(int first, int last, int origin, int total);

    // Fills the planes from Picture over a span (clipped to the picture), as the colour reader does.
    void FillPlanes(const PixelRows::Span& span);
    // Makes Picture a picture of plain 32-bit pixels (it already is unless a caller put another
    // format there) and of its own, and returns its first row; rows follow each other
    // Picture.bytesPerLine() apart.
    QRgb* PictureRows();

    // Memory for the next picture: pixels of Picture's size and layout that nothing else holds
    // (the undo step that fell off the ring). When Picture shares its pixels with an undo step,
    // the first write to it goes there, and no fresh picture has to be allocated.
    QImage Spare;

    // The rows an effect that gives each pixel of span a value computed from its old one alone
    // reads and writes: Picture's own rows twice when it holds them alone; else those it shares
    // (kept alive in source) to read, and Spare's to write, the pixels outside span copied
    // over, Spare becoming Picture. Either way the effect's one pass also makes the copy.
    struct RecolourRows {
        QImage source;
        const QRgb* from = nullptr;
        QRgb* to = nullptr;
    };
    RecolourRows RowsToRecolour(const PixelRows::Span& span);  // span clipped to the picture

    // Columns x1..x2 outside, rows y1..y2 inside, both ends included, PixelX/PixelY as the
    // counters; after each column the progress (PixelX - origin) of total.
    template <typename Body>
    void ForColumns(int x1, int x2, int y1, int y2, int origin, int total, Body&& body) {
        loop(PixelX, PixelY, x1, x2, y1, y2, origin, total, body);
    }
    // Rows outside, columns inside; progress after each row from PixelY.
    template <typename Body>
    void ForRows(int y1, int y2, int x1, int x2, int origin, int total, Body&& body) {
        loop(PixelY, PixelX, y1, y2, x1, x2, origin, total, body);
    }
    // The effect skeleton: BeginEffect, ForColumns, EndEffect.
    template <typename Body>
    void RunEffect(int x1, int x2, int y1, int y2, int origin, int total, Body&& body) {
        BeginEffect();
        ForColumns(x1, x2, y1, y2, origin, total, body);
        EndEffect();
    }

    // Leaves the loop counters as a loop outer = o1..o2 around inner = i1..i2 leaves them,
    // for routines that visit the same pixels in another order.
    void LeaveCounters(int16_t& outer, int16_t& inner, int o1, int o2, int i1, int i2) {
        if (o1 > o2) return;
        outer = int16_t(o2);
        if (i1 <= i2) inner = int16_t(i2);
    }

    // Mixes every non-black pixel of TempMem into Picture and the planes over x1..x2-1 x y1..y2-1.
    // transparency is divided by 10 in place; colour is not used.
    void BlendMask(int16_t x1, int16_t y1, int16_t x2, int16_t y2, float& transparency,
                   int32_t& colour);

private:
    size_t index(int x, int y) const { return size_t(y) * size_t(planeW_) + size_t(x); }
    std::vector<double>& plane(int c) { return c == 0 ? red_ : c == 1 ? green_ : blue_; }
    template <typename Body>
    void loop(int16_t& outer, int16_t& inner, int o1, int o2, int i1, int i2, int origin,
              int total, Body& body) {
        for (int o = o1; o <= o2; ++o) {
            outer = int16_t(o);
            for (int i = i1; i <= i2; ++i) {
                inner = int16_t(i);
                body();
            }
            ReportEffectProgress(int16_t(outer - origin), int16_t(total));
        }
    }
    // Every other effect makes Picture its own here, before its first write.
    void readColors(int x1, int y1, int x2, int y2, const PixelRows::Span& fill, bool keepShared = false);
    void ownPicture();
    void begin(const PixelRows::Span& reads, bool keepShared);
    // Whether Picture shares its pixels and Spare can take them.
    bool spareTakesPicture() const;
    static int32_t colourAt(const QImage& image, int x, int y) {
        if (!image.valid(x, y)) return -1;
        if (PixelRows::IsPlain32(image)) return PixelRows::ColourOf(PixelRows::ConstRow(image, y)[x]);
        return PixelRows::ColourOf(image.pixel(x, y));
    }

    int planeW_ = 0, planeH_ = 0;
    std::vector<double> red_, green_, blue_;
    int progressNumber_ = 0;
    QString progressText_;
};
