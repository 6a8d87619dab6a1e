#include <gtest/gtest.h>

#include <map>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QThread>
#include <algorithm>

#include "EditorFixture.h"
#include "platform/BitmapFile.h"
#include "controls/ShapedButton.h"
#include "imaging/editor/EffectParameterPanel.h"
#include "platform/AppFolder.h"
#include "platform/UserFolder.h"

namespace {

// The save dialog of the editor as the user sees it asked.
void ExpectSaveDialog(const DialogRequest& r) {
    EXPECT_EQ(r.kind, DialogRequest::Kind::Save);
    EXPECT_EQ(r.title, QStringLiteral("保存图片..."));
    EXPECT_EQ(r.initDir, UserFolder::File(QStringLiteral("mycard")));  // a folder the user can write
}

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A picture of four coloured quadrants: red, green above; blue, yellow below.
QImage Quadrants(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, y < h / 2 ? (x < w / 2 ? qRgb(255, 0, 0) : qRgb(0, 255, 0))
                                         : (x < w / 2 ? qRgb(0, 0, 255) : qRgb(255, 255, 0)));
    return img;
}

}  // namespace

TEST(EditorPanels, PreviewStartsFromTheBaseAndApplyIsOneUndoStep) {
    Editor e;
    e.OpenBackground();
    // A drag over columns 1..4 and rows 1..2; brightness works inside it.
    e.w->pictureBox_MouseDown(1, 0, 1, 1);
    e.w->pictureBox_MouseMove(1, 0, 4, 2);
    Editor::WhileModal(
        [&] {
            EffectParameterPanel* panel = e.w->ParameterWindow();
            EXPECT_TRUE(panel->isVisible());
            EXPECT_FALSE(panel->CommandButton(2)->isEnabled());
            panel->Slider("HScroll1", 3)->setValue(50);
            panel->CommandButton_Click(0);
            panel->CommandButton_Click(0);  // the second preview must not brighten the first one's result
            EXPECT_TRUE(panel->CommandButton(2)->isEnabled());
            panel->Slider("HScroll1", 3)->setValue(-50);  // apply keeps what the last preview showed
            panel->CommandButton_Click(2);
        },
        [&] { e.Click("mnuCol", 6); });
    EXPECT_FALSE(e.w->ParameterWindow()->isVisible());
    EXPECT_EQ(e.w->ParameterWindow()->windowTitle(), QStringLiteral("颜色"));
    EXPECT_EQ(e.w->P.GetPixel(2, 1), Rgb(150, 150, 150));
    EXPECT_EQ(e.w->P.GetPixel(0, 0), Rgb(100, 100, 100));
    EXPECT_EQ(e.w->P.GetPixel(6, 4), Rgb(100, 100, 100));
    EXPECT_EQ(e.w->State.UndoCount, 1);
    e.w->Undo_Click();
    EXPECT_EQ(e.w->P.GetPixel(2, 1), Rgb(100, 100, 100));
    EXPECT_FALSE(e.w->MenuItem(QStringLiteral("cx"))->isEnabled());
}

TEST(EditorPanels, CancelAfterPreviewLeavesPictureAndUndoRingAsTheyWere) {
    Editor e;
    e.OpenBackground();
    const QImage before = e.w->P.Picture.copy();
    Editor::WhileModal(
        [&] {
            EffectParameterPanel* panel = e.w->ParameterWindow();
            // Every showing starts from the sliders' own values.
            EXPECT_EQ(panel->ValueLabel("HScroll4", 3)->text(), QStringLiteral("05"));
            panel->Slider("HScroll4", 3)->setValue(25);
            panel->CommandButton_Click(0);
            EXPECT_NE(e.w->P.Picture, before);
            panel->CommandButton_Click(1);
        },
        [&] { e.Click("mnuFilter", 16); });
    EXPECT_EQ(e.w->P.Picture, before);
    EXPECT_EQ(e.w->State.UndoCount, 0);
    EXPECT_EQ(e.w->ParameterWindow()->Slider("HScroll4", 3)->value(), 25);
    e.w->ParameterWindow()->Form_Activate();
    EXPECT_EQ(e.w->ParameterWindow()->Slider("HScroll4", 3)->value(), 5);
}

