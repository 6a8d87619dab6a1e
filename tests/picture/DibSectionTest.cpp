#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "picture/PictureRotation.h"
#include "picture/DibSection.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnv.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

DibSection Section(int w, int h, QRgb fill = qRgb(0, 128, 0)) {
    DibSection s;
    EXPECT_TRUE(s.Create(w, h));
    s.Image().fill(fill);
    return s;
}
}  // namespace

TEST(DibSection, HeaderValuesFollowTheSize) {
    DibSection s;
    EXPECT_EQ(s.Width(), 0);
    EXPECT_EQ(s.BytesPerScanLine(), 0);
    EXPECT_TRUE(s.IsEmpty());
    ASSERT_TRUE(s.Create(3, 2));
    EXPECT_EQ(s.ColorBit(), 32);
    EXPECT_EQ(s.BytesPerScanLine(), 12);
    EXPECT_EQ(s.dataSize(), 24);
    EXPECT_FALSE(s.Create(0, 5));
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.BytesPerScanLine(), 0);
    EXPECT_FALSE(s.Create(20000, 20000));
}

TEST(DibSection, SaveBitmapWritesThe32BitFileByteForByte) {
    TestEnv env;
    DibSection s = Section(3, 2);
    // top row: red, green, blue; bottom row: white, black, grey
    const QRgb top[3] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    const QRgb bottom[3] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(1, 2, 3)};
    for (int x = 0; x < 3; ++x) {
        s.Image().setPixel(x, 0, top[x]);
        s.Image().setPixel(x, 1, bottom[x]);
    }
    const QString path = env.tempPath("out.bmp");
    ASSERT_TRUE(s.SaveBitmap(path));
    const QByteArray b = ReadAll(path);
    QByteArray expect;
    expect += "BM";
    const auto put32 = [&](uint32_t v) { char c[4]; qToLittleEndian(v, c); expect.append(c, 4); };
    const auto put16 = [&](uint16_t v) { char c[2]; qToLittleEndian(v, c); expect.append(c, 2); };
    put32(78); put16(0); put16(0); put32(54);
    put32(40); put32(3); put32(2); put16(1); put16(32); put32(0); put32(24); put32(0); put32(0); put32(0); put32(0);
    // the bottom row first, blue green red 0
    const char pixels[] = {'\xFF', '\xFF', '\xFF', 0, 0, 0, 0, 0, 3, 2, 1, 0,
                           0, 0, '\xFF', 0, 0, '\xFF', 0, 0, '\xFF', 0, 0, 0};
    expect.append(pixels, 24);
    EXPECT_EQ(b, expect);
}

TEST(DibSection, FailedSaveKeepsTheOldFile) {
    TestEnv env;
    const QString dir = env.tempPath("folder");
    QDir().mkpath(dir);
    const QString path = dir + "/old.bmp";
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    const DibSection s = Section(20, 20);
    EXPECT_FALSE(s.SaveBitmap(env.tempPath("no such folder/x.bmp")));
    EXPECT_FALSE(s.SaveBitmap(dir));  // a folder stays a folder
    EXPECT_TRUE(QFileInfo(dir).isDir());
    {
        FileSizeLimit full(64);  // the disk fills up in the middle of the picture
        EXPECT_FALSE(s.SaveBitmap(path));
    }
    EXPECT_EQ(ReadAll(path), QByteArray("old"));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"old.bmp"});  // no half-written copy left
    EXPECT_FALSE(DibSection().SaveBitmap(env.tempPath("empty.bmp")));
}

TEST(DibSection, LoadsFromFilesAndPictures) {
    TestEnv env;
    DibSection s = Section(5, 4, qRgb(10, 20, 30));
    s.Image().setPixel(4, 0, qRgb(200, 100, 50));
    const QString path = env.tempPath("a.bmp");
    ASSERT_TRUE(s.SaveBitmap(path));
    DibSection back;
    ASSERT_TRUE(back.CreateFromFile(path));
    EXPECT_EQ(back.Image(), s.Image());
    EXPECT_FALSE(back.CreateFromFile(env.tempPath("missing.bmp")));

    DibSection part;
    ASSERT_TRUE(part.CreateFromPicture(s.Image(), 3, 0, 2, 2));
    EXPECT_EQ(part.Width(), 2);
    EXPECT_EQ(part.Image().pixel(1, 0), qRgb(200, 100, 50));
    ASSERT_TRUE(part.CreateFromPicture(s.Image(), 0, 0, -1, -1));
    EXPECT_EQ(part.Image(), s.Image());

    // a packed bitmap is a bitmap file without its first 14 bytes
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    DibSection packed;
    ASSERT_TRUE(packed.CreateFromPackedDIBPointer(f.readAll().mid(14)));
    EXPECT_EQ(packed.Image(), s.Image());
}

