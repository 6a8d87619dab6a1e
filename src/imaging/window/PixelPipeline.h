#pragma once
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// The colour planes every picture effect works on, with the shared loop counters, the
// selection and the start/end steps around an effect. Effects read and write the planes as
// doubles and draw pixels into Pic1 through WritePixel, whose failures simply leave the pixel.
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
    QImage Pic1;
    QImage TempMem;

    int16_t PixelX = 0;
    int16_t PixelY = 0;
    int32_t LastPixel = 0;
    int16_t EffectAmount = 0;

    // left, top, right, bottom; right and bottom may reach W and H after a drag.
    int16_t SelX1 = 0, SelY1 = 0, SelX2 = 0, SelY2 = 0;

    // Puts a picture into Pic1 and dimensions the planes afresh for it.
    void SetPicture(const QImage& picture);
    // Planes 0..W x 0..H (one spare column and row), every element 0.
    void DimensionPlanes();
    // (0, 0) to (W - 1, H - 1).
    void SelectWholeImage();

    int Width() const { return Pic1.width(); }
    int Height() const { return Pic1.height(); }

    // Whether (x, y) lies inside the planes; a statement touching an element outside is skipped.
    bool Has(int x, int y) const { return x >= 0 && y >= 0 && x < planeW_ && y < planeH_; }
    bool Has(int x1, int y1, int x2, int y2) const { return Has(x1, y1) && Has(x2, y2); }
    double& Red(int x, int y) { return red_[index(x, y)]; }
    double& Green(int x, int y) { return green_[index(x, y)]; }
    double& Blue(int x, int y) { return blue_[index(x, y)]; }
    // Plane 0 red, 1 green, 2 blue, for filters that treat the three alike.
    double& Channel(int c, int x, int y) {
        return (c == 0 ? red_ : c == 1 ? green_ : blue_)[index(x, y)];
    }

    // Colour &H00BBGGRR of a pixel of Pic1, -1 outside the bitmap.
    int32_t GetPixel(int x, int y) const;
    // Sets a colour directly; a point outside the bitmap is ignored.
    void SetPixel(int x, int y, int32_t colour);
    // Writes (PixelX, PixelY) from three channel values: halves to even, above 255 as 255;
    // a channel outside 16 bits or below 0 leaves the pixel as it is. Returns whether it wrote.
    bool WritePixel(double red, double green, double blue);
    // The same from the three plane elements at (PixelX, PixelY).
    bool WritePlanesPixel();

    void ReadColors(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
    void BeginEffect();
    void EndEffect();
    void ReportEffectProgress(int16_t done, int16_t total);

    // Columns x1..x2 outside, rows y1..y2 inside, both ends included, PixelX/PixelY as the
    // counters; after each column the progress (PixelX - origin) of total.
    void ForColumns(int x1, int x2, int y1, int y2, int origin, int total,
                    const std::function<void()>& body);
    // Rows outside, columns inside; progress after each row from PixelY.
    void ForRows(int y1, int y2, int x1, int x2, int origin, int total,
                 const std::function<void()>& body);

    // The effect skeleton: BeginEffect, ForColumns, EndEffect.
    void RunEffect(int x1, int x2, int y1, int y2, int origin, int total,
                   const std::function<void()>& body);

    // Mixes every non-black pixel of TempMem into Pic1 and the planes over x1..x2-1 x y1..y2-1.
    // transparency is divided by 10 in place; colour is not used.
    void BlendMask(int16_t x1, int16_t y1, int16_t x2, int16_t y2, float& transparency,
                   int32_t& colour);

private:
    size_t index(int x, int y) const { return size_t(y) * size_t(planeW_) + size_t(x); }
    void loop(int16_t& outer, int16_t& inner, int o1, int o2, int i1, int i2, int origin,
              int total, const std::function<void()>& body);
    void call(const std::function<void(const QString&)>& f, const QString& text) const;
    static int32_t colourAt(const QImage& image, int x, int y);

    int planeW_ = 0, planeH_ = 0;
    std::vector<double> red_, green_, blue_;
};