TEST(EditorWriteBack, OkWritesTheBackgroundOnceAndCloseWritesNothing) {
    Editor e;
    e.S.EditingBackground = true;
    Editor::WhileModal([&] { e.w->CommandButton_Click(1); }, [&] { e.w->ShowModal(); });
    EXPECT_TRUE(e.card.Picture.isNull());
    EXPECT_TRUE(e.S.DocumentSaved);
    EXPECT_EQ(e.repaints, 0);

    Editor::WhileModal(
        [&] {
            e.Click("mnuCol", 9);  // 反相
            e.w->CommandButton_Click(0);
        },
        [&] { e.w->ShowModal(); });
    EXPECT_FALSE(e.w->isVisible());
    EXPECT_FALSE(e.S.DocumentSaved);
    ASSERT_EQ(e.card.Picture.size(), QSize(10, 6));
    // The inversion runs up to the selection's last column and row, which select-all makes
    // the picture's own last ones.
    EXPECT_EQ(e.card.Picture.pixel(0, 0), qRgb(155, 155, 155));
    EXPECT_EQ(e.repaints, 1);
    EXPECT_EQ(e.logoRefreshes, 0);
}

TEST(EditorWriteBack, OkWithoutAnEffectLeavesABackgroundOfAnotherSizeAsTheCardShowsIt) {
    // The background as kept need not be of the card's size: a card resized since, or a photo
    // kept at the resolution print uses. The editor works on its own pixels; the card shows it
    // stretched before and after.
    struct Case { QSize background; QSize cardPixels; bool zoomed; };
    const Case kCases[] = {
        {{340, 204}, {1200, 540}, false},  // a custom size chosen after the background
        {{680, 408}, {340, 204}, false},   // a photo kept finer than the screen shows it
        {{340, 204}, {1200, 540}, true},   // the same, while the card is zoomed
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.background.width() << " on " << c.cardPixels.width()
                                        << (c.zoomed ? " zoomed" : ""));
        Editor e;
        const float zoom = c.zoomed ? 1.5f : 1.0f;
        e.S.Zoomed = c.zoomed;
        e.S.ZoomFactor = zoom;
        e.S.EditingBackground = true;
        e.card.BackColor = Rgb(255, 255, 255);
        e.card.OriginalPicture = Quadrants(c.background.width(), c.background.height());
        e.card.Picture = e.card.OriginalPicture;
        e.card.Width = c.cardPixels.width() * 15.0f * zoom;
        e.card.Height = c.cardPixels.height() * 15.0f * zoom;
        e.card.FitBackgroundTo(e.card.Width, e.card.Height);
        const QImage before = e.card.Picture;
        ASSERT_EQ(before.size(), c.cardPixels * zoom);

        Editor::WhileModal(
            [&] {
                EXPECT_EQ(e.w->P.Picture.size(), c.background);
                e.w->CommandButton_Click(0);
            },
            [&] { e.w->ShowModal(); });
        ASSERT_EQ(e.card.Picture.size(), before.size());
        EXPECT_EQ(e.card.StoredBackground().size(), c.background);
        // Every quadrant keeps its colour; none turns into the card's white.
        const int w = before.width(), h = before.height();
        for (const QPoint at : {QPoint(w / 4, h / 4), QPoint(3 * w / 4, h / 4), QPoint(w / 4, 3 * h / 4),
                                QPoint(3 * w / 4, 3 * h / 4), QPoint(w - 1, h - 1)})
            EXPECT_EQ(e.card.Picture.pixel(at), before.pixel(at)) << at.x() << "," << at.y();
        // At zoom 1 the card looks exactly as before.
        if (!c.zoomed) {
            EXPECT_EQ(e.card.Picture, before);
        }
    }
}