TEST(DibSection, PaintPictureRoutes) {
    DibSection s = Section(4, 4, qRgb(255, 0, 0));
    QImage target(8, 8, QImage::Format_RGB32);
    for (int route : {0, 5}) {
        target.fill(Qt::white);
        QPainter p(&target);
        EXPECT_FALSE(s.PaintPicture(p, route));
    }
    target.fill(Qt::white);
    {
        QPainter p(&target);
        EXPECT_TRUE(s.PaintPicture(p, 1, 0, 0, -1, -1));
    }
    EXPECT_EQ(target.pixel(3, 3), qRgb(255, 0, 0));
    EXPECT_EQ(target.pixel(4, 4), qRgb(255, 255, 255));
    target.fill(Qt::white);
    {
        QPainter p(&target);
        EXPECT_TRUE(s.PaintPicture(p, 3, 0, 0, 8, 8, 0, 0, -1, -1));
    }
    EXPECT_EQ(target.pixel(7, 7), qRgb(255, 0, 0));
}

TEST(DibSection, BestFit) {
    struct Case { int w, h, dstW, dstH; bool stretch; int x, y, bw, bh; };
    const Case kCases[] = {
        {100, 50, 80, 80, false, 0, 20, 80, 40},
        {40, 20, 80, 80, false, 20, 30, 40, 20},
        {40, 20, 80, 80, true, 0, 20, 80, 40},
        {50, 100, 80, 80, false, 20, 0, 40, 80},
        {80, 80, 80, 80, false, 0, 0, 80, 80},
        {30, 10, 100, 100, true, 0, 33, 100, 33},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " in " << c.dstW << "x" << c.dstH);
        DibSection s = Section(c.w, c.h);
        int32_t x = -1, y = -1, w = -1, h = -1;
        s.GetBestFitInfo(c.dstW, c.dstH, x, y, w, h, c.stretch);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(w, c.bw);
        EXPECT_EQ(h, c.bh);
    }
}

TEST(PictureRotation, RotationByNoneAQuarterAndAnEighth) {
    const QRgb mark = qRgb(255, 0, 0), other = qRgb(0, 0, 255), back = qRgb(255, 255, 255);
    struct Case { float angle; QSize size; QSize turned; QPoint marked, lands; };
    const Case kCases[] = {
        {0, {4, 3}, {4, 3}, {0, 0}, {0, 0}},
        {0, {4, 3}, {4, 3}, {3, 2}, {3, 2}},    // nothing of the picture is dropped
        {90, {4, 3}, {3, 4}, {0, 0}, {2, 0}},   // clockwise: top left goes top right
        {90, {4, 3}, {3, 4}, {3, 1}, {1, 3}},   // the last column becomes the bottom row
        {-90, {4, 3}, {3, 4}, {0, 0}, {0, 3}},
        {180, {4, 3}, {4, 3}, {0, 0}, {3, 2}},
        {45, {5, 5}, {7, 7}, {2, 2}, {3, 3}},   // the centre stays the centre
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.angle << " marked " << c.marked.x() << "," << c.marked.y());
        DibSection s = Section(c.size.width(), c.size.height(), other);
        s.Image().setPixel(c.marked, mark);
        int32_t initMax = -100, rows = 0, last = -1;
        bool completed = false;
        PictureRotation process;
        process.InitProgress = [&](int32_t m) { initMax = m; };
        process.Progress = [&](int32_t i) { ++rows; last = i; };
        process.Complete = [&](int32_t) { completed = true; };
        ASSERT_TRUE(process.RotateDIB(s, c.angle, 0xFFFFFF));
        ASSERT_EQ(s.Image().size(), c.turned);
        EXPECT_EQ(s.Width(), c.turned.width());
        EXPECT_EQ(initMax, c.turned.height() - 1);
        EXPECT_EQ(rows, c.turned.height());
        EXPECT_EQ(last, c.turned.height() - 1);
        EXPECT_TRUE(completed);
        EXPECT_EQ(s.Image().pixel(c.lands), mark);
        int marks = 0;
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x) marks += s.Image().pixel(x, y) == mark;
        EXPECT_EQ(marks, 1);
        if (c.angle == 45) {
            for (QPoint corner : {QPoint(0, 0), QPoint(6, 0), QPoint(0, 6), QPoint(6, 6)})
                EXPECT_EQ(s.Image().pixel(corner), back);
        }
    }
}

TEST(PictureRotation, TinyAndEmptySectionsAndSystemBackColours) {
    DibSection one = Section(1, 1, qRgb(9, 9, 9));
    PictureRotation process;
    ASSERT_TRUE(process.RotateDIB(one, 33, 0));
    EXPECT_EQ(one.Image().size(), QSize(1, 1));
    EXPECT_EQ(one.Image().pixel(0, 0), qRgb(9, 9, 9));

    DibSection empty;
    EXPECT_FALSE(process.RotateDIB(empty, 45, 0));
    EXPECT_TRUE(empty.IsEmpty());

    DibSection s = Section(5, 5);
    ASSERT_TRUE(process.RotateDIB(s, 45, 0x8000000F));
    EXPECT_EQ(s.Image().pixel(0, 0), Ole::ToQColor(0x8000000F).rgb());
}
