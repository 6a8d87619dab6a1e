#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>

#include "platform/BitmapFile.h"
#include "support/HostilePictures.h"

namespace {
QImage Sample(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x * 40 % 256, y * 70 % 256, (x + y) * 13 % 256));
    return img;
}
uint32_t U32(const QByteArray& b, int at) { return qFromLittleEndian<uint32_t>(b.constData() + at); }
void Put32(QByteArray& b, int at, uint32_t v) { qToLittleEndian(v, b.data() + at); }
QByteArray Saved(const QImage& img, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter writer(&buf, format);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(img));
    return bytes;
}
// The smallest GIF: one pixel.
const QByteArray kGif = QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");
}  // namespace

TEST(BitmapFile, RoundTripsIn24And32Bits) {
    for (QSize s : {QSize(1, 1), QSize(3, 2), QSize(5, 7), QSize(64, 3)}) {
        SCOPED_TRACE(testing::Message() << s.width() << "x" << s.height());
        const QImage img = Sample(s.width(), s.height());
        const QByteArray b24 = BitmapFile::Encode(img);
        EXPECT_EQ(b24.size(), 54 + ((s.width() * 3 + 3) / 4) * 4 * s.height());
        EXPECT_EQ(U32(b24, 2), uint32_t(b24.size()));
        EXPECT_EQ(BitmapFile::Decode(b24), img);
        const QByteArray b32 = BitmapFile::Encode32(img);
        EXPECT_EQ(b32.size(), 54 + 4 * s.width() * s.height());
        EXPECT_EQ(BitmapFile::Decode(b32), img);
    }
    EXPECT_TRUE(BitmapFile::Encode(QImage()).isEmpty());
}

TEST(BitmapFile, WritesEachRowBottomUpWithZeroPadding) {
    // Widths around the four-pixel steps of the row writer, against the layout written out by hand.
    for (int w = 1; w <= 9; ++w) {
        SCOPED_TRACE(w);
        const QImage img = Sample(w, 3);
        const int stride = (w * 3 + 3) / 4 * 4;
        QByteArray expected(54, '\0');
        expected[0] = 'B';
        expected[1] = 'M';
        Put32(expected, 2, uint32_t(54 + stride * 3));
        Put32(expected, 10, 54);
        Put32(expected, 14, 40);
        Put32(expected, 18, uint32_t(w));
        Put32(expected, 22, 3);
        expected[26] = 1;
        expected[28] = 24;
        Put32(expected, 34, uint32_t(stride * 3));
        for (int y = 2; y >= 0; --y) {
            QByteArray row(stride, '\0');
            for (int x = 0; x < w; ++x) {
                const QRgb p = img.pixel(x, y);
                row[3 * x] = char(qBlue(p));
                row[3 * x + 1] = char(qGreen(p));
                row[3 * x + 2] = char(qRed(p));
            }
            expected += row;
        }
        EXPECT_EQ(BitmapFile::Encode(img), expected);
        // 32 bits: blue, green, red and a zero byte a pixel, no padding
        const QByteArray b32 = BitmapFile::Encode32(img);
        ASSERT_EQ(b32.size(), 54 + 4 * w * 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb p = img.pixel(x, 2 - y);
                const char* at = b32.constData() + 54 + 4 * (y * w + x);
                const char want[4] = {char(qBlue(p)), char(qGreen(p)), char(qRed(p)), 0};
                EXPECT_EQ(QByteArray(at, 4), QByteArray(want, 4));
            }
    }
}

TEST(BitmapFile, ReadsOtherFormatsByContent) {
    const QImage img = Sample(6, 4);
    for (const char* format : {"PNG", "JPEG"}) {
        SCOPED_TRACE(format);
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        ASSERT_TRUE(img.save(&buf, format));
        const QImage back = BitmapFile::Decode(bytes);
        ASSERT_FALSE(back.isNull());
        EXPECT_EQ(back.size(), img.size());
        if (QByteArray(format) == "PNG") {
            EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), img);
        }
    }
    const QByteArray gif = kGif;
    EXPECT_EQ(BitmapFile::Decode(gif).size(), QSize(1, 1));
    QByteArray hugeGif = gif;
    hugeGif[6] = '\xFF'; hugeGif[7] = '\xFF'; hugeGif[8] = '\xFF'; hugeGif[9] = '\xFF';
    EXPECT_TRUE(BitmapFile::Decode(hugeGif).isNull());
}

TEST(BitmapFile, ReadsPalettedAndTopDownBitmaps) {
    // 2 x 2, 8 bits, two palette entries, rows padded to 4 bytes, stored top-down
    QByteArray b(14 + 40 + 8 + 8, '\0');
    b[0] = 'B'; b[1] = 'M';
    Put32(b, 2, uint32_t(b.size()));
    Put32(b, 10, 14 + 40 + 8);
    Put32(b, 14, 40);
    Put32(b, 18, 2);
    Put32(b, 22, uint32_t(-2));
    b[26] = 1; b[28] = 8;
    Put32(b, 46, 2);
    Put32(b, 54, 0x00FF0000);  // entry 0: red (blue, green, red, 0)
    Put32(b, 58, 0x000000FF);  // entry 1: blue
    b[62] = 0; b[63] = 1;      // top row: red, blue
    b[66] = 1; b[67] = 0;
    const QImage img = BitmapFile::Decode(b);
    ASSERT_EQ(img.size(), QSize(2, 2));
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(0, 1), qRgb(0, 0, 255));
}

