#pragma once
#include <QByteArray>

// Pictures made to cost a reader much, written byte by byte so that no encoder is needed.
namespace HostilePictures {

// One JPEG segment: its marker, its big-endian length and its body.
inline QByteArray JpegSegment(uchar marker, const QByteArray& body) {
    const int n = int(body.size()) + 2;
    return QByteArray("\xFF") + char(marker) + char(n >> 8) + char(n & 0xFF) + body;
}

// A progressive grey JPEG of side x side pixels in `scans` scans: the DC coefficients, then the
// band 1..63 over and over, every scan with `coded` as its coded bytes. One Huffman code, a single
// 0 bit, stands for "nothing" in both tables, so a zero byte codes eight blocks and a scan with no
// bytes at all still makes the decoder walk every block of the picture.
inline QByteArray ProgressiveJpeg(int scans, int side = 8, const QByteArray& coded = QByteArray(1, '\0'),
                                  const QByteArray& beforeFrame = {}) {
    QByteArray b("\xFF\xD8", 2);
    b += beforeFrame;
    b += JpegSegment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\1'));
    const char frame[] = {8, char(side >> 8), char(side & 0xFF), char(side >> 8), char(side & 0xFF), 1, 1, 0x11, 0};
    b += JpegSegment(0xC2, QByteArray(frame, sizeof frame));
    QByteArray tables;
    for (char table : {'\x00', '\x10'}) tables += table + QByteArray("\x01", 1) + QByteArray(15, '\0') + QByteArray(1, '\0');
    b += JpegSegment(0xC4, tables);
    for (int i = 0; i < scans; ++i) {
        const char dc[] = {1, 1, 0, 0, 0, 0};
        const char ac[] = {1, 1, 0, 1, 63, 0};
        b += JpegSegment(0xDA, i == 0 ? QByteArray(dc, 6) : QByteArray(ac, 6));
        b += coded;
    }
    return b + QByteArray("\xFF\xD9", 2);
}

}  // namespace HostilePictures
