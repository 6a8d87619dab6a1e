#include "document/DocumentBmpHelper.h"

#include <QBuffer>
#include <QImageReader>
#include <cstring>

namespace DocumentBmpHelper {
namespace {

void PutU16(QByteArray& b, uint16_t v) {
    b.append(char(v & 0xFF));
    b.append(char(v >> 8));
}
void PutU32(QByteArray& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

uint32_t U32(const uchar* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t U16(const uchar* p) { return uint16_t(p[0] | p[1] << 8); }

// Position of the lowest set bit and the width of a channel mask, to scale it to 8 bits.
struct Channel {
    int shift = 0;
    int bits = 0;
    explicit Channel(uint32_t mask) {
        if (!mask) return;
        while (!(mask & 1u)) { mask >>= 1; ++shift; }
        while (mask & 1u) { mask >>= 1; ++bits; }
    }
    int Value(uint32_t px) const {
        if (bits == 0) return 0;
        const uint32_t max = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
        const uint32_t v = (px >> shift) & max;
        return int((uint64_t(v) * 255 + max / 2) / max);
    }
};

bool SizeAllowed(qint64 w, qint64 h) { return w > 0 && h > 0 && w <= MaxSide && h <= MaxSide && w * h <= MaxPixels; }

QImage ReadWithQt(const QByteArray& bytes, const char* format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (size.isValid() && !SizeAllowed(size.width(), size.height())) return {};
    QImage img = reader.read();
    if (img.isNull() || !SizeAllowed(img.width(), img.height())) return {};
    return img;
}

}  // namespace

QByteArray EncodeBmp(const QImage& image) {
    if (image.isNull()) return {};
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    const int stride = ((w * 3) + 3) & ~3;
    const uint32_t dataSize = uint32_t(stride) * uint32_t(h);
    QByteArray out;
    out.reserve(int(54 + dataSize));
    out.append("BM", 2);
    PutU32(out, 54 + dataSize);
    PutU32(out, 0);
    PutU32(out, 54);
    PutU32(out, 40);
    PutU32(out, uint32_t(w));
    PutU32(out, uint32_t(h));
    PutU16(out, 1);
    PutU16(out, 24);
    PutU32(out, 0);  // no compression
    PutU32(out, dataSize);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);
    QByteArray row(stride, '\0');
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            row[3 * x] = char(qBlue(line[x]));
            row[3 * x + 1] = char(qGreen(line[x]));
            row[3 * x + 2] = char(qRed(line[x]));
        }
        out.append(row);
    }
    return out;
}

QImage DecodeBmp(const QByteArray& bytes) {
    const qint64 size = bytes.size();
    const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
    if (size < 26 || d[0] != 'B' || d[1] != 'M') return {};
    const qint64 offBits = U32(d + 10);
    const qint64 headerSize = U32(d + 14);
    qint64 w = 0, h = 0;
    int bits = 0;
    uint32_t compression = 0;
    qint64 colours = 0;
    int paletteEntry = 4;
    if (headerSize == 12) {
        w = U16(d + 18);
        h = int16_t(U16(d + 20));
        bits = U16(d + 24);
        paletteEntry = 3;
    } else if (headerSize >= 40 && headerSize <= 124) {
        if (size < 14 + 40) return {};
        w = int32_t(U32(d + 18));
        h = int32_t(U32(d + 22));
        bits = U16(d + 28);
        compression = U32(d + 30);
        colours = U32(d + 46);
    } else {
        return {};
    }
    const bool topDown = h < 0;
    if (topDown) h = -h;
    if (!SizeAllowed(w, h)) return {};

    uint32_t masks[3] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
    if (bits == 16) { masks[0] = 0x7C00u; masks[1] = 0x03E0u; masks[2] = 0x001Fu; }
    if (compression == 3 && (bits == 16 || bits == 32)) {
        const qint64 at = 14 + 40;  // the masks follow the 40-byte part of the header
        if (at + 12 > size) return {};
        for (int i = 0; i < 3; ++i) masks[i] = U32(d + at + 4 * i);
    } else if (compression != 0) {
        // Run-length and embedded formats are rare in card files; the toolkit reads them.
        return ReadWithQt(bytes, "BMP");
    }

    std::vector<QRgb> palette;
    if (bits == 1 || bits == 4 || bits == 8) {
        const qint64 most = qint64(1) << bits;
        if (colours <= 0 || colours > most) colours = most;
        const qint64 at = 14 + headerSize;
        if (at + colours * paletteEntry > size) return {};
        palette.resize(size_t(most), qRgb(0, 0, 0));
        for (qint64 i = 0; i < colours; ++i) {
            const uchar* p = d + at + i * paletteEntry;
            palette[size_t(i)] = qRgb(p[2], p[1], p[0]);
        }
    } else if (bits != 16 && bits != 24 && bits != 32) {
        return {};
    }

    const qint64 stride = ((w * bits + 31) / 32) * 4;
    if (offBits < 14 + headerSize || offBits > size || stride * h > size - offBits) return {};

    const Channel red(masks[0]), green(masks[1]), blue(masks[2]);
    QImage img(int(w), int(h), QImage::Format_RGB32);
    if (img.isNull()) return {};
    for (qint64 y = 0; y < h; ++y) {
        const uchar* src = d + offBits + stride * y;
        auto* dst = reinterpret_cast<QRgb*>(img.scanLine(int(topDown ? y : h - 1 - y)));
        for (qint64 x = 0; x < w; ++x) {
            switch (bits) {
                case 1: dst[x] = palette[(src[x >> 3] >> (7 - (x & 7))) & 1]; break;
                case 4: dst[x] = palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF]; break;
                case 8: dst[x] = palette[src[x]]; break;
                case 24: dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]); break;
                case 16: {
                    const uint32_t px = U16(src + 2 * x);
                    dst[x] = qRgb(red.Value(px), green.Value(px), blue.Value(px));
                    break;
                }
                case 32: {
                    const uint32_t px = U32(src + 4 * x);
                    dst[x] = qRgb(red.Value(px), green.Value(px), blue.Value(px));
                    break;
                }
                default: break;
            }
        }
    }
    return img;
}

QImage DecodePicture(const QByteArray& bytes) {
    if (bytes.startsWith("BM")) return DecodeBmp(bytes);
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return ReadWithQt(bytes, "PNG");
    if (bytes.startsWith("\xFF\xD8\xFF")) return ReadWithQt(bytes, "JPEG");
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return ReadWithQt(bytes, "GIF");
    return {};
}

}  // namespace DocumentBmpHelper
