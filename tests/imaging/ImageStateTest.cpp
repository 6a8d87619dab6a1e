#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "PictureHelpers.h"
#include "imaging/effects-colour/PointColour.h"
#include "imaging/effects-geometry/FlipMirror.h"
#include "imaging/pipeline/ImageState.h"

namespace {

struct Window {
    PixelPipeline P;
    ImageState S{P};
    QString selectionText, infoText;
    bool undoEnabled = true, selectAllEnabled = true;
    int markHidden = 0;
    std::vector<QImage> thumbs = std::vector<QImage>(5);

    Window() {
        S.hooks.SetSelectionText = [this](const QString& t) { selectionText = t; };
        S.hooks.SetPictureInfo = [this](const QString& t) { infoText = t; };
        S.hooks.SetUndoEnabled = [this](bool b) { undoEnabled = b; };
        S.hooks.SetSelectAllEnabled = [this](bool b) { selectAllEnabled = b; };
        S.hooks.HideSelectionMark = [this] { ++markHidden; };
        S.hooks.SetThumbnail = [this](int i, const QImage& img) { thumbs[size_t(i)] = img; };
    }
};

int32_t Colour(int n) { return Rgb(10 * n, 0, 255 - 10 * n); }

bool IsBlankSquare(const QImage& img) {
    return !img.isNull() && img.pixel(0, 0) == qRgb(255, 255, 255);
}

}  // namespace

TEST(ImageState, OpeningSelectsAllAndEmptiesTheRing) {
    Window w;
    w.S.UndoCount = 3;
    w.S.UndoPictures[2] = FilledPicture(2, 2, 0);
    w.S.Open(FilledPicture(320, 200, Colour(1)));
    EXPECT_EQ(w.S.UndoCount, 0);
    EXPECT_FALSE(w.undoEnabled);
    EXPECT_FALSE(w.selectAllEnabled);
    EXPECT_EQ(w.markHidden, 1);
    for (const QImage& t : w.thumbs) EXPECT_TRUE(t.isNull());
    EXPECT_EQ(w.P.SelX2, 319);
    EXPECT_TRUE(w.P.Has(320, 200));
}

TEST(ImageState, SelectionIsShownAsWidthAndStoredAsRightAndBottom) {
    struct Case {
        int w, h;  // picture, 0 = use Select
        int16_t left, top, width, height;
        const char* text;
        int16_t x2, y2;
    };
    const Case cases[] = {
        {320, 200, 0, 0, 0, 0, "选 择\r\r000 X 319\r000 X 199", 319, 199},
        {0, 0, 5, 12, 1000, 0, "选 择\r\r005 X 1000\r012 X 000", 1005, 12},
        {0, 0, 7, 9, 0, 0, "选 择\r\r007 X 000\r009 X 000", 7, 9},  // a plain click
        {0, 0, 40, 30, 280, 170, "选 择\r\r040 X 280\r030 X 170", 320, 200},
    };
    for (const Case& c : cases) {
        Window w;
        w.P.SetPicture(FilledPicture(320, 200, 0));
        if (c.w) {
            w.S.SelectWholeImage();
            EXPECT_FALSE(w.selectAllEnabled);
        } else {
            EXPECT_TRUE(w.S.Select(c.left, c.top, c.width, c.height));
        }
        EXPECT_EQ(w.selectionText, QString::fromUtf8(c.text));
        EXPECT_EQ(w.P.SelX1, c.left);
        EXPECT_EQ(w.P.SelY1, c.top);
        EXPECT_EQ(w.P.SelX2, c.x2) << c.text;
        EXPECT_EQ(w.P.SelY2, c.y2) << c.text;
    }
}

TEST(ImageState, SelectionBeyondSixteenBitsIsRefusedNotWrapped) {
    Window w;
    EXPECT_FALSE(w.S.Select(30000, 0, 5000, 10));
    EXPECT_EQ(w.P.SelX2, 5000);
    EXPECT_EQ(w.P.SelY2, 10);
}

