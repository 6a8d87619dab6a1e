#include <gtest/gtest.h>

#include <QAccessible>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "card/CardFixture.h"
#include "sources/CameraFrameSource.h"
#include "sources/CameraWindow.h"

namespace {

// Pictures of the test's own making, handed to the camera window as a camera would.
class TestFrames : public FrameSource {
public:
    bool Start(QString&) override { return true; }
    void Stop() override { ++stops; }
    void Feed(const QImage& frame) { emit FrameReady(frame); }
    void Break() { emit Failed(CameraFrameSource::CameraFailedMessage()); }
    int stops = 0;
};

// Every pixel tells where it lies, so a cut-out shows which part it came from.
QRgb At(int x, int y) { return qRgb(x * 5, y * 7, 100); }
QImage Frame() {
    QImage f(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) f.setPixel(x, y, At(x, y));
    return f;
}

// Whether a screen reader walking the window's accessibility tree meets the text.
bool Spoken(QWidget* window, const QString& text) {
    std::function<bool(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node) return false;
        if (node->text(QAccessible::Name).contains(text) || node->text(QAccessible::Description).contains(text))
            return true;
        for (int i = 0; i < node->childCount(); ++i)
            if (walk(node->child(i))) return true;
        return false;
    };
    return walk(QAccessible::queryAccessibleInterface(window));
}

struct CameraBench : CardBench {
    std::vector<QImage> logoPictures;
    TestFrames* frames = new TestFrames;  // owned by the window
    CameraWindow window{card, std::unique_ptr<FrameSource>(frames)};

    CameraBench() {
        hooks.LogoPictureReplaced = [this](const QImage& i) { logoPictures.push_back(i); };
        window.Form_Load();
    }
    // A photo taken of the frame, and the part from (10, 5) to (29, 19) dragged over it.
    void TakeAndCrop() {
        frames->Feed(Frame());
        window.cmdTake_Click();
        window.Crop_MouseDown({10, 5});
        window.Crop_MouseMove({20, 12});
        window.Crop_MouseUp({29, 19});
    }
    Element* Picture() {
        Element* e = Make(ElementKind::Picture, 100, 100, 900, 900);
        e->Picture = QImage(8, 8, QImage::Format_RGB32);
        e->Picture.fill(Qt::white);
        return e;
    }
    // One picture element selected on a saved card.
    Element* SelectOnePicture() {
        Element* e = Picture();
        SelectSingle(e);
        S.DocumentSaved = true;
        return e;
    }
};

}  // namespace

