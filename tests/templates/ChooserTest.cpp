#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QtEndian>

#include "card/widgets/CardView.h"
#include "document/CardFileCodec.h"
#include "platform/AppFolder.h"
#include "platform/UserFolder.h"
#include "support/TestEnv.h"
#include "templates/SampleGallery.h"
#include "templates/TemplateChooser.h"

namespace {
void Touch(const QString& path, const QByteArray& bytes = "x") {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
// A portrait card file of one label.
QByteArray PortraitCard(const QString& caption) {
    CardRecord card;
    card.Width = 3061.8f;
    card.Height = 5103.0f;
    card.Visible = true;
    card.BackColors[0] = 0x00FFFFFF;
    ElementRecord label;
    label.Kind = int16_t(ElementKind::TextLabel);
    label.Left = 150;
    label.Top = 300;
    label.FontName = QStringLiteral("宋体");
    label.FontSize = 9;
    label.Caption = caption;
    card.Elements.push_back(label);
    card.Elements.back().Background = CardFileCodec::PictureField(QImage());
    for (ElementRecord& r : card.Elements) r.Picture = CardFileCodec::PictureField(QImage());
    return CardFileCodec::Write(card);
}
}  // namespace

class Chooser : public testing::Test {
protected:
    TestEnv env;
    DesignerState designer;
    void SetUp() override {
        Touch(UserFolder::File("mycard/商务/a.jvk"), PortraitCard(QStringLiteral("甲")));
        Touch(UserFolder::File("mycard/商务/b.jvk"), PortraitCard(QStringLiteral("乙")));
        Touch(UserFolder::File("mycard/教育/c.jvk"), PortraitCard(QStringLiteral("丙")));
    }
    // The captions the chooser's own card shows.
    static QStringList Shown(TemplateChooser& w) {
        QStringList out;
        for (const Element* e : w.PreviewCard().Label.Loaded()) out << e->Caption;
        return out;
    }
};

TEST_F(Chooser, CategoriesAndTemplatesComeFromTheFolders) {
    TemplateChooser w(designer);
    ASSERT_EQ(w.CategoryList()->count(), 2);
    w.CategoryList()->setCurrentRow(w.CategoryList()->findItems("商务", Qt::MatchExactly).first() == w.CategoryList()->item(0) ? 0 : 1);
    EXPECT_EQ(w.TemplateList()->count(), 2);
    EXPECT_TRUE(w.PreviewHint()->isVisibleTo(&w));
    EXPECT_FALSE(w.Button(0)->isEnabled());
}

TEST_F(Chooser, PreviewFillsTheChoosersOwnCardOnly) {
    TemplateChooser w(designer);
    w.CategoryList()->setCurrentItem(w.CategoryList()->findItems("商务", Qt::MatchExactly).first());
    w.TemplateList()->setCurrentRow(0);
    w.templateList_Click();
    EXPECT_EQ(Shown(w), QStringList{"甲"});
    EXPECT_EQ(designer.TemplatePath, UserFolder::File("mycard/商务/a.jvk"));
    EXPECT_TRUE(w.Button(0)->isEnabled());
    EXPECT_FALSE(w.PreviewHint()->isVisibleTo(&w));
    EXPECT_EQ(w.CardPreview()->size(), QSize(204, 340));  // portrait
    Touch(UserFolder::File("mycard/商务/a.jvk"), PortraitCard(QStringLiteral("改")));
    w.templateList_Click();  // the same template again is not read twice
    EXPECT_EQ(Shown(w), QStringList{"甲"});
    EXPECT_TRUE(designer.DocumentSaved);
    EXPECT_TRUE(designer.SelectedElement.isNull());
}

TEST_F(Chooser, MissingTemplateKeepsTheCover) {
    TemplateChooser w(designer);
    designer.TemplatePath = UserFolder::File("mycard/商务/gone.jvk");
    w.PreviewTemplate();
    EXPECT_TRUE(w.PreviewHint()->isVisibleTo(&w));
    EXPECT_FALSE(w.Button(0)->isEnabled());
    EXPECT_TRUE(Shown(w).isEmpty());
}

TEST_F(Chooser, DamagedTemplateSaysItCannotBePreviewed) {
    Touch(UserFolder::File("mycard/商务/a.jvk"), "no card");
    TemplateChooser w(designer);
    w.CategoryList()->setCurrentItem(w.CategoryList()->findItems("商务", Qt::MatchExactly).first());
    w.TemplateList()->setCurrentRow(0);
    w.templateList_Click();
    EXPECT_TRUE(w.PreviewHint()->isVisibleTo(&w));
    EXPECT_EQ(w.PreviewHint()->text(), QStringLiteral("无法预览该模板"));
    EXPECT_TRUE(Shown(w).isEmpty());
    EXPECT_TRUE(env.asked().empty());  // the chooser asks nothing
}

TEST_F(Chooser, LeavingThroughTheButtons) {
    int opened = 0, blank = 0;
    for (int button : {0, 1}) {
        TemplateChooser w(designer);
        w.OpenChosenTemplate = [&] { ++opened; };
        w.OpenNewFile2 = [&] { ++blank; };
        designer.TemplatePath = "x";
        w.CommandButton_Click(button);
        EXPECT_TRUE(designer.TemplatePath.isEmpty());
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(blank, 1);
}

TEST_F(Chooser, TheKeyboardAloneChoosesPreviewsAndOpensATemplate) {
    TemplateChooser w(designer);
    int opened = 0;
    w.OpenChosenTemplate = [&] { ++opened; };
    w.show();
    QApplication::setActiveWindow(&w);
    w.CategoryList()->setFocus();
    w.CategoryList()->setCurrentItem(w.CategoryList()->findItems("商务", Qt::MatchExactly).first());
    QTest::keyClick(w.CategoryList(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.TemplateList());
    QTest::keyClick(w.TemplateList(), Qt::Key_Down);
    QTest::keyClick(w.TemplateList(), Qt::Key_Down);
    EXPECT_EQ(designer.TemplatePath, UserFolder::File("mycard/商务/b.jvk"));
    EXPECT_EQ(Shown(w), QStringList{"乙"});
    EXPECT_FALSE(w.PreviewHint()->isVisibleTo(&w));
    EXPECT_TRUE(w.Button(0)->isEnabled());
    // The open button is the next stop in the Tab chain.
    QTest::keyClick(w.TemplateList(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w.Button(0));
    QTest::keyClick(w.Button(0), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), w.TemplateList());
    QTest::keyClick(w.TemplateList(), Qt::Key_Return);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Chooser, AddingAndDeletingCategories) {
    TemplateChooser w(designer);
    for (const char* bad : {"", "  ", "../x", "a/b", "..", "商务"}) {
        EXPECT_FALSE(w.AddCategory(QString::fromUtf8(bad))) << bad;
    }
    EXPECT_FALSE(QDir(AppFolder::File("x")).exists());
    EXPECT_TRUE(w.AddCategory("医疗"));
    EXPECT_TRUE(QDir(UserFolder::File("mycard/医疗")).exists());
    EXPECT_EQ(w.CategoryList()->currentItem()->text(), "医疗");
    env.answer({MsgResult::No});
    EXPECT_FALSE(w.DeleteCategory());
    env.answer({MsgResult::Yes});
    EXPECT_TRUE(w.DeleteCategory());
    EXPECT_FALSE(QDir(UserFolder::File("mycard/医疗")).exists());
}

TEST_F(Chooser, TheAddButtonAsksForTheCategorysName) {
    TemplateChooser w(designer);
    env.desktop.textAnswers = {QStringLiteral("医疗"), std::nullopt};
    w.CommandButton_Click(2);
    ASSERT_EQ(env.desktop.texts.size(), 1u);
    EXPECT_EQ(env.desktop.texts[0].label, QStringLiteral("类别名称:"));
    EXPECT_TRUE(QDir(UserFolder::File("mycard/医疗")).exists());
    w.CommandButton_Click(2);  // cancelled: nothing more
    EXPECT_EQ(w.CategoryList()->count(), 3);
}

TEST_F(Chooser, AddingAndDeletingTemplates) {
    TemplateChooser w(designer);
    w.CategoryList()->setCurrentItem(w.CategoryList()->findItems("教育", Qt::MatchExactly).first());
    const QString source = env.tempPath("新卡.jvk");
    Touch(source, "card");
    EXPECT_TRUE(w.AddTemplate(source));
    EXPECT_TRUE(QFile::exists(UserFolder::File("mycard/教育/新卡.jvk")));
    EXPECT_EQ(w.TemplateList()->count(), 2);
    w.TemplateList()->setCurrentRow(0);
    env.answer({MsgResult::Yes});
    EXPECT_TRUE(w.DeleteTemplate());
    EXPECT_EQ(w.TemplateList()->count(), 1);
}

TEST_F(Chooser, ReplacingATemplateNeverLosesIt) {
    TemplateChooser w(designer);
    w.CategoryList()->setCurrentItem(w.CategoryList()->findItems("教育", Qt::MatchExactly).first());
    const QString target = UserFolder::File("mycard/教育/c.jvk");
    const auto content = [&] {
        QFile f(target);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<gone>");
    };
    const QByteArray before = content();
    // The template itself chosen again: nothing to copy, nothing asked, nothing lost.
    env.fallback = MsgResult::Yes;
    EXPECT_TRUE(w.AddTemplate(target));
    EXPECT_TRUE(env.asked().empty());
    EXPECT_EQ(content(), before);
    // A copy that fails after the Yes keeps the old template and says so.
    EXPECT_FALSE(w.AddTemplate(env.tempPath("c.jvk")));  // no such file any more
    ASSERT_EQ(env.asked().size(), 2u);
    EXPECT_EQ(env.asked()[1].text, "无法添加模板 " + env.tempPath("c.jvk") + "，原有的模板保持不变。");
    EXPECT_EQ(content(), before);
    // A copy that works replaces it whole, leaving no temporary file beside it.
    Touch(env.tempPath("c.jvk"), "new card");
    EXPECT_TRUE(w.AddTemplate(env.tempPath("c.jvk")));
    EXPECT_EQ(content(), "new card");
    EXPECT_EQ(QDir(UserFolder::File("mycard/教育")).entryList(QDir::Files), QStringList{"c.jvk"});
}

TEST_F(Chooser, DeletingALinkedCategoryRemovesTheLinkOnly) {
    const QString outside = env.tempPath("elsewhere");
    Touch(outside + "/mine.jvk");
    ASSERT_TRUE(QFile::link(outside, UserFolder::File("mycard/链接")));
    TemplateChooser w(designer);
    const auto found = w.CategoryList()->findItems("链接", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    w.CategoryList()->setCurrentItem(found.first());
    env.answer({MsgResult::Yes});
    EXPECT_TRUE(w.DeleteCategory());
    EXPECT_FALSE(QFileInfo(UserFolder::File("mycard/链接")).exists());
    EXPECT_FALSE(QFileInfo(UserFolder::File("mycard/链接")).isSymLink());
    EXPECT_TRUE(QFile::exists(outside + "/mine.jvk"));
    EXPECT_EQ(w.CategoryList()->findItems("链接", Qt::MatchExactly).size(), 0);
}

TEST(Gallery, BackgroundModeSetsTheCardBackground) {
    TestEnv env;
    QImage pic(40, 20, QImage::Format_RGB32);
    pic.fill(QColor(10, 200, 30));
    QDir().mkpath(AppFolder::File("lsbjt"));
    ASSERT_TRUE(pic.save(AppFolder::File("lsbjt/green.bmp")));
    Touch(AppFolder::File("lsbjt/notes.txt"));
    DesignerState S;
    CardHooks hooks;
    CardSurface card(S, hooks);
    S.BackgroundPickMode = true;
    SampleGallery w(S, card);
    w.Form_Load();
    ASSERT_EQ(w.Files()->count(), 1);
    w.CommandButton_Click(1);
    EXPECT_EQ(card.Picture.size(), QSize(340, 204));  // scaled to the card
    EXPECT_EQ(card.Picture.pixelColor(170, 100), QColor(10, 200, 30));
    EXPECT_FALSE(S.DocumentSaved);
    EXPECT_FALSE(S.BackgroundPickMode);  // closing leaves background mode
}

// The gallery keeps a chosen background as the card keeps every picture background: its own
// pixels, shown stretched to the card as the card rounds it, zoomed or not.
TEST(Gallery, BackgroundIsSizedAsTheCardSizesEveryBackground) {
    TestEnv env;
    QImage pic(40, 20, QImage::Format_RGB32);
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x) pic.setPixel(x, y, qRgb(x * 6, y * 12, 90));
    QDir().mkpath(AppFolder::File("lsbjt"));
    ASSERT_TRUE(pic.save(AppFolder::File("lsbjt/ramp.bmp")));
    struct Case { bool zoomed; float width; QSize own; };
    for (const Case& c : {Case{false, 5103.0f, QSize(40, 20)}, Case{true, 7659.0f, QSize(40, 20)}}) {
        SCOPED_TRACE(c.width);
        DesignerState S;
        S.Zoomed = c.zoomed;
        S.ZoomFactor = c.zoomed ? 1.5f : 1.0f;
        CardHooks hooks;
        CardSurface card(S, hooks);
        card.Width = c.width;
        card.Height = c.zoomed ? 4592.7f : 3061.8f;
        S.BackgroundPickMode = true;
        SampleGallery w(S, card);
        w.Form_Load();
        ASSERT_EQ(w.Files()->count(), 1);
        w.CommandButton_Click(1);
        EXPECT_FALSE(S.DocumentSaved);
        EXPECT_EQ(card.OriginalPicture.size(), c.own);
        EXPECT_EQ(card.StoredBackground(), card.OriginalPicture);  // saved and edited as kept
        // The same picture given to the card the way a picture file or the editor gives it.
        DesignerState S2 = S;
        CardHooks hooks2;
        CardSurface other(S2, hooks2);
        other.Width = card.Width;
        other.Height = card.Height;
        other.SetBackground(QImage(AppFolder::File("lsbjt/ramp.bmp")), BackgroundFit::Stretch);
        EXPECT_EQ(card.OriginalPicture, other.OriginalPicture);
        EXPECT_EQ(card.Picture, other.Picture);
    }
}

TEST(Gallery, SamplesFollowTheOrientation) {
    TestEnv env;
    QImage pic(30, 30, QImage::Format_RGB32);
    pic.fill(Qt::red);
    QDir().mkpath(AppFolder::File("mpxs/hb"));
    QDir().mkpath(AppFolder::File("mpxs/zb"));
    ASSERT_TRUE(pic.save(AppFolder::File("mpxs/hb/h1.bmp")));
    ASSERT_TRUE(pic.save(AppFolder::File("mpxs/zb/v1.bmp")));
    ASSERT_TRUE(pic.save(AppFolder::File("mpxs/zb/v2.bmp")));
    DesignerState S;
    CardHooks hooks;
    CardSurface card(S, hooks);
    SampleGallery w(S, card);
    w.Form_Load();
    EXPECT_EQ(w.Files()->count(), 1);
    w.CategoryList()->setCurrentIndex(1);
    EXPECT_EQ(w.Files()->count(), 2);
    w.CommandButton_Click(1);
    EXPECT_TRUE(card.Picture.isNull());  // samples are for looking at
    EXPECT_TRUE(S.DocumentSaved);
}

TEST(Gallery, APictureBeyondTheBitmapLimitIsNotDecoded) {
    TestEnv env;
    DesignerState S;
    CardHooks hooks;
    CardSurface card(S, hooks);
    S.BackgroundPickMode = true;
    // a bitmap header claiming 12000 x 9000 pixels: more than the program reads anywhere
    QByteArray huge(54, '\0');
    huge[0] = 'B';
    huge[1] = 'M';
    auto put32 = [&](int at, uint32_t v) { qToLittleEndian(v, huge.data() + at); };
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, 12000);
    put32(22, 9000);
    huge[26] = 1;
    huge[28] = 24;
    Touch(AppFolder::File("lsbjt/huge.bmp"), huge);
    SampleGallery w(S, card);
    w.Form_Load();
    ASSERT_EQ(w.Files()->count(), 1);
    w.Files()->setCurrentRow(0);
    w.sampleList_Click();
    EXPECT_TRUE(w.Chosen().isNull());
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Picture1"))->text(), QStringLiteral("图片太大，无法显示"));
}
