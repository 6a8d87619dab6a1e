#include "platform/BitmapFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace BitmapFile {
namespace {

constexpr int kFileHeader = 14;
constexpr int kInfoHeader = 40;

void PutU16(QByteArray& out, int offset, uint16_t v) { qToLittleEndian(v, out.data() + offset); }
void PutU32(QByteArray& out, int offset, uint32_t v) { qToLittleEndian(v, out.data() + offset); }

QByteArray EncodeBits(const QImage& image, int bits) {
    if (image.isNull()) return {};
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    const qint64 w = img.width(), h = img.height();
    const qint64 stride = bits == 32 ? w * 4 : ((w * 3 + 3) / 4) * 4;
    const qint64 dataSize = stride * h;
    if (dataSize + kFileHeader + kInfoHeader > std::numeric_limits<int32_t>::max()) return {};
    // One byte of room beyond the file, so a card file's picture field can close it without a copy.
    const qsizetype total = qsizetype(kFileHeader + kInfoHeader + dataSize);
    QByteArray out;
    out.reserve(total + 1);
    out.resize(total);
    std::memset(out.data(), 0, kFileHeader + kInfoHeader);
    out[0] = 'B';
    out[1] = 'M';
    PutU32(out, 2, uint32_t(out.size()));
    PutU32(out, 10, kFileHeader + kInfoHeader);
    PutU32(out, 14, kInfoHeader);
    PutU32(out, 18, uint32_t(w));
    PutU32(out, 22, uint32_t(h));  // positive: rows bottom-up
    PutU16(out, 26, 1);
    PutU16(out, 28, uint16_t(bits));
    PutU32(out, 34, uint32_t(dataSize));
    uchar* dst = reinterpret_cast<uchar*>(out.data()) + kFileHeader + kInfoHeader;
    for (qint64 row = 0; row < h; ++row) {
        const QRgb* src = reinterpret_cast<const QRgb*>(img.constScanLine(int(h - 1 - row)));
        uchar* d = dst + row * stride;
        std::memset(d + w * (bits / 8), 0, size_t(stride - w * (bits / 8)));  // the row's padding
        if (bits == 32) {
            for (qint64 x = 0; x < w; ++x, d += 4) {
                d[0] = uchar(qBlue(src[x]));
                d[1] = uchar(qGreen(src[x]));
                d[2] = uchar(qRed(src[x]));
                d[3] = 0;
            }
        } else {
            // Four pixels at a time into three words: blue, green, red of each, in memory order.
            qint64 x = 0;
            for (; x + 4 <= w; x += 4, d += 12) {
                const uint32_t p0 = src[x], p1 = src[x + 1], p2 = src[x + 2], p3 = src[x + 3];
                const uint32_t words[3] = {qToLittleEndian((p0 & 0xFFFFFFu) | (p1 << 24)),
                                           qToLittleEndian(((p1 >> 8) & 0xFFFFu) | (p2 << 16)),
                                           qToLittleEndian(((p2 >> 16) & 0xFFu) | (p3 << 8))};
                std::memcpy(d, words, 12);
            }
            for (; x < w; ++x, d += 3) {
                d[0] = uchar(qBlue(src[x]));
                d[1] = uchar(qGreen(src[x]));
                d[2] = uchar(qRed(src[x]));
            }
        }
    }
    return out;
}

// Callers have checked that the bytes are there.
uint32_t U32(const QByteArray& b, qint64 at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | uchar(b.at(at + i));
    return v;
}
uint16_t U16(const QByteArray& b, qint64 at) { return uint16_t(uchar(b.at(at)) | (uchar(b.at(at + 1)) << 8)); }

// One channel of a bit-field pixel, scaled to 0..255.
struct Field {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t max = 0;
    explicit Field(uint32_t m) : mask(m) {
        if (!m) return;
        shift = std::countr_zero(m);
        max = m >> shift;
    }
    int operator()(uint32_t v) const {
        if (!max) return 0;
        return int((uint64_t((v & mask) >> shift) * 255 + max / 2) / max);
    }
};

QImage DecodeOther(const QByteArray& bytes, const char* format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > MaxPixels) return {};
    QImage img = reader.read();
    if (img.isNull()) return {};
    return img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

QImage DecodeBmp(const QByteArray& b) {
    const qint64 size = b.size();
    if (size < kFileHeader + 12) return {};
    const qint64 offBits = U32(b, 10);
    const qint64 headerSize = U32(b, 14);
    const bool core = headerSize == 12;
    if (!core && headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 64 &&
        headerSize != 108 && headerSize != 124)
        return {};
    if (kFileHeader + headerSize > size) return {};
    qint64 w, h;
    int bits;
    uint32_t compression = 0, clrUsed = 0, sizeImage = 0;
    if (core) {
        w = U16(b, 18);
        h = int16_t(U16(b, 20));
        bits = U16(b, 24);
    } else {
        w = int32_t(U32(b, 18));
        h = int32_t(U32(b, 22));
        bits = U16(b, 28);
        compression = U32(b, 30);
        sizeImage = U32(b, 34);
        clrUsed = U32(b, 46);
    }
    const bool topDown = h < 0;
    if (topDown) h = -h;
    if (w <= 0 || h <= 0 || w * h > MaxPixels) return {};
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return {};

    qint64 tableAt = kFileHeader + headerSize;
    uint32_t masks[3] = {0, 0, 0};
    if (compression == 3) {  // bit fields
        if (bits != 16 && bits != 32) return {};
        const qint64 at = headerSize == 40 ? tableAt : kFileHeader + 40;
        if (at + 12 > size) return {};
        for (int i = 0; i < 3; ++i) masks[i] = U32(b, at + 4 * i);
        if (headerSize == 40) tableAt += 12;
    } else if (compression == 0) {
        if (bits == 16) {
            masks[0] = 0x7C00; masks[1] = 0x03E0; masks[2] = 0x001F;
        } else if (bits == 32) {
            masks[0] = 0xFF0000; masks[1] = 0xFF00; masks[2] = 0xFF;
        }
    } else if (!((compression == 1 && bits == 8) || (compression == 2 && bits == 4))) {
        return {};
    }

    std::vector<QRgb> palette;
    if (bits <= 8) {
        const qint64 maxColours = qint64(1) << bits;
        const qint64 count = clrUsed ? qint64(clrUsed) : maxColours;
        if (count > maxColours) return {};
        const int entry = core ? 3 : 4;
        if (tableAt + count * entry > size) return {};
        palette.assign(size_t(maxColours), qRgb(0, 0, 0));
        for (qint64 i = 0; i < count; ++i) {
            const uchar* p = reinterpret_cast<const uchar*>(b.constData()) + tableAt + i * entry;
            palette[size_t(i)] = qRgb(p[2], p[1], p[0]);
        }
    }
    if (offBits < kFileHeader + headerSize || offBits > size) return {};

    if (compression == 1 || compression == 2) {
        // Run-length pictures: the sizes are checked above, Qt's reader walks the runs.
        if (sizeImage == 0 || offBits + qint64(sizeImage) > size) return {};
        QImage img;
        if (!img.loadFromData(b, "BMP")) return {};
        return img.convertToFormat(QImage::Format_RGB32);
    }

    const qint64 stride = ((w * bits + 31) / 32) * 4;
    if (offBits + stride * h > size) return {};
    QImage img(int(w), int(h), QImage::Format_RGB32);
    if (img.isNull()) return {};
    const uchar* data = reinterpret_cast<const uchar*>(b.constData()) + offBits;
    const Field fr(masks[0]), fg(masks[1]), fb(masks[2]);
    // The depth is decided once per picture; each row is then one tight loop.
    auto rows = [&](auto&& row) {
        for (qint64 y = 0; y < h; ++y)
            row(data + y * stride, reinterpret_cast<QRgb*>(img.scanLine(int(topDown ? y : h - 1 - y))));
    };
    const QRgb* pal = palette.data();
    switch (bits) {
        case 1:
            rows([&](const uchar* src, QRgb* dst) {
                for (qint64 x = 0; x < w; ++x) dst[x] = pal[(src[x >> 3] >> (7 - (x & 7))) & 1];
            });
            break;
        case 4:
            rows([&](const uchar* src, QRgb* dst) {
                for (qint64 x = 0; x < w; ++x) dst[x] = pal[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 15];
            });
            break;
        case 8:
            rows([&](const uchar* src, QRgb* dst) {
                for (qint64 x = 0; x < w; ++x) dst[x] = pal[src[x]];
            });
            break;
        case 16:
            rows([&](const uchar* src, QRgb* dst) {
                for (qint64 x = 0; x < w; ++x) {
                    const uint32_t v = qFromLittleEndian<uint16_t>(src + 2 * x);
                    dst[x] = qRgb(fr(v), fg(v), fb(v));
                }
            });
            break;
        case 24:
            rows([&](const uchar* src, QRgb* dst) {
                // Four pixels at a time out of three words: blue, green, red of each, in memory order.
                qint64 x = 0;
                for (; x + 4 <= w; x += 4, src += 12) {
                    const uint32_t w0 = qFromLittleEndian<uint32_t>(src), w1 = qFromLittleEndian<uint32_t>(src + 4),
                                   w2 = qFromLittleEndian<uint32_t>(src + 8);
                    dst[x] = 0xFF000000u | (w0 & 0xFFFFFFu);
                    dst[x + 1] = 0xFF000000u | (w0 >> 24) | ((w1 & 0xFFFFu) << 8);
                    dst[x + 2] = 0xFF000000u | (w1 >> 16) | ((w2 & 0xFFu) << 16);
                    dst[x + 3] = 0xFF000000u | (w2 >> 8);
                }
                for (; x < w; ++x, src += 3) dst[x] = qRgb(src[2], src[1], src[0]);
            });
            break;
        case 32:
            if (masks[0] == 0xFF0000 && masks[1] == 0xFF00 && masks[2] == 0xFF) {
                // blue, green, red, spare: the layout of an opaque RGB32 row
                rows([&](const uchar* src, QRgb* dst) {
                    for (qint64 x = 0; x < w; ++x, src += 4) dst[x] = qRgb(src[2], src[1], src[0]);
                });
            } else {
                rows([&](const uchar* src, QRgb* dst) {
                    for (qint64 x = 0; x < w; ++x) {
                        const uint32_t v = qFromLittleEndian<uint32_t>(src + 4 * x);
                        dst[x] = qRgb(fr(v), fg(v), fb(v));
                    }
                });
            }
            break;
    }
    return img;
}

QSize OtherSize(const QByteArray& bytes, const char* format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, format).size();
}

}  // namespace

