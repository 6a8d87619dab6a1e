#pragma once
#include <QImage>
#include <cstdint>

// Fading and turning a picture element's picture, at the picture's own resolution.
namespace LogoEffects {

// Each channel moves towards white: s + 25 x (255 - s) / steps, at most 255 (steps 1 .. 150;
// 150 and 1, the slider's ends, give the picture back unchanged).
QImage Fade(const QImage& picture, int steps);
// The picture turned clockwise by `angle` degrees onto a white ground large enough for all
// of it; always from the unturned picture, so turns never add up. 0 gives the picture back.
QImage Rotate(const QImage& unturned, float angle);

}  // namespace LogoEffects