TEST(CameraWindow, AcceptPutsTheCutOutIntoTheSelectedPictures) {
    enum class Sel { OnePicture, Group, OneLine };
    struct Case {
        const char* name;
        Sel selection;
        std::vector<bool> takesPhoto;  // per element: picture, line, picture
    };
    const Case kCases[] = {
        {"one picture", Sel::OnePicture, {true, false, false}},
        {"group of pictures and a line", Sel::Group, {true, false, true}},
        {"one line", Sel::OneLine, {false, false, false}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CameraBench b;
        std::vector<Element*> elements{b.Picture(), b.Make(ElementKind::Line, 0, 0, 500, 0), b.Picture()};
        if (c.selection == Sel::OnePicture) b.SelectSingle(elements[0]);
        if (c.selection == Sel::OneLine) b.SelectSingle(elements[1]);
        if (c.selection == Sel::Group) b.SelectGroup(elements);
        b.S.DocumentSaved = true;

        b.TakeAndCrop();
        EXPECT_EQ(b.window.Crop(), QRect(10, 5, 20, 15));
        ASSERT_TRUE(b.window.cmdOK()->isEnabled());
        b.window.cmdOK_Click();

        int taken = 0;
        for (size_t i = 0; i < elements.size(); ++i) {
            SCOPED_TRACE(i);
            const QImage& p = elements[i]->Picture;
            if (!c.takesPhoto[i]) {
                EXPECT_TRUE(p.isNull() || p.size() == QSize(8, 8));
                continue;
            }
            ++taken;
            ASSERT_EQ(p.size(), QSize(20, 15));
            EXPECT_EQ(p.pixel(0, 0), At(10, 5));
            EXPECT_EQ(p.pixel(19, 14), At(29, 19));
        }
        EXPECT_EQ(b.logoPictures.size(), size_t(taken)) << "the logo panel hears of every new picture";
        EXPECT_EQ(b.S.DocumentSaved, taken == 0);
        EXPECT_TRUE(b.steps.empty()) << "a logo picture records no undo step";
        EXPECT_EQ(b.window.result(), QDialog::Accepted);
        EXPECT_GE(b.frames->stops, 1) << "the camera is let go";
    }
}

TEST(CameraWindow, APhotoWithoutADraggedPartIsTakenWholeAndCanBeTakenAgain) {
    CameraBench b;
    Element* e = b.SelectOnePicture();
    EXPECT_FALSE(b.window.cmdOK()->isEnabled()) << "no photo yet";
    b.frames->Feed(Frame());
    b.window.cmdTake_Click();
    b.window.Crop_MouseDown({3, 3});
    b.window.Crop_MouseUp({3, 3});  // a click, not a drag
    EXPECT_EQ(b.window.Crop(), QRect(0, 0, 40, 30));

    b.window.cmdTake_Click();  // "重拍": live again
    EXPECT_TRUE(b.window.Photo().isNull());
    EXPECT_FALSE(b.window.cmdOK()->isEnabled());
    QImage second = Frame().mirrored(true, false);
    b.frames->Feed(second);
    b.window.cmdTake_Click();
    b.window.cmdOK_Click();
    EXPECT_EQ(e->Picture, second);
}

TEST(CameraWindow, CancelChangesNothing) {
    CameraBench b;
    Element* e = b.SelectOnePicture();
    const QImage before = e->Picture;
    b.TakeAndCrop();
    b.window.cmdCancel_Click();
    EXPECT_EQ(e->Picture, before);
    EXPECT_TRUE(b.S.DocumentSaved);
    EXPECT_TRUE(b.logoPictures.empty());
    EXPECT_EQ(b.window.result(), QDialog::Rejected);
}

TEST(CameraWindow, ACameraThatBreaksDownSaysSoAndTakesNothing) {
    CameraBench b;
    Element* e = b.SelectOnePicture();
    const QImage before = e->Picture;
    b.frames->Feed(Frame());
    b.window.cmdTake_Click();
    b.frames->Break();
    EXPECT_EQ(b.window.Message(), QStringLiteral("摄像头无法打开,请检查摄像头后再试."));
    EXPECT_TRUE(Spoken(&b.window, b.window.Message()));
    EXPECT_FALSE(b.window.cmdTake()->isEnabled());
    EXPECT_FALSE(b.window.cmdOK()->isEnabled());
    b.frames->Feed(Frame());  // a late picture is not shown
    EXPECT_TRUE(b.window.Frame().isNull());
    b.window.cmdOK_Click();
    EXPECT_EQ(e->Picture, before);
    EXPECT_TRUE(b.S.DocumentSaved);
}

TEST(CameraWindow, WithoutACameraTheWindowSaysSo) {
    if (!QMediaDevices::videoInputs().isEmpty()) GTEST_SKIP() << "this machine has a camera";
    CardBench b;
    Element* e = AddElement(b.card, ElementKind::Picture, 0, 0, 600, 600);
    const QImage before = e->Picture;
    b.SelectSingle(e);
    b.S.DocumentSaved = true;
    CameraWindow window(b.card);  // the system's camera
    window.Form_Load();
    EXPECT_EQ(window.Message(), QStringLiteral("没有找到摄像头,请连接摄像头后再试."));
    EXPECT_TRUE(Spoken(&window, window.Message()));
    EXPECT_FALSE(window.cmdTake()->isEnabled());
    EXPECT_FALSE(window.cmdOK()->isEnabled());
    window.cmdOK_Click();
    EXPECT_EQ(e->Picture, before);
    EXPECT_TRUE(b.S.DocumentSaved);
}

TEST(CameraWindow, ThePartIsDraggedOnThePhotoAsShown) {
    CameraBench b;
    b.window.resize(700, 600);
    b.window.show();
    b.frames->Feed(Frame());
    b.window.cmdTake_Click();
    QWidget* view = b.window.findChild<QWidget*>(QStringLiteral("Picture1"));
    ASSERT_NE(view, nullptr);
    // The 40 x 30 photo is fitted into the view with its proportions kept, centred.
    const double scale = std::min(view->width() / 40.0, view->height() / 30.0);
    const QPointF origin((view->width() - 40 * scale) / 2, (view->height() - 30 * scale) / 2);
    auto at = [&](double x, double y) { return (origin + QPointF(x + 0.5, y + 0.5) * scale).toPoint(); };
    QTest::mousePress(view, Qt::LeftButton, {}, at(10, 5));
    QTest::mouseMove(view, at(20, 12));
    QTest::mouseRelease(view, Qt::LeftButton, {}, at(29, 19));
    EXPECT_EQ(b.window.Crop(), QRect(10, 5, 20, 15));
}

TEST(CameraWindow, ALargePhotoIsKeptWithinWhatThePrintOfTheCardUses) {
    CameraBench b;
    Element* e = b.SelectOnePicture();
    QImage photo(5000, 4000, QImage::Format_RGB32);
    photo.fill(QColor(10, 200, 30));
    b.frames->Feed(photo);
    b.window.cmdTake_Click();
    b.window.cmdOK_Click();
    EXPECT_EQ(e->Picture.size(), QSize(1595, 1276));
    ASSERT_EQ(b.logoPictures.size(), 1u);
    EXPECT_EQ(b.logoPictures[0].size(), QSize(1595, 1276));
}
