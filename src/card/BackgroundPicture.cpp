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

void CardSurface::SetBackground(const QImage& picture, BackgroundFit fit, BackgroundChange change) {
    if (picture.isNull()) return;
    CardChange announce(*this);  // a card being loaded is not a change of the user's
    announce.Keep(change == BackgroundChange::Edit);
    // The background is kept at the card's own size at zoom 1, and opaque as a card file stores
    // it: tiles and the transparent parts of a picture lie on white. The view shows it fitted.
    const QSize size = UnzoomedPixelSize();
    const QImage stretched = fit == BackgroundFit::Tile || picture.size() == size
                                 ? picture
                                 : picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage bg(size, QImage::Format_RGB32);
    if (fit == BackgroundFit::Tile || picture.hasAlphaChannel()) {
        bg.fill(Qt::white);
        QPainter p(&bg);
        if (fit == BackgroundFit::Stretch) p.drawImage(0, 0, stretched);
        else
            for (const QRectF& t : BackgroundTiles(UnzoomedWidth(), UnzoomedHeight(), picture.size()))
                p.drawImage(QRectF(Units::TwipsToPixels(float(t.x())), Units::TwipsToPixels(float(t.y())),
                                   Units::TwipsToPixels(float(t.width())), Units::TwipsToPixels(float(t.height()))),
                            picture);
    } else {
        bg = stretched.convertToFormat(QImage::Format_RGB32);
    }
    OriginalPicture = bg;
    Picture = bg;
    FitBackgroundTo(Width, Height);
}

void CardSurface::ClearBackground(BackgroundChange change) {
    CardChange announce(*this);
    announce.Keep(change == BackgroundChange::Edit);
    Picture = QImage();
    OriginalPicture = QImage();
}

QSize CardSurface::UnzoomedPixelSize() const { return Units::PixelSizeOf(UnzoomedWidth(), UnzoomedHeight()); }

QImage CardSurface::UnzoomedBackground() const {
    // The picture as set may be of any size (an older file, a card resized since): the card
    // shows it stretched over the whole card, so that is the background, not its pixels.
    const QImage& bg = OriginalPicture.isNull() ? Picture : OriginalPicture;
    if (bg.isNull()) return QImage();
    const QSize size = UnzoomedPixelSize();
    return bg.size() == size ? bg : bg.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
