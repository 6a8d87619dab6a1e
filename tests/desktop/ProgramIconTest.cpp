#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include "platform/AppFolder.h"
#include "platform/desktop/QtDesktop.h"

// The window icon comes from the icons installed beside the program folder, in the sizes a window
// manager shows; the large ones stay on disk.
TEST(ProgramIcon, ComesFromTheIconsBesideTheProgramFolderInTheWindowManagersSizes) {
    QTemporaryDir prefix;
    AppFolder::SetPath(prefix.filePath("share/vexmora"));
    EXPECT_TRUE(ProgramIcon().isNull());  // none installed: no icon, and nothing else is tried

    for (const int size : {16, 48, 512}) {
        const QString folder = prefix.filePath(QStringLiteral("share/icons/hicolor/%1x%1/apps").arg(size));
        ASSERT_TRUE(QDir().mkpath(folder));
        QImage face(size, size, QImage::Format_ARGB32);
        face.fill(Qt::blue);
        ASSERT_TRUE(face.save(folder + "/vexmora.png"));
    }
    const QIcon icon = ProgramIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(48, 48)}));
    EXPECT_EQ(icon.pixmap(48, 48).toImage().pixelColor(24, 24), QColor(Qt::blue));
    AppFolder::SetPath({});
}