TEST(ImageState, SixPushesKeepFiveAndUndoInReverseOrder) {
    Window w;
    w.S.Open(FilledPicture(4, 3, Colour(0)));
    for (int n = 1; n <= 6; ++n) {
        w.P.Picture.fill(QColor(Colour(n) & 0xFF, 0, (Colour(n) >> 16) & 0xFF));
        w.S.PushImageUndo();
    }
    EXPECT_EQ(w.S.UndoCount, 5);
    EXPECT_TRUE(w.undoEnabled);
    for (int n = 6; n >= 2; --n) {
        ASSERT_TRUE(w.S.PopImageUndo());
        EXPECT_EQ(w.P.GetPixel(1, 1), Colour(n));
    }
    EXPECT_EQ(w.S.UndoCount, 0);
    EXPECT_FALSE(w.undoEnabled);
    // Undo past the oldest step changes nothing.
    EXPECT_FALSE(w.S.PopImageUndo());
    EXPECT_EQ(w.P.GetPixel(1, 1), Colour(2));
    EXPECT_EQ(w.S.UndoCount, 0);
}

TEST(ImageState, FirstPushFillsTheOtherSlotsWithBlankSquares) {
    Window w;
    w.S.Open(FilledPicture(6, 4, Colour(3)));
    w.S.PushImageUndo();
    EXPECT_EQ(w.S.UndoCount, 1);
    EXPECT_EQ(w.thumbs[0].pixel(0, 0), w.P.Picture.pixel(0, 0));
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(IsBlankSquare(w.thumbs[size_t(i)])) << i;
    // one white square for all of them, not a fill of the picture's size each
    const auto& ring = std::as_const(w.S.UndoPictures);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(ring[size_t(i)].constBits(), ring[1].constBits()) << i;

    w.P.Picture.fill(Qt::black);
    ASSERT_TRUE(w.S.PopImageUndo());
    EXPECT_EQ(w.P.GetPixel(0, 0), Colour(3));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(IsBlankSquare(w.thumbs[size_t(i)])) << i;
    EXPECT_TRUE(w.thumbs[4].isNull());
    EXPECT_FALSE(w.undoEnabled);
    // The blank squares are not steps: no undo restores one.
    EXPECT_FALSE(w.S.PopImageUndo());
    EXPECT_EQ(w.P.GetPixel(0, 0), Colour(3));
}

TEST(ImageState, StoredStepIsNotChangedByLaterDrawing) {
    Window w;
    w.S.Open(FilledPicture(3, 3, Colour(1)));
    w.S.PushImageUndo();
    w.P.SetPixel(1, 1, Colour(9));
    w.P.TempMem.fill(Qt::black);
    EXPECT_EQ(w.S.UndoPictures[0].pixel(1, 1), MakePicture(1, 1, {Colour(1)}).pixel(0, 0));
    ASSERT_TRUE(w.S.PopImageUndo());
    EXPECT_EQ(w.P.GetPixel(1, 1), Colour(1));
}

// The newest step shares the picture until an effect writes; the effect then writes into the
// memory of the step that fell off the ring (no fresh picture, and a recolouring effect makes
// the copy within its own pass), giving the same pixels and leaving the step as it was.
TEST(ImageState, EffectAfterAPushWritesIntoTheDroppedStepsMemory) {
    struct Case { const char* name; std::function<void(PixelPipeline&)> run; };
    const Case cases[] = {
        {"InvertColors on part", [](PixelPipeline& P) {
             int16_t x1 = 1, y1 = 1, x2 = 3, y2 = 2;
             PointColour::InvertColors(P, x1, y1, x2, y2);
         }},
        {"Grayscale", [](PixelPipeline& P) { PointColour::Grayscale(P, P.SelX1, P.SelY1, P.SelX2, P.SelY2); }},
        {"FlipHorizontal", [](PixelPipeline& P) { FlipMirror::FlipHorizontal(P); }},
    };
    QImage picture(5, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) picture.setPixel(x, y, qRgb(40 * x, 60 * y, 200 - 30 * x));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelPipeline alone;
        alone.SetPicture(picture);
        alone.SelectWholeImage();
        c.run(alone);

        Window w;
        w.S.hooks.SetThumbnail = nullptr;  // the window keeps pixmaps of its own, not the steps
        w.S.Open(picture);
        // a full ring of steps that each hold pixels of their own, as effects leave them
        for (int i = 0; i <= ImageState::UndoSlots; ++i) {
            w.S.PushImageUndo();
            w.P.SetPixel(0, 0, Colour(i));
        }
        w.P.SetPixel(0, 0, PixelRows::ColourOf(picture.pixel(0, 0)));
        const uchar* dropped = w.S.UndoPictures[ImageState::UndoSlots - 1].constBits();

        w.S.PushImageUndo();
        c.run(w.P);
        EXPECT_EQ(w.P.Picture.constBits(), dropped);
        EXPECT_EQ(w.P.Picture, alone.Picture);
        EXPECT_EQ(w.S.UndoPictures[0], picture);
        w.S.PushImageUndo();
        ASSERT_FALSE(w.P.Spare.isNull());
        w.P.SetPicture(QImage());  // the job ends: the lent memory goes with the pictures
        EXPECT_TRUE(w.P.Spare.isNull());
    }
}

