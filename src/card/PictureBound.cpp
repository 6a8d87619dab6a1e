#include <algorithm>
#include <cmath>

#include "card/CardSurface.h"
#include "platform/Units.h"

namespace {
// Printing paints a card at the printer's resolution, at most this fine.
constexpr double kFinestPrintDpi = 600;
}  // namespace

QSize CardSurface::PicturePixelBound() const {
    return Units::PixelSizeAt(UnzoomedWidth(), UnzoomedHeight(), kFinestPrintDpi);
}

QImage CardSurface::WithinPictureBound(const QImage& picture) const {
    const QSize bound = PicturePixelBound();
    if (picture.isNull() || (picture.width() <= bound.width() && picture.height() <= bound.height())) return picture;
    // A photo taken at its own resolution would make the card file huge and slow to open for
    // no sharper print. Each side stays at least a pixel, however thin the picture.
    const double factor = std::min(double(bound.width()) / picture.width(), double(bound.height()) / picture.height());
    const QSize size(std::max(1, int(std::lround(picture.width() * factor))),
                     std::max(1, int(std::lround(picture.height() * factor))));
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
