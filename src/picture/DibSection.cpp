#include "picture/DibSection.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QtEndian>

#include "platform/BitmapFile.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"
#include "platform/Runtime.h"
#include "platform/WholeFile.h"

namespace {
std::optional<QPainter::CompositionMode> ModeFor(uint32_t rop) {
    switch (rop) {
        case DibSection::SRCCOPY: return QPainter::CompositionMode_Source;
        case DibSection::SRCPAINT: return QPainter::RasterOp_SourceOrDestination;
        case DibSection::SRCAND: return QPainter::RasterOp_SourceAndDestination;
        case DibSection::SRCINVERT: return QPainter::RasterOp_SourceXorDestination;
        default: return std::nullopt;
    }
}
}  // namespace

int32_t DibSection::BytesPerScanLine() const {
    if (width_ <= 0) return 0;
    return int32_t(((int64_t(width_) * colorBit_ + 31) / 32) * 4);
}

void DibSection::ClearUp() { image_ = QImage(); }

bool DibSection::Create(int32_t Width, int32_t Height) {
    ClearUp();
    width_ = Width;
    height_ = Height;
    colorBit_ = 32;
    dataSize_ = 0;
    if (Width <= 0 || Height <= 0 || int64_t(Width) * Height > BitmapFile::MaxPixels) return false;
    dataSize_ = BytesPerScanLine() * Height;
    image_ = QImage(Width, Height, QImage::Format_RGB32);
    if (image_.isNull()) return false;
    image_.fill(Qt::black);
    return true;
}

bool DibSection::CreateFromFile(const QString& sFileName) {
    QFile file(sFileName);
    if (!QFileInfo(sFileName).isFile() || !file.open(QIODevice::ReadOnly)) return false;
    const QImage picture = BitmapFile::Decode(file.readAll());
    if (picture.isNull()) return false;
    return CreateFromPicture(picture);
}

bool DibSection::CreateFromPicture(const QImage& picThis, int32_t lSrcLeft, int32_t lSrcTop, int32_t lSrcWidth,
                                    int32_t lSrcHeight) {
    if (picThis.isNull()) return false;
    const bool part = lSrcWidth >= 0 && lSrcHeight >= 0;
    if (!Create(part ? lSrcWidth : picThis.width(), part ? lSrcHeight : picThis.height())) return false;
    LoadPictureBlt(picThis, 0, 0, -1, -1, part ? lSrcLeft : 0, part ? lSrcTop : 0);
    return true;
}

bool DibSection::CreateFromPackedDIBPointer(const QByteArray& pDIB) {
    if (pDIB.size() < 40 || qFromLittleEndian<uint16_t>(pDIB.constData() + 14) < 16) return false;
    // with a file header in front the packed bitmap is a bitmap file
    QByteArray file(14, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian<uint32_t>(uint32_t(14 + pDIB.size()), file.data() + 2);
    qToLittleEndian<uint32_t>(14 + qFromLittleEndian<uint32_t>(pDIB.constData()), file.data() + 10);
    file += pDIB;
    const QImage picture = BitmapFile::Decode(file);
    return !picture.isNull() && CreateFromPicture(picture) && dataSize_ >= 1;
}

void DibSection::LoadPictureBlt(const QImage& lSrcDC, int32_t lDestLeft, int32_t lDestTop, int32_t lDestWidth,
                                 int32_t lDestHeight, int32_t lSrcLeft, int32_t lSrcTop, uint32_t eRop) {
    const auto mode = ModeFor(eRop);
    if (image_.isNull() || lSrcDC.isNull() || !mode) return;
    if (lDestWidth < 0) lDestWidth = width_;
    if (lDestHeight < 0) lDestHeight = height_;
    QPainter p(&image_);
    p.setCompositionMode(*mode);
    p.drawImage(QPoint(lDestLeft, lDestTop), lSrcDC, QRect(lSrcLeft, lSrcTop, lDestWidth, lDestHeight));
}

bool DibSection::PaintPicture(QPainter& lhDC, int32_t APIProc, int32_t lDestLeft, int32_t lDestTop,
                               int32_t lDestWidth, int32_t lDestHeight, int32_t lSrcLeft, int32_t lSrcTop,
                               int32_t lSrcWidth, int32_t lSrcHeight, uint32_t eRop) const {
    if (lDestWidth < 0) lDestWidth = width_;
    if (lDestHeight < 0) lDestHeight = height_;
    if (lSrcWidth < 0) lSrcWidth = width_;
    if (lSrcHeight < 0) lSrcHeight = height_;
    if (APIProc < 1 || APIProc > 4 || image_.isNull() || !lhDC.isActive()) return false;
    // the device-independent routes take no raster operation
    const auto mode = (APIProc == 2) ? std::optional(QPainter::CompositionMode_Source) : ModeFor(eRop);
    if (!mode || lDestWidth == 0 || lDestHeight == 0) return false;
    const QPainter::CompositionMode before = lhDC.compositionMode();
    lhDC.setCompositionMode(*mode);
    const QRect dest(lDestLeft, lDestTop, lDestWidth, lDestHeight);
    if (APIProc <= 2) {
        lhDC.drawImage(dest.topLeft(), image_, QRect(lSrcLeft, lSrcTop, lDestWidth, lDestHeight));
    } else {
        const QImage part = image_.copy(lSrcLeft, lSrcTop, lSrcWidth, lSrcHeight);
        lhDC.drawImage(dest.topLeft(),
                       part.scaled(dest.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    lhDC.setCompositionMode(before);
    return true;
}

bool DibSection::SaveBitmap(const QString& sFileName) const {
    // a section without pixels would make a file no reader accepts
    if (image_.isNull()) return false;
    const QByteArray bytes = BitmapFile::Encode32(image_);
    if (bytes.isEmpty()) return false;
    return WholeFile::Save(sFileName, bytes);
}

bool DibSection::CopyToClipboard(int32_t lSrcLeft, int32_t lSrcTop, int32_t lSrcWidth, int32_t lSrcHeight,
                                  bool bAsDIB) const {
    if (lSrcWidth < 0) lSrcWidth = width_;
    if (lSrcHeight < 0) lSrcHeight = height_;
    if (bAsDIB) {
        MessageBox(QStringLiteral("I don't know how to put a DIB on the clipboard! Copy as bitmap instead!!!"));
        return true;
    }
    if (!image_.isNull())
        Desktop::Current().SetClipboardImage(image_.copy(lSrcLeft, lSrcTop, lSrcWidth, lSrcHeight));
    return true;
}

void DibSection::GetBestFitInfo(int32_t DstW, int32_t DstH, int32_t& bfx, int32_t& bfy, int32_t& bfW, int32_t& bfH,
                                 bool StretchFit) const {
    if (width_ <= 0 || height_ <= 0) {
        bfx = bfy = bfW = bfH = 0;
        return;
    }
    if (DstW < width_ || DstH < height_ || StretchFit) {
        const float sx = float(DstW) / float(width_);
        const float sy = float(DstH) / float(height_);
        if (sx >= sy) {
            bfH = DstH;
            bfW = int32_t(Runtime::RoundHalfEven(double(sy) * width_));
        } else {
            bfW = DstW;
            bfH = int32_t(Runtime::RoundHalfEven(double(sx) * height_));
        }
    } else {
        bfW = width_;
        bfH = height_;
    }
    bfx = (DstW - bfW) / 2;
    bfy = (DstH - bfH) / 2;
}
