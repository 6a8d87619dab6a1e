#pragma once
#include <QImage>
#include <QString>
#include <vector>

// The logo library bzt: flat vector-style marks, one sub-folder per category.
namespace Logos {

inline constexpr int Side = 200;  // every logo is a square of this many pixels

struct Logo {
    QString category;  // the sub-folder, as the category box shows it
    QString name;      // the file name without extension: what the logo shows
    QImage image;      // Side x Side, white ground
};

std::vector<Logo> Library();

// An 8-bit copy whose colour table holds the picture's flat colours and the blends between
// each pair of them, so antialiased edges stay smooth while the file stays small.
QImage ToIndexed(const QImage& image);

}  // namespace Logos
