#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>

#include "card/widgets/CardView.h"
#include "document/CardDocument.h"
#include "platform/AppFolder.h"
#include "platform/BitmapFile.h"
#include "styling/PictureFiles.h"
#include "support/TestEnv.h"
#include "templates/TemplateChooser.h"

namespace {
QStringList FilesUnder(const QString& folder, const QStringList& patterns) {
    QStringList out;
    QDirIterator it(AppFolder::File(folder), patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) out << it.next();
    return out;
}
}  // namespace

TEST(ShippedContent, EveryTemplateOpensInTheDesigner) {
    TestEnv env(true);
    const QStringList templates = FilesUnder("mycard", {"*.jvk"});
    ASSERT_GE(templates.size(), 12);
    QSet<QString> categories;
    for (const QString& path : templates) {
        SCOPED_TRACE(path.toStdString());
        categories << QFileInfo(path).dir().dirName();
        DesignerState S;
        CardHooks hooks;
        CardSurface card(S, hooks);
        CardDocument doc(S, card);
        ASSERT_TRUE(doc.ReadCardFile(path));
        EXPECT_TRUE(env.asked().empty());
        EXPECT_GE(card.ZOrderCount, 5);
        EXPECT_TRUE(card.Width == 5103.0f || card.Width == 3061.8f);
        EXPECT_EQ(S.CurrentFilePath, path);
    }
    EXPECT_GE(categories.size(), 4);
}

TEST(ShippedContent, GalleryPicturesAndPatternsRead) {
    TestEnv env(true);
    for (const char* folder : {"lsbjt", "bj", "mpxs/hb", "mpxs/zb", "Patterns"}) {
        const QStringList files = FilesUnder(folder, {"*.jpg", "*.bmp"});
        EXPECT_FALSE(files.isEmpty()) << folder;
        for (const QString& f : files) EXPECT_FALSE(QImageReader(f).read().isNull()) << f.toStdString();
    }
    EXPECT_GE(FilesUnder("lsbjt", {"*.jpg"}).size(), 12);
}

// Every logo of the library and every background of the open dialog's folder opens with the
// program's own picture reader and shows something: not one flat colour. A logo put on a card
// is kept in the card file's bitmap form, so the card codec must read the same picture.
TEST(ShippedContent, LogosAndBackgroundsOpenAndAreNotBlank) {
    TestEnv env(true);
    const struct {
        const char* folder;
        int atLeast;
        QSize size;  // empty: any size
    } cases[] = {
        {"bzt/各行业标志", 16, {200, 200}},  // the category the logo list opens on
        {"bzt", 40, {200, 200}},
        {"bj", 30, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const QStringList files = FilesUnder(QString::fromUtf8(c.folder), {"*.bmp", "*.jpg"});
        EXPECT_GE(files.size(), c.atLeast);
        for (const QString& f : files) {
            SCOPED_TRACE(f.toStdString());
            QString error;
            const QImage picture = ReadPictureFile(f, &error).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(picture.isNull()) << error.toStdString();
            if (!c.size.isEmpty()) {
                EXPECT_EQ(picture.size(), c.size);
            }
            if (f.endsWith(".bmp")) {
                QFile file(f);
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                EXPECT_EQ(BitmapFile::Decode(file.readAll()).convertToFormat(QImage::Format_RGB32), picture);
            }
            const QRgb first = picture.pixel(0, 0);
            int spread = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    const QRgb p = picture.pixel(x, y);
                    spread = std::max({spread, std::abs(qRed(p) - qRed(first)), std::abs(qGreen(p) - qGreen(first)),
                                       std::abs(qBlue(p) - qBlue(first))});
                }
            EXPECT_GT(spread, 12);
        }
    }
}

TEST(ShippedContent, PortraitTemplatePreviewsUpright) {
    TestEnv env(true);
    DesignerState designer;
    TemplateChooser w(designer);
    w.CategoryList()->setCurrentItem(w.CategoryList()->findItems("商务", Qt::MatchExactly).first());
    const auto portrait = w.TemplateList()->findItems("竖版", Qt::MatchStartsWith);
    ASSERT_FALSE(portrait.isEmpty());
    w.TemplateList()->setCurrentItem(portrait.first());
    w.templateList_Click();
    EXPECT_EQ(w.PreviewCard().Width, 3061.8f);
    EXPECT_EQ(w.PreviewCard().Height, 5103.0f);
    EXPECT_EQ(w.CardPreview()->size(), QSize(204, 340));
    EXPECT_FALSE(w.PreviewHint()->isVisibleTo(&w));
    EXPECT_TRUE(w.Button(0)->isEnabled());
    EXPECT_GT(w.PreviewCard().AllElements().size(), 4u);
    // The designer's own state is untouched by the preview.
    EXPECT_TRUE(designer.SelectedElement.isNull());
    EXPECT_TRUE(designer.DocumentSaved);
}
