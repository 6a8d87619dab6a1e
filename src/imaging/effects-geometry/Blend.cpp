#include "Blend.h"

#include "GeometryRows.h"
#include "imaging/pipeline/PixelPipeline.h"

#include <QPainter>
#include <cstring>

namespace Blend {

void BlendPicture(PixelPipeline& P, const QImage& picture, float& transparency, int16_t& stretch) {
    P.BeginEffect();
    GeometryRows::ClearMask(P);
    const int W = P.Width(), H = P.Height();
    if (!picture.isNull()) {
        QPainter p(&P.TempMem);
        if (stretch == -1) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRect(0, 0, W, H), picture);
        } else {
            const int x = int(GeometryRows::RoundEven((W - picture.width()) / 2.0));
            const int y = int(GeometryRows::RoundEven((H - picture.height()) / 2.0));
            p.drawImage(x, y, picture);
        }
    }
    GeometryRows::BlendWholeMask(P, transparency, 0);
    P.EndEffect();
}

void BlendPattern(PixelPipeline& P, const QImage& pattern, float& transparency) {
    P.BeginEffect();
    GeometryRows::ClearMask(P);
    const int W = P.Width(), H = P.Height();
    const int pw = pattern.width(), ph = pattern.height();
    if (pw > 0 && ph > 0) {
        // One tile as it lands on the black canvas (transparent parts stay black), then rows
        // of tiles copied across: the tiles from the corner always cover the whole canvas.
        QImage tile(pw, ph, QImage::Format_RGB32);
        tile.fill(0xFF000000u);
        {
            QPainter p(&tile);
            p.drawImage(0, 0, pattern);
        }
        for (int y = 0; y < H; ++y) {
            const QRgb* from = GeometryRows::ConstRow(tile, y % ph);
            QRgb* to = GeometryRows::Row(P.TempMem, y);
            for (int x = 0; x < W; x += pw) std::memcpy(to + x, from, size_t(std::min(pw, W - x)) * sizeof(QRgb));
        }
        P.PixelX = int16_t(int(GeometryRows::RoundEven(double(W) / pw)) + 1);
        P.PixelY = int16_t(int(GeometryRows::RoundEven(double(H) / ph)) + 1);
    }
    // An empty pattern blends nothing but still ends the effect, so the pointer comes back.
    GeometryRows::BlendWholeMask(P, transparency, 0);
    P.EndEffect();
}

}  // namespace Blend
