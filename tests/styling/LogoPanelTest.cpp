#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

#include "platform/AppFolder.h"
#include "styling/ColorControls.h"
#include "styling/LogoEffects.h"
#include "styling/StylingBench.h"
#include "support/TestEnv.h"

namespace {

LogoPanel& Logo(StylingBench& b) { return b.styling->Logo; }

QImage Filled(int w, int h, QColor c) {
    QImage p(w, h, QImage::Format_RGB32);
    p.fill(c);
    return p;
}

// A picture element with its own picture, selected as a click leaves it.
Element* SelectedLogo(StylingBench& b, const QImage& picture) {
    Element* e = b.Add(ElementKind::Picture);
    e->Picture = picture;
    b.SelectSingle(e);
    Logo(b).RefreshLogoPreview();
    return e;
}

// A program folder whose library holds two categories and, in the first, one logo, a file
// the list must not show and a file that is no picture.
void MakeLibrary(const QImage& logo) {
    const QString trades = AppFolder::Join(AppFolder::File(QStringLiteral("bzt")), QStringLiteral("各行业标志"));
    QDir().mkpath(trades);
    QDir().mkpath(AppFolder::Join(AppFolder::File(QStringLiteral("bzt")), QStringLiteral("一般标志")));
    ASSERT_TRUE(logo.save(AppFolder::Join(trades, QStringLiteral("a.bmp"))));
    for (const char* name : {"notes.txt", "bad.jpg"}) {
        QFile f(AppFolder::Join(trades, QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
}

}  // namespace

TEST(LogoPanel, SearchAddresses) {
    ASSERT_EQ(LogoSearchKeywords().size(), 35u);
    struct Case { int row; const char* query; };
    const Case kCases[] = {
        {0, "tn=baiduimage&ct=201326592&cl=2&lm=-1&pv=&word=%C5%A9%D2%B5%B1%EA%D6%BE&z=0"},
        {28, "tn=baiduimage&word=%C9%E7%BB%E1%B8%A3%C0%FB%B1%EA%D6%BE&z=0&lm=-1&ct=201326592&cl=0"},
        // 计算机服务, without 标志
        {15, "tn=baiduimage&ct=201326592&cl=2&lm=-1&pv=&word=%BC%C6%CB%E3%BB%FA%B7%FE%CE%F1&z=0"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.row);
        const QUrl url = LogoSearchUrl(c.row);
        EXPECT_EQ(url.path(), QStringLiteral("/i"));
        EXPECT_EQ(url.query(QUrl::FullyEncoded), QString::fromLatin1(c.query));
    }
    EXPECT_TRUE(LogoSearchUrl(-1).isEmpty());
    EXPECT_TRUE(LogoSearchUrl(35).isEmpty());

    TestEnv env;
    StylingBench b;
    EXPECT_EQ(Logo(b).searchWords->count(), 35);
    EXPECT_EQ(Logo(b).searchWords->itemText(10), QStringLiteral("建筑标志"));
    Logo(b).searchWords_Click(0);
    Logo(b).searchWords_Click(-1);  // no row: nothing opens
    ASSERT_EQ(env.desktop.opened.size(), 1);
    EXPECT_EQ(env.desktop.opened[0], LogoSearchUrl(0));
}

TEST(LogoPanel, PreviewFitsInto145By129) {
    struct Case { int w, h, fitW, fitH; };
    const Case kCases[] = {
        {129, 129, 129, 129}, {1000, 1000, 129, 129}, {290, 129, 145, 64},  // 64.5 to even
        {145, 258, 72, 129},  {100, 300, 43, 129},    {150, 140, 138, 129},  // wide, but the height limits
        {29, 10, 145, 50},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const QSize fit = LogoPreviewSize(QSize(c.w, c.h));
        EXPECT_EQ(fit.width(), c.fitW);
        EXPECT_EQ(fit.height(), c.fitH);
    }
    EXPECT_TRUE(LogoPreviewSize(QSize(0, 10)).isEmpty());
    // The chain: a picture element's picture is stretched into the 129 x 129 box first.
    StylingBench b;
    SelectedLogo(b, Filled(300, 60, Qt::red));
    EXPECT_EQ(Logo(b).SourceDrawing.size(), QSize(129, 129));
    EXPECT_EQ(Logo(b).LogoPreviewDIB.Image().size(), QSize(129, 129));
    EXPECT_EQ(Logo(b).effectPreview->size(), QSize(129, 129));
}

TEST(LogoPanel, TransparencyOnTheElementsOwnPicture) {
    QImage logo = Filled(40, 30, Qt::black);
    for (int x = 20; x < 40; ++x)
        for (int y = 0; y < 30; ++y) logo.setPixelColor(x, y, Qt::white);
    struct Case { int value; int black; };
    const Case kCases[] = {{75, 85}, {149, 43}, {150, 0}, {2, 255}, {25, 255}, {1, 0}, {100, 64}};
    StylingBench b;
    Element* e = SelectedLogo(b, logo);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.value);
        b.StartClean();
        Logo(b).SetTransparency(c.value);
        EXPECT_EQ(Logo(b).transparencyLabel->text(), QStringLiteral("透明度(%1):").arg(c.value));
        // Always a fade of the unfaded picture, at its own size.
        ASSERT_EQ(e->Picture.size(), QSize(40, 30));
        EXPECT_EQ(e->Picture.pixelColor(5, 5), QColor(c.black, c.black, c.black));
        EXPECT_EQ(e->Picture.pixelColor(30, 5), QColor(Qt::white));
        EXPECT_EQ(Logo(b).PreviewDrawing.pixelColor(10, 10), QColor(c.black, c.black, c.black));
        EXPECT_FALSE(b.S.DocumentSaved);
        EXPECT_EQ(b.undoSteps, 0);
        // Selecting the element again does not make its faded picture the new source.
        Logo(b).RefreshLogoPreview();
    }
}

TEST(LogoPanel, TurnsNeverAddUp) {
    const QImage logo = Filled(200, 100, QColor(0, 0, 200));
    StylingBench b;
    Element* e = SelectedLogo(b, logo);
    Logo(b).SetTransparency(75);
    Logo(b).rotationSlider->setValue(30);
    EXPECT_EQ(Logo(b).Transparency(), 150);  // a turn shows the picture unfaded
    Logo(b).RefreshLogoPreview();
    b.StartClean();
    Logo(b).rotationSlider->setValue(60);
    EXPECT_EQ(e->Picture, LogoEffects::Rotate(logo, 60));
    EXPECT_EQ(e->Picture.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(Logo(b).PreviewDrawing.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(Logo(b).rotationLabel->text(), QStringLiteral("旋转度(60):"));
    EXPECT_FALSE(b.S.DocumentSaved);

    Logo(b).AngleLabel_Press(12);
    EXPECT_EQ(Logo(b).AngleLabels[3]->text(), QStringLiteral("180"));
    EXPECT_EQ(Logo(b).rotationSlider->value(), 180);
    EXPECT_EQ(e->Picture, LogoEffects::Rotate(logo, 180));
    // A fade after a turn fades the turned picture.
    Logo(b).SetTransparency(75);
    EXPECT_EQ(e->Picture, LogoEffects::Fade(LogoEffects::Rotate(logo, 180), 75));
}

TEST(LogoPanel, SourceFollowsEveryNewPicture) {
    // With the transparency between its ends, a newly selected element and a picture from the
    // editor are still what the next turn starts from.
    const QImage first = Filled(50, 50, Qt::red), second = Filled(60, 20, Qt::green), edited = Filled(30, 30, Qt::blue);
    StylingBench b;
    SelectedLogo(b, first);
    Logo(b).SetTransparency(100);
    Element* other = SelectedLogo(b, second);
    Logo(b).rotationSlider->setValue(90);
    EXPECT_EQ(other->Picture, LogoEffects::Rotate(second, 90));

    other->Picture = edited;
    Logo(b).LogoPictureReplaced(edited);
    EXPECT_EQ(Logo(b).rotationSlider->value(), 0);
    EXPECT_EQ(other->Picture, edited);  // the reset to 0 does not bring back the previous picture
    Logo(b).rotationSlider->setValue(90);
    EXPECT_EQ(other->Picture, LogoEffects::Rotate(edited, 90));
}

TEST(LogoPanel, LibraryLogoGoesToEveryPictureOfTheSelection) {
    TestEnv env;
    const QImage logo = Filled(64, 48, Qt::darkCyan);
    MakeLibrary(logo);
    StylingBench b;
    LogoPanel& p = Logo(b);
    p.LoadLogoCategories();
    EXPECT_EQ(p.categoryList->currentText(), QStringLiteral("各行业标志"));
    EXPECT_EQ(p.categoryList->count(), 2);
    ASSERT_EQ(p.logoList->count(), 2);  // a.bmp and bad.jpg; notes.txt is no logo
    EXPECT_EQ(p.logoList->item(0)->text(), QStringLiteral("a.bmp"));

    const QImage before = Filled(10, 10, Qt::yellow);
    Element* a = b.Add(ElementKind::Picture);
    Element* line = b.Add(ElementKind::Line, 100, 100, 900, 100);
    Element* c = b.Add(ElementKind::Picture, 1500, 300, 600, 600);
    Element* label = b.Add(ElementKind::TextLabel);
    a->Picture = c->Picture = before;
    b.SelectGroup({a, line, c});
    p.rotationSlider->setValue(30);
    b.StartClean();
    p.logoList_Click(QStringLiteral("a.bmp"));
    EXPECT_EQ(p.rotationSlider->value(), 0);
    EXPECT_EQ(a->Picture.size(), logo.size());
    EXPECT_EQ(c->Picture.size(), logo.size());
    EXPECT_EQ(c->Picture.pixelColor(3, 3), QColor(Qt::darkCyan));
    EXPECT_TRUE(line->Picture.isNull());
    EXPECT_EQ(line->X2, 900);
    EXPECT_FALSE(b.S.DocumentSaved);
    EXPECT_EQ(b.undoSteps, 0);

    // A text label, or nothing, selected: no element changes and the card stays saved.
    for (bool nothing : {false, true}) {
        SCOPED_TRACE(nothing);
        if (nothing) b.S.SingleSelected = b.S.GroupSelected = false;
        else b.SelectSingle(label);
        b.StartClean();
        p.logoList_Click(QStringLiteral("a.bmp"));
        p.rotationSlider->setValue(45);
        p.SetTransparency(75);
        p.rotationSlider->setValue(0);
        EXPECT_TRUE(label->Picture.isNull());
        EXPECT_EQ(a->Picture.size(), logo.size());
        EXPECT_TRUE(b.S.DocumentSaved);
        EXPECT_EQ(p.rotationLabel->text(), QStringLiteral("旋转度(0):"));
        EXPECT_TRUE(env.asked().empty());
    }
}

TEST(LogoPanel, UnreadableLogoFileGetsAMessageAndChangesNothing) {
    TestEnv env;
    MakeLibrary(Filled(8, 8, Qt::red));
    const QString bad = AppFolder::Join(AppFolder::File(QStringLiteral("bzt/各行业标志")), QStringLiteral("bad.jpg"));
    for (bool fromDialog : {false, true}) {
        SCOPED_TRACE(fromDialog);
        StylingBench b;
        Logo(b).LoadLogoCategories();
        const QImage before = Filled(10, 10, Qt::yellow);
        Element* e = SelectedLogo(b, before);
        b.StartClean();
        const size_t asked = env.asked().size();
        if (fromDialog) {
            env.desktop.answerFile(bad);
            Logo(b).LogoFromFile();
            const DialogRequest& d = env.desktop.dialogs.back();
            EXPECT_EQ(d.title, QStringLiteral("打开标志图片文件..."));
            EXPECT_EQ(d.initDir, AppFolder::File(QStringLiteral("bzt")));
            EXPECT_EQ(d.filters.size(), 7u);
        } else {
            Logo(b).logoList_Click(QStringLiteral("bad.jpg"));
        }
        ASSERT_EQ(env.asked().size(), asked + 1);
        EXPECT_TRUE(env.asked().back().text.contains(QStringLiteral("bad.jpg")));
        EXPECT_EQ(e->Picture, before);
        EXPECT_TRUE(b.S.DocumentSaved);
    }
}

TEST(LogoPanel, MissingLibrary) {
    for (bool emptyFolder : {false, true}) {
        SCOPED_TRACE(emptyFolder);
        TestEnv env;
        if (emptyFolder) QDir().mkpath(AppFolder::File(QStringLiteral("bzt")));
        StylingBench b;
        Logo(b).LoadLogoCategories();
        EXPECT_EQ(Logo(b).categoryList->currentText(), QStringLiteral("<标志图库丢失,请重新安装软件.>"));
        EXPECT_EQ(Logo(b).logoList->count(), 0);
    }
}

TEST(LogoPanel, ColourPickedOnThePreviewBecomesTheCardColour) {
    StylingBench b;
    QImage logo = Filled(100, 100, Qt::white);
    for (int x = 0; x < 50; ++x)
        for (int y = 0; y < 100; ++y) logo.setPixelColor(x, y, QColor(200, 0, 0));
    SelectedLogo(b, logo);
    b.card.Picture = Filled(20, 20, Qt::blue);
    b.StartClean();
    Logo(b).preview_MouseDown(10, 60);
    EXPECT_EQ(b.card.BackColor, OleColor(0x0000C8));
    EXPECT_TRUE(b.card.Picture.isNull());
    EXPECT_EQ(b.colors().SwatchColor(ColorSwatch::CardBackground), OleColor(0x0000C8));
    EXPECT_EQ(b.colors().ShapeColor[size_t(PaletteSlot::Background)]->Color(), OleColor(0x0000C8));
    EXPECT_EQ(b.card.GripColor, ysqf(0x0000C8));
    EXPECT_EQ(b.card.GuideColor[0], ysqf(0x0000C8));
    EXPECT_FALSE(b.S.DocumentSaved);
    Logo(b).preview_MouseDown(120, 60);  // white: guides and grips black
    EXPECT_EQ(b.card.BackColor, OleColor(0xFFFFFF));
    EXPECT_EQ(b.card.GripColor, OleColor(0));
}

TEST(LogoPanel, APhotoAsALogoIsKeptWithinWhatThePrintUsesAndTurningKeepsIt) {
    TestEnv env;
    const QString trades = AppFolder::Join(AppFolder::File(QStringLiteral("bzt")), QStringLiteral("各行业标志"));
    ASSERT_TRUE(QDir().mkpath(trades));
    ASSERT_TRUE(Filled(5000, 4000, QColor(200, 40, 40)).save(AppFolder::Join(trades, QStringLiteral("photo.jpg"))));
    StylingBench b;
    LogoPanel& p = Logo(b);
    p.LoadLogoCategories();
    Element* e = SelectedLogo(b, Filled(10, 10, Qt::yellow));
    b.StartClean();
    p.logoList_Click(QStringLiteral("photo.jpg"));
    EXPECT_EQ(e->Picture.size(), QSize(1595, 1276)) << "2126 x 1276 pixels print a 90 x 54 mm card at 600 dpi";
    EXPECT_FALSE(b.S.DocumentSaved);

    // A turn by 45 degrees needs a larger ground; it is scaled down into the bound as well,
    // and every turn still starts from the unturned picture.
    p.rotationSlider->setValue(45);
    EXPECT_EQ(e->Picture.size(), QSize(1276, 1276));
    EXPECT_EQ(e->Picture.pixelColor(0, 0), QColor(Qt::white));
    p.SetTransparency(75);
    EXPECT_EQ(e->Picture.size(), QSize(1276, 1276));
    p.rotationSlider->setValue(90);
    EXPECT_EQ(e->Picture.size(), QSize(1021, 1276)) << "upright, the photo meets the card's height";
}