QSize SizeOf(const QByteArray& b) {
    if (b.startsWith("BM")) {
        if (b.size() < kFileHeader + 12) return {};
        const qint64 headerSize = U32(b, 14);
        if (headerSize == 12) return QSize(U16(b, 18), std::abs(int(int16_t(U16(b, 20)))));
        if (b.size() < kFileHeader + 12 + 4) return {};
        const int64_t w = int32_t(U32(b, 18)), h = int32_t(U32(b, 22));
        if (w <= 0 || w > MaxPixels || h == 0 || std::abs(h) > MaxPixels) return {};
        return QSize(int(w), int(std::abs(h)));
    }
    if (b.startsWith("\x89PNG\r\n\x1a\n")) return OtherSize(b, "PNG");
    if (b.startsWith("\xFF\xD8\xFF")) return OtherSize(b, "JPEG");
    if (b.startsWith("GIF87a") || b.startsWith("GIF89a")) return OtherSize(b, "GIF");
    return {};
}

QByteArray Encode(const QImage& image) { return EncodeBits(image, 24); }
QByteArray Encode32(const QImage& image) { return EncodeBits(image, 32); }

QImage Decode(const QByteArray& bytes) {
    if (bytes.startsWith("BM")) return DecodeBmp(bytes);
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return DecodeOther(bytes, "PNG");
    if (bytes.startsWith("\xFF\xD8\xFF")) return DecodeOther(bytes, "JPEG");
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return DecodeOther(bytes, "GIF");
    return {};
}

}  // namespace BitmapFile
