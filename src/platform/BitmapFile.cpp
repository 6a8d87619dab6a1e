#include "platform/BitmapFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <optional>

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

// A bitmap's header, checked against the bytes it lies in.
struct BmpLayout {
    qint64 w = 0, h = 0;
    bool topDown = false;
    bool core = false;
    int bits = 0;
    uint32_t compression = 0;
    uint32_t masks[3] = {0, 0, 0};
    qint64 tableAt = 0, colours = 0;  // the colour table and its entries read
    qint64 offBits = 0;
    qint64 stride = 0;  // of an uncompressed picture
    qint64 end = 0;     // the bytes the file takes
};

std::optional<BmpLayout> ParseBmp(const QByteArray& b) {
    BmpLayout l;
    const qint64 size = b.size();
    if (size < kFileHeader + 12) return {};
    l.offBits = U32(b, 10);
    const qint64 headerSize = U32(b, 14);
    l.core = headerSize == 12;
    if (!l.core && headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 64 &&
        headerSize != 108 && headerSize != 124)
        return {};
    if (kFileHeader + headerSize > size) return {};
    uint32_t clrUsed = 0, sizeImage = 0;
    if (l.core) {
        l.w = U16(b, 18);
        l.h = int16_t(U16(b, 20));
        l.bits = U16(b, 24);
    } else {
        l.w = int32_t(U32(b, 18));
        l.h = int32_t(U32(b, 22));
        l.bits = U16(b, 28);
        l.compression = U32(b, 30);
        sizeImage = U32(b, 34);
        clrUsed = U32(b, 46);
    }
    l.topDown = l.h < 0;
    if (l.topDown) l.h = -l.h;
    if (l.w <= 0 || l.h <= 0 || l.w * l.h > MaxPixels) return {};
    const int bits = l.bits;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return {};

    l.tableAt = kFileHeader + headerSize;
    qint64 headersEnd = l.tableAt;
    if (l.compression == 3) {  // bit fields
        if (bits != 16 && bits != 32) return {};
        const qint64 at = headerSize == 40 ? l.tableAt : kFileHeader + 40;
        if (at + 12 > size) return {};
        for (int i = 0; i < 3; ++i) l.masks[i] = U32(b, at + 4 * i);
        if (headerSize == 40) l.tableAt += 12;
        headersEnd = std::max(headersEnd, at + 12);
    } else if (l.compression == 0) {
        if (bits == 16) {
            l.masks[0] = 0x7C00; l.masks[1] = 0x03E0; l.masks[2] = 0x001F;
        } else if (bits == 32) {
            l.masks[0] = 0xFF0000; l.masks[1] = 0xFF00; l.masks[2] = 0xFF;
        }
    } else if (!((l.compression == 1 && bits == 8) || (l.compression == 2 && bits == 4))) {
        return {};
    }

    if (bits <= 8) {
        const qint64 maxColours = qint64(1) << bits;
        l.colours = clrUsed ? qint64(clrUsed) : maxColours;
        if (l.colours > maxColours) return {};
        if (l.tableAt + l.colours * (l.core ? 3 : 4) > size) return {};
        headersEnd = std::max(headersEnd, l.tableAt + l.colours * (l.core ? 3 : 4));
    }
    if (l.offBits < kFileHeader + headerSize || l.offBits > size) return {};

    qint64 pixelBytes;
    if (l.compression == 1 || l.compression == 2) {
        // Run-length pictures: the sizes are checked here, Qt's reader walks the runs.
        if (sizeImage == 0) return {};
        pixelBytes = sizeImage;
    } else {
        l.stride = ((l.w * bits + 31) / 32) * 4;
        pixelBytes = l.stride * l.h;
    }
    if (l.offBits + pixelBytes > size) return {};
    l.end = std::max(headersEnd, l.offBits + pixelBytes);
    return l;
}