TEST(ImageState, UndoRestoresSizeRewritesInfoAndKeepsTheSelection) {
    Window w;
    w.S.Open(FilledPicture(320, 200, Colour(1)));
    w.S.Select(5, 6, 10, 20);
    w.S.PushImageUndo();
    w.P.SetPicture(FilledPicture(50, 40, Colour(2)));  // an effect that changed the size
    w.infoText.clear();
    ASSERT_TRUE(w.S.PopImageUndo());
    EXPECT_EQ(w.P.Width(), 320);
    EXPECT_EQ(w.P.Height(), 200);
    EXPECT_EQ(w.P.Picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(w.infoText, QString::fromUtf8("图片信息\r\r宽: 320\r高: 200\r"));
    EXPECT_TRUE(w.P.Has(320, 200));
    EXPECT_EQ(w.P.Red(3, 3), 0);
    EXPECT_EQ(w.P.SelX1, 5);
    EXPECT_EQ(w.P.SelY2, 26);
}

TEST(ImageState, PushAfterUndoStartsFromThePictureShown) {
    // There is no redo: a push after an undo puts the shown picture newest and the older
    // steps follow it.
    Window w;
    w.S.Open(FilledPicture(2, 2, Colour(1)));
    w.S.PushImageUndo();                   // step holding 1
    w.P.Picture.fill(QColor(20, 0, 235));      // picture 2
    w.S.PushImageUndo();                   // step holding 2
    w.P.Picture.fill(Qt::black);
    ASSERT_TRUE(w.S.PopImageUndo());       // back to 2
    w.P.Picture.fill(QColor(50, 0, 205));      // picture 5
    w.S.PushImageUndo();
    EXPECT_EQ(w.S.UndoCount, 2);
    ASSERT_TRUE(w.S.PopImageUndo());
    EXPECT_EQ(w.P.GetPixel(0, 0), Colour(5));
    ASSERT_TRUE(w.S.PopImageUndo());
    EXPECT_EQ(w.P.GetPixel(0, 0), Colour(1));
    EXPECT_FALSE(w.S.PopImageUndo());
}

TEST(ImageState, ScrollBarsAppearOnlyForWhatDoesNotFit) {
    struct Case {
        int W, H, VW, VH, SW, SH;
        bool hShown, vShown;
        int hMax, hLarge, vMax, vLarge;
    };
    const Case cases[] = {
        {600, 100, 487, 400, 16, 16, true, false, -129, 60, 0, 0},
        {471, 100, 487, 400, 16, 16, false, false, 0, 0, 0, 0},
        {472, 100, 487, 400, 16, 16, true, false, -1, 47, 0, 0},  // 47.2 rounds down
        {100, 505, 487, 400, 16, 16, false, true, 0, 0, -121, 50},  // 50.5 to even
        {800, 615, 487, 400, 16, 16, true, true, -329, 80, -231, 62},  // 61.5 to even
    };
    for (const Case& c : cases) {
        ScrollBarLayout L = LayoutScrollBars(c.W, c.H, c.VW, c.VH, c.SW, c.SH);
        EXPECT_EQ(L.HorizontalShown, c.hShown) << c.W;
        EXPECT_EQ(L.VerticalShown, c.vShown) << c.H;
        EXPECT_EQ(L.HorizontalMax, c.hMax) << c.W;
        EXPECT_EQ(L.HorizontalLargeChange, c.hLarge) << c.W;
        EXPECT_EQ(L.VerticalMax, c.vMax) << c.H;
        EXPECT_EQ(L.VerticalLargeChange, c.vLarge) << c.H;
    }
}
