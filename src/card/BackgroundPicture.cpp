#include <QPainter>
#include <cmath>

#include "card/picSection.h"
#include "platform/Units.h"

void picSection::SetBackgroundPicture(const QImage& picture, bool tile) {
    if (picture.isNull()) return;
    // The background is kept at the card's own size at zoom 1; the view shows it fitted.
    const QSize size = Units::PixelSizeOf(UnzoomedWidth(), UnzoomedHeight());
    QImage bg(size, QImage::Format_RGB32);
    if (tile) {
        bg.fill(Qt::white);
        QPainter p(&bg);
        // Tiles start at the card's corner, one picture's width and height apart (never less than a pixel).
        const int stepX = std::max(1, picture.width()), stepY = std::max(1, picture.height());
        for (int y = 0; y < size.height(); y += stepY)
            for (int x = 0; x < size.width(); x += stepX) p.drawImage(x, y, picture);
    } else {
        bg = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    }
    OriginalPicture = bg;
    Picture = bg;
    FitBackgroundTo(Width, Height);
    Changed();
}
