#pragma once
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>

// A 32-bit picture in memory (a QImage of Format_RGB32) with the bitmap header that describes
// it: it loads from files and pictures, paints itself into any painter, writes itself as a BMP
// file and computes best-fit rectangles. The image is held top row first; the bottom-up row
// order belongs to the file form only.
class DibSection {
public:
    // Raster operations understood by LoadPictureBlt and PaintPicture.
    static constexpr uint32_t SRCCOPY = 0x00CC0020;
    static constexpr uint32_t SRCPAINT = 0x00EE0086;
    static constexpr uint32_t SRCAND = 0x008800C6;
    static constexpr uint32_t SRCINVERT = 0x00660046;

    // The header's fields: they keep their last values after ClearUp or a failed Create.
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int16_t ColorBit() const { return colorBit_; }
    int32_t BytesPerScanLine() const;
    int32_t dataSize() const { return dataSize_; }

    // The pixels; null when no section exists.
    const QImage& Image() const { return image_; }
    QImage& Image() { return image_; }
    bool IsEmpty() const { return image_.isNull(); }

    void ClearUp();
    // A black section of that size; false for a size of 0 or one too large to hold.
    bool Create(int32_t Width, int32_t Height);
    // BMP, PNG, JPEG or GIF by content; false for a missing or unreadable file.
    bool CreateFromFile(const QString& sFileName);
    // The whole picture when a source width or height is negative, else that rectangle of it
    // copied to the section's origin.
    bool CreateFromPicture(const QImage& picThis, int32_t lSrcLeft = 0, int32_t lSrcTop = 0,
                           int32_t lSrcWidth = -1, int32_t lSrcHeight = -1);
    // A 40-byte header followed by its rows; false below 16 bits per pixel.
    bool CreateFromPackedDIBPointer(const QByteArray& pDIB);

    // Copies from lSrc into the section without scaling; a negative width or height is the section's.
    void LoadPictureBlt(const QImage& lSrcDC, int32_t lDestLeft, int32_t lDestTop, int32_t lDestWidth,
                        int32_t lDestHeight, int32_t lSrcLeft, int32_t lSrcTop, uint32_t eRop = SRCCOPY);
    // APIProc 1 and 2 copy 1:1, 3 and 4 stretch smoothly; any other route paints nothing and
    // gives false. Negative sizes stand for the section's own.
    bool PaintPicture(QPainter& lhDC, int32_t APIProc, int32_t lDestLeft = 0, int32_t lDestTop = 0,
                      int32_t lDestWidth = -1, int32_t lDestHeight = -1, int32_t lSrcLeft = 0, int32_t lSrcTop = 0,
                      int32_t lSrcWidth = -1, int32_t lSrcHeight = -1, uint32_t eRop = SRCCOPY) const;
    // A 32-bit bottom-up BMP of 54 + dataSize bytes, written through QSaveFile: a failed write
    // leaves the old file in place and gives false, and so does an empty section.
    bool SaveBitmap(const QString& sFileName) const;
    // Only for the user's own copy command: the clipboard is never scratch space.
    bool CopyToClipboard(int32_t lSrcLeft, int32_t lSrcTop, int32_t lSrcWidth, int32_t lSrcHeight, bool bAsDIB) const;
    // The rectangle that shows the section inside DstW x DstH with its aspect kept; a smaller
    // picture is not enlarged unless StretchFit.
    void GetBestFitInfo(int32_t DstW, int32_t DstH, int32_t& bfx, int32_t& bfy, int32_t& bfW, int32_t& bfH,
                        bool StretchFit) const;

private:
    QImage image_;
    int32_t width_ = 0, height_ = 0, dataSize_ = 0;
    int16_t colorBit_ = 0;
};
