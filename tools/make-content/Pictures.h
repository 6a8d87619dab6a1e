#pragma once
#include <QImage>
#include <QString>
#include <vector>

// The pictures the program ships with, drawn by code: backgrounds, blend patterns, and the
// backgrounds of the templates.
namespace Pictures {

struct Named {
    QString name;
    QImage image;
};

// Card-sized backgrounds (landscape, 340 x 204 pixels; portrait when `portrait`).
std::vector<Named> Backgrounds(bool portrait = false);
// Card-sized backgrounds at print resolution (1063 x 638 pixels, 90 x 54 mm at 300 dpi).
std::vector<Named> CardBackdrops();
// Small seamless pictures (120 x 120) for tiled backgrounds.
std::vector<Named> Tiles();
// Small tiles for the picture editor's pattern blending.
std::vector<Named> Patterns();

// Building blocks the template designs use.
QImage Gradient(QSize size, QColor from, QColor to, double angleDegrees);
QImage Waves(QSize size, QColor back, QColor wave, int count);
QImage Corner(QSize size, QColor back, QColor accent, bool portrait);
QImage Stripes(QSize size, QColor back, QColor stripe, int every);
QImage Dots(QSize size, QColor back, QColor dot, int step);
QImage Emblem(int size, QColor color, int kind);  // a logo-like mark for picture elements

}  // namespace Pictures
