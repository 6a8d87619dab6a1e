#pragma once
#include <QImage>
#include <QPointF>
#include <cstdint>
#include <vector>

#include "picture/GradientState.h"

// Paints a linear two-colour gradient at any angle by sweeping a one-pixel line, perpendicular
// to the gradient's direction, across the area. Its colours and angle are a shared
// GradientState: every instance over the same state sees the same three values.
class GradientPainter {
public:
    // Writes the starting values (blue, white, 315 degrees) into the shared state.
    explicit GradientPainter(GradientState& shared);

    // Paints the whole picture; false (and nothing painted) when it is 1 pixel or less either way.
    bool Draw(QImage& picObj) const;

    // A ramp of lSteps colours (at least 2) from lColor1 to lColor2; returns the count used.
    static int32_t BlendColors(OleColor lColor1, OleColor lColor2, int32_t lSteps, std::vector<OleColor>& laRetColors);

    // System colours up to index 24 are stored as their RGB value.
    void setColor1(OleColor lData);
    OleColor Color1() const { return shared_.GradientStartColor; }
    void setColor2(OleColor lData);
    OleColor Color2() const { return shared_.GradientEndColor; }
    // Stored brought into [0, 360): -45 reads 315, 720 reads 0.
    void setAngle(float fData);
    float Angle() const { return shared_.GradientAngle; }

private:
    // Returns twice the number of segments drawn.
    int32_t PaintGradientLines(QImage& hDC, int32_t width, int32_t height) const;
    static void RotatePoint(const QPointF& centre, float& x, float& y, float angle);

    GradientState& shared_;
};
