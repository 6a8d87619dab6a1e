#include <QPainter>
#include <cmath>

#include "card/CardChange.h"
#include "card/CardSurface.h"
#include "platform/Units.h"

std::vector<QRectF> CardSurface::BackgroundTiles(float cardWidth, float cardHeight, QSize picturePixels) {
    // A picture's size counts in hundredths of a millimetre at 96 dots per inch, and is laid out
    // as that many twips; neighbouring tiles overlap by 10, and the step is never under a pixel.
    const double w = std::round(Units::PixelsToHundredthsMm(picturePixels.width()));
    const double h = std::round(Units::PixelsToHundredthsMm(picturePixels.height()));
    const double stepX = std::max<double>(w - 10, Units::PixelsToTwips(1));
    const double stepY = std::max<double>(h - 10, Units::PixelsToTwips(1));
    std::vector<QRectF> tiles;
    if (w <= 0 || h <= 0) return tiles;
    for (double x = 0; x <= cardWidth; x += stepX)
        for (double y = 0; y <= std::round(cardHeight); y += stepY) tiles.emplace_back(x, y, w, h);
    return tiles;
}

namespace {
// Opaque, as a card file stores a background: the transparent parts of a picture lie on white.
QImage OnWhite(const QImage& picture) {
    if (!picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB32);
    QImage bg(picture.size(), QImage::Format_RGB32);
    bg.fill(Qt::white);
    QPainter(&bg).drawImage(0, 0, picture);
    return bg;
}
}  // namespace

QImage CardSurface::TiledBackground(const QImage& tile) const {
    // A tile shows its picture enlarged, so the card's zoom-1 pixels hold everything it shows.
    QImage bg(UnzoomedPixelSize(), QImage::Format_RGB32);
    bg.fill(Qt::white);
    QPainter p(&bg);
    for (const QRectF& t : BackgroundTiles(UnzoomedWidth(), UnzoomedHeight(), tile.size()))
        p.drawImage(QRectF(Units::TwipsToPixels(float(t.x())), Units::TwipsToPixels(float(t.y())),
                           Units::TwipsToPixels(float(t.width())), Units::TwipsToPixels(float(t.height()))),
                    tile);
    return bg;
}

void CardSurface::SetBackground(const QImage& picture, BackgroundFit fit, BackgroundChange change) {
    if (picture.isNull()) return;
    CardChange announce(*this);  // a card being loaded is not a change of the user's
    announce.Keep(change == BackgroundChange::Edit);
    BackgroundTile = fit == BackgroundFit::Tile ? picture : QImage();
    OriginalPicture = fit == BackgroundFit::Tile ? TiledBackground(picture) : OnWhite(WithinPictureBound(picture));
    Picture = OriginalPicture;
    FitBackgroundTo(Width, Height);
}

void CardSurface::FitBackgroundToNewSize() {
    if (!BackgroundTile.isNull()) Picture = OriginalPicture = TiledBackground(BackgroundTile);
    FitBackgroundTo(Width, Height);
}

void CardSurface::ClearBackground(BackgroundChange change) {
    CardChange announce(*this);
    announce.Keep(change == BackgroundChange::Edit);
    Picture = QImage();
    OriginalPicture = QImage();
    BackgroundTile = QImage();
}

QSize CardSurface::UnzoomedPixelSize() const { return Units::PixelSizeOf(UnzoomedWidth(), UnzoomedHeight()); }

QImage CardSurface::StoredBackground() const { return OriginalPicture.isNull() ? Picture : OriginalPicture; }
