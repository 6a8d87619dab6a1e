#include "styling/LogoEffects.h"

#include <algorithm>
#include <cmath>

#include "picture/PictureRotation.h"
#include "picture/DibSection.h"

namespace LogoEffects {

QImage Fade(const QImage& picture, int steps) {
    if (picture.isNull() || steps <= 1 || steps >= 150) return picture;
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    auto channel = [steps](int s) {
        const float step = float(255 - s) / float(steps) * 5.0f;
        return std::min(255, int(std::nearbyint(step * 5.0f + float(s))));
    };
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            row[x] = qRgb(channel(qRed(row[x])), channel(qGreen(row[x])), channel(qBlue(row[x])));
    }
    return out;
}

QImage Rotate(const QImage& unturned, float angle) {
    if (unturned.isNull() || std::fmod(angle, 360.0f) == 0.0f) return unturned;
    DibSection dib;
    if (!dib.CreateFromPicture(unturned)) return unturned;
    PictureRotation process;
    if (!process.RotateDIB(dib, angle, 0xFFFFFF)) return unturned;
    return dib.Image().convertToFormat(QImage::Format_RGB32);
}

}  // namespace LogoEffects
