#pragma once
#include <QByteArray>
#include <QImage>

// The card file's own bitmap encoder and picture decoder. Kept private to the document
// code until the shared bitmap class takes over; nothing outside src/document uses it.
namespace DocumentBmpHelper {

// Largest picture a card file may carry, in pixels a side and in total.
inline constexpr int MaxSide = 32767;
inline constexpr qint64 MaxPixels = qint64(1) << 25;

// A complete Windows bitmap file: 24 bits a pixel, bottom-up, no compression.
QByteArray EncodeBmp(const QImage& image);
// A Windows bitmap file; a null image when the bytes are no bitmap or it is too large.
QImage DecodeBmp(const QByteArray& bytes);
// A picture file told by its content: bitmap, PNG, JPEG or GIF. Null when it is none of them.
QImage DecodePicture(const QByteArray& bytes);

}  // namespace DocumentBmpHelper
