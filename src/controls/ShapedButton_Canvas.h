#pragma once
#include <QImage>
#include <QRegion>
#include <optional>

#include "controls/ShapedButton_Types.h"

// Pixel-exact drawing on the button's off-screen image: boxes, lines without their last point,
// region frames, all honouring the current clip region.
class ShapedButton_Canvas {
public:
    explicit ShapedButton_Canvas(QImage& image) : image_(image) {}

    QImage& image() { return image_; }
    void setClip(const QRegion& clip) { clip_ = clip; }
    void clearClip() { clip_.reset(); }
    const std::optional<QRegion>& clip() const { return clip_; }
    bool inClip(int x, int y) const;

    OleColor pixel(int x, int y) const;
    void setPixel(int x, int y, OleColor rgb);
    // left <= x < right, top <= y < bottom
    void box(int left, int top, int right, int bottom, OleColor rgb);
    // from the first point up to, not including, the second
    void line(int x1, int y1, int x2, int y2, OleColor rgb, bool dotted = false);
    // a 1 x 1 frame along the inside of the region's edge
    void frameRegion(const QRegion& region, OleColor rgb);
    // the dotted focus rectangle: every other pixel of the outline inverted
    void focusRect(int left, int top, int right, int bottom);

private:
    QImage& image_;
    std::optional<QRegion> clip_;
};
