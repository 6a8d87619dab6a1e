#pragma once
#include <cstdint>
#include <functional>

#include "imaging/window/PixelPipeline.h"

// Loop frames shared by the effects that recolour each pixel from its own three values.
// The bodies receive the pixel's coordinates and draw the pixel themselves.
namespace PixelFrames {

// Columns x1+inset..x2-1 outside, rows y1+inset..y2-1 inside, between BeginEffect and
// EndEffect; progress (PixelX - x1) of (x2 - x1) after each column.
inline void Columns(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int inset,
                    const std::function<void(int x, int y)>& perPixel) {
    P.RunEffect(x1 + inset, x2 - 1, y1 + inset, y2 - 1, x1, x2 - x1,
                [&] { perPixel(P.PixelX, P.PixelY); });
}

// Rows y1..y2-1 outside, columns x1..x2-1 inside; perRow (if set) runs at the start of each row,
// also when the row has no columns. Progress (PixelY - y1) of (y2 - y1) after each row.
inline void Rows(PixelPipeline& P, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                 const std::function<void()>& perRow,
                 const std::function<void(int x, int y)>& perPixel) {
    P.BeginEffect();
    for (int y = y1; y <= y2 - 1; ++y) {
        P.PixelY = int16_t(y);
        if (perRow) perRow();
        P.ForRows(y, y, x1, x2 - 1, y1, y2 - y1, [&] { perPixel(P.PixelX, P.PixelY); });
    }
    P.EndEffect();
}

}  // namespace PixelFrames
