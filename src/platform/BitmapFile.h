#pragma once
#include <QByteArray>
#include <QImage>

// Pictures as the bytes of a complete Windows bitmap file, the form card files store them in.
namespace BitmapFile {

// Larger pictures are refused before anything is allocated for them.
inline constexpr qint64 MaxPixels = 100'000'000;
// A JPEG is decoded scan after scan, each scan over the whole picture however few bytes it holds:
// one of more scans than an encoder's progression takes (libjpeg's own takes 10) is refused unread.
inline constexpr int MaxScans = 48;

// A 24-bit bottom-up bitmap (rows padded to four bytes, no colour table, resolution 0).
// Alpha is dropped. A null image gives an empty array.
QByteArray Encode(const QImage& image);
// The 32-bit bottom-up form: blue, green, red, 0 per pixel; exactly 54 + 4 * W * H bytes.
QByteArray Encode32(const QImage& image);

// A picture from file bytes, told by content: BMP (1, 4, 8, 16, 24, 32 bits, bit fields, RLE),
// PNG, JPEG or GIF. Damaged, truncated or absurdly large data gives a null image.
QImage Decode(const QByteArray& bytes);
// What a picture costs, told from its headers and markers alone, so that a caller can weigh
// several pictures before decoding any.
struct Weight {
    QSize size;            // the size Decode gives; invalid where the bytes tell none or Decode refuses them
    qsizetype length = 0;  // the bytes of the picture file itself; Decode reads nothing after them
};
Weight Weigh(const QByteArray& bytes);

}  // namespace BitmapFile