TEST(BitmapFile, HostileInputFailsCleanly) {
    const QByteArray good = BitmapFile::Encode(Sample(4, 4));
    struct Case { const char* what; QByteArray bytes; };
    std::vector<Case> cases;
    cases.push_back({"empty", QByteArray()});
    cases.push_back({"truncated header", good.left(30)});
    cases.push_back({"truncated pixels", good.left(good.size() - 1)});
    QByteArray huge = good;
    Put32(huge, 18, 20000);
    Put32(huge, 22, 20000);
    cases.push_back({"huge dimensions", huge});
    QByteArray negative = good;
    Put32(negative, 18, uint32_t(-4));
    cases.push_back({"negative width", negative});
    QByteArray offset = good;
    Put32(offset, 10, 0x7FFFFFFF);
    cases.push_back({"pixels beyond the end", offset});
    QByteArray bits = good;
    bits[28] = 7;
    cases.push_back({"odd bit count", bits});
    QByteArray palette = good;
    palette[28] = 8;
    Put32(palette, 46, 100000);
    cases.push_back({"palette too long", palette});
    cases.push_back({"unknown format", QByteArray("hello, world")});
    cases.push_back({"png signature only", QByteArray("\x89PNG\r\n\x1a\n", 8)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(BitmapFile::Decode(c.bytes).isNull());
    }
}

TEST(BitmapFile, AJpegOfMoreScansThanAProgressionTakesIsRefusedUndecoded) {
    using HostilePictures::ProgressiveJpeg;
    const QByteArray libjpegs = Saved(Sample(40, 24), "JPEG", true);
    ASSERT_TRUE(libjpegs.contains("\xFF\xC2"));  // progressive indeed
    struct Case { const char* what; QByteArray bytes; bool decodes; };
    const Case kCases[] = {
        {"libjpeg's own progression", libjpegs, true},
        {"as many scans as are taken", ProgressiveJpeg(BitmapFile::MaxScans), true},
        {"one scan more", ProgressiveJpeg(BitmapFile::MaxScans + 1), false},
        {"thousands of empty scans", ProgressiveJpeg(5000, 8, QByteArray()), false},
        // Stuffed bytes, fill bytes, restart markers and stray bytes are coded data, not the end of a scan.
        {"scans behind stuffing and restarts",
         ProgressiveJpeg(BitmapFile::MaxScans + 1, 8, QByteArray("\0\xFF\0\xFF\xFF\xD3\x7F\xFF\x02", 9)), false},
        // Start-of-scan bytes inside a segment, or after the end of the image, are no scans.
        {"scan markers inside a comment", ProgressiveJpeg(10, 8, QByteArray(1, '\0'),
                                                          HostilePictures::JpegSegment(0xFE, QByteArray("\xFF\xDA", 2).repeated(1000))), true},
        {"scans after the end of the image", libjpegs + ProgressiveJpeg(5000), true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BitmapFile::Weigh(c.bytes).size.isValid(), c.decodes);
        const QImage img = BitmapFile::Decode(c.bytes);
        EXPECT_EQ(img.isNull(), !c.decodes);
        if (c.decodes) {
            EXPECT_EQ(img.size(), BitmapFile::Weigh(c.bytes).size);
        }
    }
    // The progression read is the picture libjpeg makes of it.
    QImage direct;
    ASSERT_TRUE(direct.loadFromData(libjpegs, "JPEG"));
    EXPECT_EQ(BitmapFile::Decode(libjpegs), direct.convertToFormat(QImage::Format_RGB32));
}

TEST(BitmapFile, WeighingTellsWhereThePictureFileEnds) {
    // What follows a picture is no part of it: it is neither read nor counted in its length.
    struct Case { const char* what; QByteArray bytes; qsizetype length; };
    const Case kCases[] = {
        {"bitmap", BitmapFile::Encode(Sample(5, 3)), 54 + 16 * 3},
        {"PNG", Saved(Sample(5, 3), "PNG"), -1},
        {"JPEG", Saved(Sample(5, 3), "JPEG"), -1},
        {"GIF, its first picture", kGif, kGif.size() - 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const qsizetype length = c.length < 0 ? c.bytes.size() : c.length;
        for (const QByteArray& after : {QByteArray(), QByteArray(1 << 16, '\0'), QByteArray("\xFF\xDA junk IEND")}) {
            const QByteArray padded = c.bytes + after;
            const BitmapFile::Weight w = BitmapFile::Weigh(padded);
            EXPECT_EQ(w.length, length);
            EXPECT_EQ(BitmapFile::Decode(padded), BitmapFile::Decode(c.bytes));
            EXPECT_EQ(w.size, BitmapFile::Decode(c.bytes).size());
        }
    }
}