TEST(EditorWriteBack, PictureElementGetsTheEditedPictureAndNothingElseChanges) {
    Editor e;
    Element* logo = e.card.LoadNext(ElementKind::Picture);
    logo->Tag = "0";
    logo->Left = 300, logo->Top = 300, logo->Width = 600, logo->Height = 450;
    logo->Picture = FilledPicture(8, 5, Rgb(10, 20, 30));
    e.S.SelectedElement = logo->Ref();
    e.S.SingleSelected = true;
    e.S.EditingBackground = false;
    Editor::WhileModal([&] { e.w->CommandButton_Click(1); }, [&] { e.w->ShowModal(); });
    EXPECT_EQ(logo->Picture.pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_TRUE(e.S.DocumentSaved);

    Editor::WhileModal(
        [&] {
            EXPECT_EQ(e.w->P.Picture.size(), QSize(8, 5));
            e.Click("mnuInv", 0);
            e.w->CommandButton_Click(0);
        },
        [&] { e.w->ShowModal(); });
    EXPECT_EQ(logo->Picture.pixel(3, 2), qRgb(245, 20, 30));
    EXPECT_EQ(logo->Picture.size(), QSize(8, 5));
    EXPECT_EQ(logo->Width, 600);
    EXPECT_EQ(e.logoRefreshes, 1);
    EXPECT_FALSE(e.S.DocumentSaved);
    EXPECT_TRUE(e.card.Picture.isNull());
    EXPECT_FALSE(QFile::exists(AppFolder::File(QStringLiteral("TmpPhoto.bmp"))));
}

TEST(EditorWriteBack, TextLabelOpensTheEmptyPictureAndOkWritesNothing) {
    Editor e;
    Element* label = e.card.LoadNext(ElementKind::TextLabel);
    label->Tag = "0";
    e.S.SelectedElement = label->Ref();
    e.S.SingleSelected = true;
    e.S.EditingBackground = false;
    Editor::WhileModal(
        [&] {
            EXPECT_EQ(e.w->P.Picture.size(), QSize(15, 11));
            e.w->CommandButton_Click(0);
        },
        [&] { e.w->ShowModal(); });
    EXPECT_TRUE(e.S.DocumentSaved);
    EXPECT_EQ(e.logoRefreshes, 0);
    EXPECT_TRUE(e.card.Picture.isNull());
}

TEST(EditorLoad, HugePictureIsRefusedWithAMessage) {
    Editor e;
    Element* logo = e.card.LoadNext(ElementKind::Picture);
    logo->Tag = "0";
    logo->Picture = QImage(40000, 2, QImage::Format_RGB32);
    e.S.SelectedElement = logo->Ref();
    e.S.SingleSelected = true;
    e.S.EditingBackground = false;
    EXPECT_FALSE(e.w->Form_Load());
    logo->Picture = QImage(3000, 2001, QImage::Format_RGB32);
    e.w->ShowModal();  // refused before the window shows, so it returns at once
    ASSERT_EQ(e.env.asked().size(), 2u);
    EXPECT_TRUE(e.env.asked()[1].text.startsWith(QStringLiteral("图片太大(3000 X 2001)")));
    EXPECT_TRUE(e.w->P.Picture.isNull());
    logo->Picture = QImage(3000, 2000, QImage::Format_RGB32);
    EXPECT_TRUE(e.w->Form_Load());
}

TEST(EditorSave, ExtensionIsAddedAndAnExistingFileIsReplacedOnlyAfterYes) {
    Editor e;
    e.OpenBackground();
    const QString bare = e.env.tempPath(QStringLiteral("card"));
    e.env.desktop.answerFile(QStringLiteral("  ") + bare + QStringLiteral(" "));
    e.w->SavePicture();
    ASSERT_EQ(e.env.desktop.dialogs.size(), 1u);
    ExpectSaveDialog(e.env.desktop.dialogs[0]);
    const QString file = bare + QStringLiteral(".bmp");
    EXPECT_EQ(e.w->StatusLabel()->text(), QStringLiteral("图片已被保存: ") + file);
    EXPECT_EQ(BitmapFile::Decode(Read(file)).pixel(9, 5), qRgb(100, 100, 100));
    EXPECT_TRUE(e.env.asked().empty());

    e.Click("mnuCol", 9);
    e.env.answer({MsgResult::No, MsgResult::Yes});
    e.env.desktop.answerFile(bare);
    e.env.desktop.answerFile(bare);
    e.w->SavePicture();
    EXPECT_EQ(e.env.asked()[0].text, QStringLiteral("该文件已经存在.是否覆盖该文件?") + file);
    EXPECT_EQ(e.env.asked()[0].title, QStringLiteral("提示"));
    EXPECT_EQ(e.w->StatusLabel()->text(), QStringLiteral("同名文件存在,未进行保存。"));
    EXPECT_EQ(BitmapFile::Decode(Read(file)).pixel(0, 0), qRgb(100, 100, 100));
    e.w->SavePicture();
    EXPECT_EQ(BitmapFile::Decode(Read(file)).pixel(0, 0), qRgb(155, 155, 155));
}

TEST(EditorSave, UpperCaseExtensionIsKeptAndAFailedSaveKeepsTheOldFileAndSaysSo) {
    Editor e;
    e.OpenBackground();
    // A name that leaves no room for the temporary file written beside it.
    const QString file = e.env.tempPath(QString(247, u'n') + QStringLiteral(".BMP"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    e.env.answer({MsgResult::Yes});
    e.env.desktop.answerFile(file);
    e.w->SavePicture();
    EXPECT_EQ(Read(file), QByteArray("old"));
    EXPECT_EQ(e.w->StatusLabel()->text(), QStringLiteral("图片未能保存: ") + file);
    ASSERT_EQ(e.env.asked().size(), 2u);
    EXPECT_TRUE(e.env.asked()[1].text.startsWith(QStringLiteral("图片未能保存: ") + file));
}

TEST(EditorSelection, DragFollowsTheEdgesOfThePicture) {
    struct Case {
        int16_t button;
        float x0, y0, x1, y1;
        int16_t x1s, y1s, x2s, y2s;
        const char* text;
    };
    // The picture is 10 x 6.
    const Case cases[] = {
        {1, 3, 2, 3, 2, 3, 2, 3, 2, "003 X 000\r002 X 000"},     // a click selects one pixel
        {1, 3, 2, -5, 4, 0, 2, 3, 4, "000 X 003\r002 X 002"},    // left beyond the edge: clamped
        {1, 3, 2, 20, 9, 3, 2, 10, 6, "003 X 007\r002 X 004"},   // beyond right and bottom
        {2, 3, 2, 8, 5, 3, 2, 3, 2, "003 X 000\r002 X 000"},     // the right button only starts one
        {1, 4.5f, 2.5f, 6.5f, 3.5f, 4, 2, 6, 4, "004 X 002\r002 X 002"},  // halves to even
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Editor e;
        e.OpenBackground();
        EXPECT_FALSE(e.w->MenuItem(QStringLiteral("mnuSel(2)"))->isEnabled());
        e.w->pictureBox_MouseDown(c.button, 0, c.x0, c.y0);
        e.w->pictureBox_MouseMove(c.button, 0, c.x1, c.y1);
        EXPECT_EQ(e.w->P.SelX1, c.x1s);
        EXPECT_EQ(e.w->P.SelY1, c.y1s);
        EXPECT_EQ(e.w->P.SelX2, c.x2s);
        EXPECT_EQ(e.w->P.SelY2, c.y2s);
        EXPECT_TRUE(e.w->SelectionFrameShown());
        EXPECT_TRUE(e.w->MenuItem(QStringLiteral("mnuSel(2)"))->isEnabled());
        EXPECT_TRUE(e.w->SelectionLabel()->text().endsWith(QString::fromLatin1(c.text).replace(u'\r', u'\n')));
        e.w->CommandButton_Click(3);
        EXPECT_EQ(e.w->P.SelX2, 9);
        EXPECT_FALSE(e.w->SelectionFrameShown());
    }
}

// The thumbnails draw the picture they were given, fitted to their inside, themselves: they
// must look as a framed label that stretches it.
TEST(EditorView, ThumbnailsLookAsAFramedLabelShowsThem) {
    Editor e;
    e.card.Width = 300 * 15;
    e.card.Height = 200 * 15;
    e.OpenBackground();
    e.w->P.Picture = Quadrants(300, 200);
    e.w->show();
    e.Click("mnuCol", 9);
    e.Click("mnuCol", 9);
    QCoreApplication::processEvents();
    for (int i = 0; i < 2; ++i) {
        QLabel* thumb = e.w->Thumbnail(i);
        ASSERT_FALSE(thumb->pixmap().isNull());
        QLabel plain(thumb->parentWidget());
        plain.setFrameStyle(thumb->frameStyle());
        plain.setScaledContents(true);
        plain.setGeometry(thumb->geometry());
        plain.setPixmap(thumb->pixmap());
        // the same pixels, each fully opaque; the grabs' formats differ with the labels' opacity
        EXPECT_EQ(thumb->grab().toImage().convertToFormat(QImage::Format_ARGB32),
                  plain.grab().toImage().convertToFormat(QImage::Format_ARGB32))
            << i;
    }
    // the newest step is the picture before the second invert: red at the top left
    EXPECT_EQ(e.w->Thumbnail(0)->pixmap().toImage().pixel(2, 2), qRgb(0, 255, 255));
}

TEST(EditorView, LargePictureScrollsInsideTheViewport) {
    Editor e;
    e.card.Width = 600 * 15;
    e.card.Height = 90;
    e.OpenBackground();
    ASSERT_TRUE(e.w->HorizontalBar()->isVisibleTo(e.w.get()));
    EXPECT_FALSE(e.w->VerticalBar()->isVisibleTo(e.w.get()));
    EXPECT_EQ(e.w->HorizontalBar()->minimum(), 485 - 16 - 600);
    e.w->HorizontalBar()->setValue(-50);
    EXPECT_EQ(e.w->PictureBox()->x(), -50);
    EXPECT_EQ(e.w->PictureBox()->size(), QSize(600, 6));
}

TEST(EditorBusy, ProgressShowsWhileAnEffectRunsAndNoCommandStartsUntilItEnds) {
    Editor e;
    e.OpenBackground();
    e.Click("mnuCol", 9);  // one step to undo
    std::vector<QString> seen;
    const auto show = e.w->P.hooks.ShowProgress;
    e.w->P.hooks.ShowProgress = [&](const QString& percent) {
        show(percent);
        seen.push_back(e.w->ProgressText());
        EXPECT_TRUE(e.w->Busy());
        // What a user's click would start in the middle of the effect.
        e.w->CommandButton_Click(2);
        e.Click("mnuCol", 13);
        e.w->CommandButton_Click(0);
    };
    e.Click("mnuSpFil", 4);
    e.w->P.hooks.ShowProgress = show;
    EXPECT_FALSE(seen.empty());
    EXPECT_FALSE(seen.back().isEmpty());
    EXPECT_FALSE(e.w->Busy());
    EXPECT_EQ(e.w->State.UndoCount, 2);
    EXPECT_TRUE(e.card.Picture.isNull());
    EXPECT_EQ(e.w->ProgressText(), QString());
}

namespace {

// The paints of the status line and the progress strip, each with the text it then showed.
struct TextPaints : QObject {
    QWidget* strip = nullptr;
    QLabel* status = nullptr;
    PictureEditorWindow* w = nullptr;
    std::vector<QString> strips, statuses;

    explicit TextPaints(PictureEditorWindow* window) : w(window) {
        strip = w->findChild<QWidget*>(QStringLiteral("Picture2(1)"));
        status = w->StatusLabel();
        strip->installEventFilter(this);
        status->installEventFilter(this);
    }
    ~TextPaints() override {
        strip->removeEventFilter(this);
        status->removeEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* ev) override {
        if (ev->type() == QEvent::Paint) {
            if (o == strip) strips.push_back(w->ProgressText());
            if (o == status) statuses.push_back(status->text());
        }
        return false;
    }
};

constexpr qint64 WorkPaintsIntervalMs = 40;  // work quicker than this shows only its end

// The editor shown on a background picture of columns x 4 pixels, its first paint done.
void OpenShown(Editor& e, int columns) {
    e.card.Width = float(columns * 15);
    e.card.Height = 4 * 15;
    e.OpenBackground();
    e.w->show();
    QCoreApplication::processEvents();
}

}  // namespace

// A synchronous paint at every text made a quick effect many times slower than its pixel work:
// an effect quicker than 40 ms paints nothing while it works, and the event loop then paints
// only what ends otherwise than it began.
TEST(EditorBusy, QuickEffectShowsOnlyItsEnd) {
    Editor e;
    OpenShown(e, 600);
    TextPaints log(e.w.get());
    // A machine busy enough to hold the test up for 40 ms makes the invert slow work.
    const auto quickInvert = [&] {
        QElapsedTimer clock;
        clock.start();
        e.Click("mnuCol", 9);
        return clock.elapsed() < WorkPaintsIntervalMs;
    };
    if (!quickInvert()) GTEST_SKIP() << "the machine was too busy to tell";
    EXPECT_TRUE(log.strips.empty());
    EXPECT_TRUE(log.statuses.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(log.statuses, (std::vector<QString>{QStringLiteral("完毕")}));  // it was empty
    EXPECT_TRUE(log.strips.empty());  // empty before and after
    log.statuses.clear();
    if (!quickInvert()) GTEST_SKIP() << "the machine was too busy to tell";
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.statuses.empty());
    EXPECT_TRUE(log.strips.empty());
    EXPECT_EQ(e.w->StatusLabel()->text(), QStringLiteral("完毕"));
    EXPECT_EQ(e.w->ProgressText(), QString());
}

// Longer work shows its texts while it works: the progress at most every 40 ms and at the end
// of each pass.
TEST(EditorBusy, LongEffectShowsItsTextsAndItsProgressAtMostEvery40ms) {
    Editor e;
    OpenShown(e, 100);  // every percent is a step of its own
    TextPaints log(e.w.get());
    const auto show = e.w->P.hooks.ShowProgress;
    e.w->P.hooks.ShowProgress = [&](const QString& percent) {
        show(percent);
        QThread::msleep(1);  // a step of a slow effect
    };
    QElapsedTimer clock;
    clock.start();
    e.Click("mnuCol", 9);
    const qint64 elapsed = clock.elapsed();
    e.w->P.hooks.ShowProgress = show;
    // the colour reader's pass and the effect's: each may paint every 40 ms and at its end
    EXPECT_LE(qint64(log.strips.size()), 2 * (elapsed / 40 + 2)) << elapsed << " ms";
    EXPECT_EQ(std::count(log.strips.begin(), log.strips.end(), QStringLiteral("100")), 2);
    for (const char* text : {"正在读取颜色...", "正在生成图像..."})  // the first was held for 40 ms
        EXPECT_NE(std::find(log.statuses.begin(), log.statuses.end(), QString::fromUtf8(text)), log.statuses.end())
            << text;
    EXPECT_EQ(e.w->ProgressText(), QString());
    // the emptied strip and the end's text are shown by the event loop
    log.strips.clear();
    log.statuses.clear();
    QCoreApplication::processEvents();
    ASSERT_FALSE(log.strips.empty());
    EXPECT_EQ(log.strips.back(), QString());
    EXPECT_EQ(log.statuses, (std::vector<QString>{QStringLiteral("完毕")}));
}

// A text held in the first 40 ms gives way to the next one: an effect on a single column shows
// no progress at all, so nothing is painted between its first two texts.
TEST(EditorBusy, AHeldTextGivesWayToALaterOne) {
    Editor e;
    OpenShown(e, 1);
    TextPaints log(e.w.get());
    const auto status = e.w->P.hooks.SetStatus;
    e.w->P.hooks.SetStatus = [&](const QString& text) {
        status(text);
        if (text == QStringLiteral("正在读取颜色...")) QThread::msleep(50);  // a slow read
    };
    e.Click("mnuCol", 9);
    e.w->P.hooks.SetStatus = status;
    QCoreApplication::processEvents();
    EXPECT_EQ(log.statuses, (std::vector<QString>{QStringLiteral("正在生成图像..."), QStringLiteral("完毕")}));
}

TEST(PictureEditorWindow, GeometryEffectsRunFromTheirMenusAndPanels) {
    Editor e;
    e.OpenBackground();
    e.Click("mnuPEdge", 0);  // 左 1: the left quarter darkens to black at the edge
    EXPECT_EQ(e.w->P.GetPixel(0, 3), 0);
    EXPECT_EQ(e.w->P.GetPixel(9, 3), Rgb(100, 100, 100));
    EXPECT_EQ(e.w->State.UndoCount, 1);

    Editor::WhileModal(
        [&] {
            EffectParameterPanel* panel = e.w->ParameterWindow();
            panel->Slider("HScroll8", 0)->setValue(1);  // border width
            panel->Slider("HScroll9", 0)->setValue(10);  // no transparency left
            panel->SetColour("Label9", 14, Rgb(0, 200, 0));
            panel->CommandButton_Click(0);
            panel->CommandButton_Click(2);
        },
        [&] { e.Click("mnuBorder", 0); });  // 单色透明方形边框1
    EXPECT_EQ(e.w->ParameterWindow()->windowTitle(), QStringLiteral("边界效果"));
    EXPECT_EQ(e.w->P.GetPixel(9, 3), Rgb(0, 200, 0));
    EXPECT_EQ(e.w->P.GetPixel(5, 3), Rgb(100, 100, 100));
    EXPECT_EQ(e.w->State.UndoCount, 2);
}

TEST(EditorWriteBack, AnEditedPictureLargerThanThePrintUsesIsScaledDown) {
    Editor e;
    e.card.Width = 5103;  // 90 x 54 mm: 2126 x 1276 pixels at 600 dpi
    e.card.Height = 3061.8f;
    Element* logo = e.card.LoadNext(ElementKind::Picture);
    logo->Tag = "0";
    logo->Picture = FilledPicture(3000, 2000, Rgb(10, 20, 30));  // the most the editor opens
    e.S.SelectedElement = logo->Ref();
    e.S.SingleSelected = true;
    e.S.EditingBackground = false;
    Editor::WhileModal([&] { e.w->CommandButton_Click(0); }, [&] { e.w->ShowModal(); });
    EXPECT_EQ(logo->Picture.size(), QSize(1914, 1276));
    EXPECT_EQ(logo->Picture.pixel(100, 100), qRgb(10, 20, 30));
    EXPECT_EQ(e.logoRefreshes, 1);
}

// After an effect the picture and the thumbnails are painted again, and nothing else of what
// lies around or behind them: the scroll bars over the picture, the panels under the picture
// and under the thumbnails (both fill themselves wholly), nor the window's body behind the
// status line at each of its texts.
TEST(EditorBusy, EffectRepaintsThePictureAndThumbnailsAlone) {
    Editor e;
    e.card.Width = 800 * 15;  // wider and taller than the viewport: both bars show
    e.card.Height = 500 * 15;
    e.OpenBackground();
    e.w->show();
    e.Click("mnuCol", 9);  // the first step also switches undo on, which repaints its button
    QCoreApplication::processEvents();
    struct PaintCount : QObject {
        std::map<QObject*, int> paints;
        bool eventFilter(QObject* o, QEvent* ev) override {
            if (ev->type() == QEvent::Paint) ++paints[o];
            return false;
        }
    } log;
    QWidget* picture = e.w->PictureBox();
    auto* thumb = e.w->findChild<QWidget*>(QStringLiteral("Image1(0)"));
    ASSERT_TRUE(thumb);
    std::vector<QWidget*> untouched{picture->parentWidget()};  // the viewport
    for (const char* name : {"HS1", "VS1", "Shape3(0)", "Shape3(1)", "body"}) {
        auto* w = e.w->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_TRUE(w && w->isVisible()) << name;
        untouched.push_back(w);
    }
    for (QWidget* w : untouched) w->installEventFilter(&log);
    for (QWidget* w : {picture, thumb}) w->installEventFilter(&log);
    e.Click("mnuCol", 9);
    QCoreApplication::processEvents();
    EXPECT_GE(log.paints[picture], 1);
    EXPECT_GE(log.paints[thumb], 1);
    for (QWidget* w : untouched) EXPECT_EQ(log.paints[w], 0) << w->objectName().toStdString();
}
