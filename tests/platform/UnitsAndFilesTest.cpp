#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "platform/Guarded.h"
#include "platform/Units.h"
#include "platform/WholeFile.h"
#include "support/FileSizeLimit.h"

TEST(Units, WholePixelsTakeHalvesToEven) {
    struct Case { double twips; int pixels; };
    const Case kCases[] = {
        {0, 0}, {7, 0}, {7.5, 0}, {8, 1}, {15, 1}, {22.5, 2}, {37.5, 2}, {52.5, 4},
        {5103, 340}, {3061.8, 204}, {-7.5, 0}, {-22.5, -2}, {-23, -2},
    };
    for (const Case& c : kCases) EXPECT_EQ(Units::WholePixels(c.twips), c.pixels) << c.twips;
    EXPECT_EQ(Units::WholePixels(QRectF(22.5, 37.5, 52.5, 15)), QRect(2, 2, 4, 1));
    EXPECT_EQ(Units::PixelSizeOf(5103, 3061.8), QSize(340, 204));
    EXPECT_EQ(Units::PixelSizeOf(0, 7.5), QSize(1, 1));  // never an empty picture
}

TEST(WholeFile, WritesThePiecesInOrderAndSaysWhyAWriteFailed) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.jvk"));
    ASSERT_TRUE(WholeFile::Save(path, QByteArrayList{"ab", "", "cde"}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("abcde"));
    f.close();

    // A folder in the way of the target, or a missing folder: the write fails and says why.
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    ASSERT_TRUE(QDir().mkdir(blocked));
    QString error;
    EXPECT_FALSE(WholeFile::Save(blocked, QByteArray("x"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(WholeFile::Save(dir.filePath(QStringLiteral("missing/card.jvk")), QByteArray("x"), &error));
}

TEST(WholeFile, AFullDiskKeepsTheOldFileWhateverThePieceSize) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.jvk"));
    ASSERT_TRUE(WholeFile::Save(path, QByteArray("old")));
    // Small pieces stay in the device's buffer until the end; large ones are written at once.
    for (const qsizetype size : {qsizetype(200), qsizetype(100000)}) {
        QString error;
        {
            FileSizeLimit full(64);
            EXPECT_FALSE(WholeFile::Save(path, QByteArray(size, 'x'), &error)) << size;
        }
        EXPECT_EQ(error, QStringLiteral("磁盘已满或文件过大")) << size;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("old")) << size;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"card.jvk"}) << size;
    }
}

namespace {
QStringList g_warnings;
void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg) g_warnings << text;
}
}  // namespace

TEST(GuardedStatement, AFailureIsSkippedAndLoggedWithWhatFailed) {
    g_warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(KeepWarning);
    int after = 0;
    EXPECT_FALSE(Guarded("OpenCard", [] { throw std::runtime_error("disk gone"); }));
    EXPECT_FALSE(Guarded("Splash", [] { throw 42; }));
    EXPECT_TRUE(Guarded("Next", [&] { ++after; }));
    qInstallMessageHandler(before);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(g_warnings, (QStringList{"OpenCard failed: disk gone", "Splash failed"}));
}