QImage DecodeBmp(const QByteArray& b) {
    const std::optional<BmpLayout> layout = ParseBmp(b);
    if (!layout) return {};
    const BmpLayout& l = *layout;
    const qint64 w = l.w, h = l.h, stride = l.stride;
    const bool topDown = l.topDown;
    const int bits = l.bits;
    if (l.compression == 1 || l.compression == 2) {
        QImage img;
        if (!img.loadFromData(b, "BMP")) return {};
        return img.convertToFormat(QImage::Format_RGB32);
    }

    std::vector<QRgb> palette;
    if (bits <= 8) {
        const int entry = l.core ? 3 : 4;
        palette.assign(size_t(qint64(1) << bits), qRgb(0, 0, 0));
        for (qint64 i = 0; i < l.colours; ++i) {
            const uchar* p = reinterpret_cast<const uchar*>(b.constData()) + l.tableAt + i * entry;
            palette[size_t(i)] = qRgb(p[2], p[1], p[0]);
        }
    }

    QImage img(int(w), int(h), QImage::Format_RGB32);
    if (img.isNull()) return {};
    const uchar* data = reinterpret_cast<const uchar*>(b.constData()) + l.offBits;
    const Field fr(l.masks[0]), fg(l.masks[1]), fb(l.masks[2]);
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
            if (l.masks[0] == 0xFF0000 && l.masks[1] == 0xFF00 && l.masks[2] == 0xFF) {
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

enum class Kind { None, Bmp, Png, Jpeg, Gif };

Kind KindOf(const QByteArray& b) {
    if (b.startsWith("BM")) return Kind::Bmp;
    if (b.startsWith("\x89PNG\r\n\x1a\n")) return Kind::Png;
    if (b.startsWith("\xFF\xD8\xFF")) return Kind::Jpeg;
    if (b.startsWith("GIF87a") || b.startsWith("GIF89a")) return Kind::Gif;
    return Kind::None;
}

const char* QtFormat(Kind kind) {
    switch (kind) {
        case Kind::Png: return "PNG";
        case Kind::Jpeg: return "JPEG";
        case Kind::Gif: return "GIF";
        default: return nullptr;
    }
}

// The end of a PNG: its IEND chunk. libpng gives up at a chunk that is no chunk, so the walk stops there too.
qsizetype PngEnd(const QByteArray& b) {
    const uchar* p = reinterpret_cast<const uchar*>(b.constData());
    const qsizetype n = b.size();
    qsizetype at = 8;
    while (at + 8 <= n) {
        const quint32 length = qFromBigEndian<quint32>(p + at);
        const uchar* type = p + at + 4;
        const auto letter = [](uchar c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
        if (length > 0x7FFFFFFFu || !std::all_of(type, type + 4, letter)) return at;
        const qsizetype next = at + 12 + qsizetype(length);
        if (next > n) return n;
        if (std::memcmp(type, "IEND", 4) == 0) return next;
        at = next;
    }
    return n;
}

// The end of a GIF's first picture, the one shown: blocks of data are skipped by their lengths.
qsizetype GifEnd(const QByteArray& b) {
    const uchar* p = reinterpret_cast<const uchar*>(b.constData());
    const qsizetype n = b.size();
    const auto colourTable = [](uchar flags) { return flags & 0x80 ? qsizetype(3) << ((flags & 7) + 1) : 0; };
    const auto subBlocks = [&](qsizetype at) {
        while (at < n && p[at] != 0) at += 1 + p[at];
        return std::min(at + 1, n);
    };
    if (n < 13) return n;
    qsizetype at = 13 + colourTable(p[10]);
    while (at < n) {
        switch (p[at]) {
            case 0x21:  // extension: label, then its blocks
                at = subBlocks(at + 2);
                break;
            case 0x2C:  // picture: descriptor, colour table, code size, then its blocks
                if (at + 10 > n) return n;
                return subBlocks(at + 10 + colourTable(p[at + 9]) + 1);
            default:  // the trailer, or bytes no decoder reads
                return std::min(at + 1, n);
        }
    }
    return n;
}

// The end of a JPEG stream and the scans in it, walked as libjpeg walks it: segments skipped by
// their lengths, stray bytes between them up to the next marker, a scan's coded data up to the first
// marker that is no restart (0xFF00 is a stuffed data byte, more 0xFF bytes fill). Coded data that
// meets a reserved marker below 0xC0 goes on as data, as libjpeg may resynchronise through it:
// the count can come out above libjpeg's, never below.
struct JpegWalk {
    qsizetype end = 0;
    int scans = 0;
};

JpegWalk WalkJpeg(const QByteArray& b) {
    const uchar* p = reinterpret_cast<const uchar*>(b.constData());
    const qsizetype n = b.size();
    JpegWalk walk;
    // The byte after the 0xFF run that starts at or after `at`, or n.
    const auto afterFill = [&](qsizetype at) {
        const void* ff = at < n ? std::memchr(p + at, 0xFF, size_t(n - at)) : nullptr;
        if (!ff) return n;
        at = static_cast<const uchar*>(ff) - p;
        while (at < n && p[at] == 0xFF) ++at;
        return at;
    };
    qsizetype at = 2;  // after the start-of-image marker
    for (;;) {
        int marker = -1;
        while (marker < 0) {
            at = afterFill(at);
            if (at >= n) break;
            if (p[at] != 0) marker = p[at];
            ++at;
        }
        if (marker < 0) {
            walk.end = n;
            return walk;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // markers of no length
        // The end of the image, a second start or a reserved marker: libjpeg reads no further.
        if (marker == 0xD9 || marker == 0xD8 || marker < 0xC0) {
            walk.end = at;
            return walk;
        }
        if (at + 2 > n) {
            walk.end = n;
            return walk;
        }
        at += std::max(2, (p[at] << 8) | p[at + 1]);
        if (marker != 0xDA) continue;
        if (++walk.scans > MaxScans) {  // enough to refuse it: the rest is not read
            walk.end = std::min(at, n);
            return walk;
        }
        for (;;) {
            const qsizetype next = afterFill(at);
            if (next >= n) {
                at = n;
                break;
            }
            const uchar c = p[next];
            if (c < 0xC0 || (c >= 0xD0 && c <= 0xD7)) {
                at = next + 1;
                continue;
            }
            at = next - 1;  // the marker's 0xFF, read again above
            break;
        }
    }
}

QSize OtherSize(const QByteArray& bytes, const char* format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QSize size = QImageReader(&buffer, format).size();
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > MaxPixels) return {};
    return size;
}

QImage DecodeOther(const QByteArray& bytes, const char* format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImage img = QImageReader(&buffer, format).read();
    if (img.isNull()) return {};
    return img.convertToFormat(img.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

}  // namespace

Weight Weigh(const QByteArray& b) {
    const Kind kind = KindOf(b);
    const auto prefix = [&b](qsizetype n) { return QByteArray::fromRawData(b.constData(), n); };
    switch (kind) {
        case Kind::Bmp: {
            const std::optional<BmpLayout> l = ParseBmp(b);
            if (!l) return {QSize(), b.size()};
            return {QSize(int(l->w), int(l->h)), qsizetype(l->end)};
        }
        case Kind::Jpeg: {
            const JpegWalk walk = WalkJpeg(b);
            if (walk.scans > MaxScans) return {QSize(), walk.end};
            return {OtherSize(prefix(walk.end), QtFormat(kind)), walk.end};
        }
        case Kind::Png:
        case Kind::Gif: {
            const qsizetype end = kind == Kind::Png ? PngEnd(b) : GifEnd(b);
            return {OtherSize(prefix(end), QtFormat(kind)), end};
        }
        case Kind::None:
            break;
    }
    return {QSize(), b.size()};
}

QByteArray Encode(const QImage& image) { return EncodeBits(image, 24); }
QByteArray Encode32(const QImage& image) { return EncodeBits(image, 32); }

QImage Decode(const QByteArray& bytes) {
    const Weight weight = Weigh(bytes);
    if (!weight.size.isValid()) return {};
    // Only the picture file itself is decoded: the decoder meets no scan the weighing did not count.
    const QByteArray picture = QByteArray::fromRawData(bytes.constData(), weight.length);
    const Kind kind = KindOf(bytes);
    return kind == Kind::Bmp ? DecodeBmp(picture) : DecodeOther(picture, QtFormat(kind));
}

}  // namespace BitmapFile
