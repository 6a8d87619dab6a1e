#pragma once
#include <QByteArray>
#include <QByteArrayList>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

#include "document/CardRecord.h"
#include "platform/Units.h"

// The bytes of a .jvk card file, both ways. No window is involved: the reader checks the
// whole file before anything uses it, so a damaged file is turned away before the card is touched.
namespace CardFileCodec {

// Limits a file must keep to be read: lengths in twips, font sizes in points.
inline constexpr float MaxLength = 1.0e6f;
inline constexpr float MaxFontSize = 2048.0f;
inline constexpr qint64 MinRecordBytes = 94;  // a record whose texts and arrays are all empty
inline constexpr int MaxRecords = 32768;      // records 0 to 32767: the reader's index is 16-bit
inline constexpr qint64 MaxTotalPixels = qint64(1) << 26;
// The largest card: the size dialog sets at most 9999 tenths of a millimetre a side (a size that
// rounds to it included), well inside the shorter side of the largest paper a card is printed on.
inline constexpr int MaxCardTenths = 9999;
inline constexpr float MaxCardLength = float((MaxCardTenths + 0.5) * Units::TwipsPerTenthMmDouble);  // twips, exclusive
// The designer shows a card at most this much enlarged; the stretched background is made at that size.
inline constexpr float MaxZoomFactor = 1.5f;

// The whole file: ElementCount (the record's upper bound) and then the card record.
QByteArray Write(const CardRecord& card);
// The same bytes in pieces, in order; the pictures' bytes are shared with the record, not copied.
QByteArrayList WritePieces(const CardRecord& card);

// The card record of a file; nullopt when it is truncated or damaged (`why` says where).
std::optional<CardRecord> Parse(const QByteArray& bytes, QString* why = nullptr);

// A card file read and checked whole, every picture that will be shown decoded. Its pictures are
// weighed together, from their headers, before any is decoded.
struct CheckedCard {
    CardRecord Record;  // each picture field without what follows its picture; fields nothing shows empty
    std::vector<QImage> Pictures;  // by record index; null where the record holds no picture
    QImage Background;             // null when the file holds none
};
std::optional<CheckedCard> Check(const QByteArray& bytes, QString* why = nullptr);

// The pixels a card holds once open: its pictures, its stored background (at the card's size at
// zoom 1) and the background stretched to the card as shown, up to the largest zoom. A card file
// is read only within MaxTotalPixels, so a card is saved only within it too.
qint64 PixelsWhenOpen(qint64 picturePixels, QSize storedBackground, float cardWidth, float cardHeight);

// A picture field: a bitmap file of the image and one byte 0; one byte 0 alone for no image.
QByteArray PictureField(const QImage& image);
// PictureField of each image, encoded side by side on a few threads; the same bytes.
std::vector<QByteArray> PictureFields(const std::vector<QImage>& images);
// The picture of a field: nullopt when its bytes are no picture, a null image when it holds none.
std::optional<QImage> PictureOfField(const QByteArray& field);

}  // namespace CardFileCodec
