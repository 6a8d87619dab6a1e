#include "CardFixture.h"
#include "card/widgets/Rulers.h"

class Zoom : public CardFixture {
protected:
    std::vector<float> rulers;
    std::vector<std::pair<bool, bool>> states;
    void SetUp() override {
        S.AtOriginalSize = false;  // as the designer starts
        hooks.DrawRulers = [this](float z) { rulers.push_back(z); };
        hooks.SetZoomCommandStates = [this](bool in, bool original) { states.emplace_back(in, original); };
    }
};

TEST_F(Zoom, RoundTripTable) {
    Element* label = Make(ElementKind::TextLabel, 1234.5f, 600, 90, 75);
    label->Caption = QStringLiteral("名片");
    label->FontSize = 9;
    Element* field = Make(ElementKind::SymbolField, 100, 200, 135, 165);
    field->Caption = QStringLiteral("★");
    Element* line = Make(ElementKind::Line, 1000, 1000, 1300, 1400);
    Element* block = Make(ElementKind::ColorBlock, 10, 20, 75, 75);
    Element* picture = Make(ElementKind::Picture, 500, 501, 135, 136);
    Element* shape = Make(ElementKind::Shape, 3, 4, 600.5f, 300);
    shape->Visible = false;  // cut to the clipboard: scaled as well
    SelectSingle(block);
    S.DefaultFontSize = 12;

    struct Expect {
        float cardW, cardH, labelLeft, labelTop, labelFont, lineX2, blockW, pictureTop, shapeW, grip;
        int defaultFont;
        bool zoomed;
    };
    const Expect zoomedIn{7654.5f, 4592.7f, 1851.75f, 900, 13.5f, 1950, 112.5f, 751.5f, 900.75f, 112.5f, 14, true};
    const Expect back{5103, 3061.8f, 1234.5f, 600, 9, 1300, 75, 501, 600.5f, 75, 9, false};

    auto check = [&](const Expect& e) {
        EXPECT_FLOAT_EQ(card.Width, e.cardW);
        EXPECT_FLOAT_EQ(card.Height, e.cardH);
        EXPECT_FLOAT_EQ(label->Left, e.labelLeft);
        EXPECT_FLOAT_EQ(label->Top, e.labelTop);
        EXPECT_FLOAT_EQ(label->FontSize, e.labelFont);
        EXPECT_FLOAT_EQ(line->X2, e.lineX2);
        EXPECT_FLOAT_EQ(block->Width, e.blockW);
        EXPECT_FLOAT_EQ(picture->Top, e.pictureTop);
        EXPECT_FLOAT_EQ(shape->Width, e.shapeW);
        for (const OverlayBox& g : card.Grip) EXPECT_FLOAT_EQ(g.Width, e.grip);
        EXPECT_EQ(S.DefaultFontSize, e.defaultFont);
        EXPECT_EQ(S.Zoomed, e.zoomed);
        EXPECT_EQ(S.AtOriginalSize, !e.zoomed);
        EXPECT_FLOAT_EQ(S.ZoomFactor, 1.5f);
        EXPECT_TRUE(label->AutoSize);
        EXPECT_TRUE(field->AutoSize);
        EXPECT_FALSE(S.SingleSelected);
    };
    card.RunCardCommand("ZoomIn");
    check(zoomedIn);
    EXPECT_FLOAT_EQ(field->Left, 150);
    EXPECT_FLOAT_EQ(field->FontSize, 13.5f);
    EXPECT_EQ(rulers, std::vector<float>{1.5f});
    card.ZoomIn_Click();  // a second zoom in changes nothing
    check(zoomedIn);
    card.RunCardCommand("ZoomOriginal");
    check(back);
    card.ActualSize_Click();  // nor does a second return
    check(back);
    EXPECT_EQ(rulers, (std::vector<float>{1.5f, 1.0f}));
    EXPECT_EQ(states, (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}}));
    EXPECT_TRUE(steps.empty());   // zooming is no change of the card
    EXPECT_TRUE(S.DocumentSaved);
    EXPECT_EQ(card.Label.Template().FontSize, 9);  // templates are not scaled
}

TEST_F(Zoom, TheBackgroundSurvivesAnyNumberOfRoundTrips) {
    QImage bg(340, 204, QImage::Format_RGB32);
    for (int y = 0; y < bg.height(); ++y)
        for (int x = 0; x < bg.width(); ++x) bg.setPixel(x, y, qRgb(x % 256, (x * y) % 256, (7 * y) % 256));
    card.Picture = bg;
    card.OriginalPicture = bg;
    for (int i = 0; i < 10; ++i) {
        card.ZoomIn_Click();
        EXPECT_EQ(card.Picture.size(), QSize(510, 306));
        card.ActualSize_Click();
    }
    EXPECT_EQ(card.Picture, bg);
}

TEST_F(Zoom, ABackgroundWithoutItsOriginalIsKeptAsTheOriginal) {
    QImage bg(340, 204, QImage::Format_RGB32);
    bg.fill(Qt::green);
    card.Picture = bg;
    card.ZoomIn_Click();
    card.ActualSize_Click();
    card.ZoomIn_Click();
    card.ActualSize_Click();
    EXPECT_EQ(card.Picture, bg);
    EXPECT_EQ(card.OriginalPicture, bg);
}

TEST(RulerScale, TicksAtZoomOne) {
    const auto ticks = RulerTicks(40, 1.0f, 9);
    ASSERT_GE(ticks.size(), 21u);
    EXPECT_TRUE(ticks[0].centimetre);
    EXPECT_EQ(ticks[0].number, 0);
    EXPECT_DOUBLE_EQ(ticks[0].position, 9);
    EXPECT_DOUBLE_EQ(ticks[0].length, 4);
    for (int k : {1, 2, 3, 4, 6}) {
        EXPECT_FALSE(ticks[size_t(k)].centimetre);
        EXPECT_DOUBLE_EQ(ticks[size_t(k)].length, 1) << k;
    }
    EXPECT_DOUBLE_EQ(ticks[5].position, 14);
    EXPECT_DOUBLE_EQ(ticks[5].length, 2);
    EXPECT_TRUE(ticks[10].centimetre);
    EXPECT_EQ(ticks[10].number, 1);
    EXPECT_DOUBLE_EQ(ticks[10].position, 19);
    EXPECT_EQ(ticks[20].number, 2);
    EXPECT_EQ(ticks.size(), 41u);  // 0 .. 40 inclusive
}

TEST(RulerScale, TicksAtZoomOneAndAHalf) {
    const auto ticks = RulerTicks(100, 1.5f, 9);
    for (size_t k = 0; k < ticks.size(); ++k) {
        EXPECT_EQ(ticks[k].centimetre, k % 10 == 0) << k;
        const double expected = k % 10 == 0 ? 4 : (k % 5 == 0 ? 3 : 1.5);
        EXPECT_DOUBLE_EQ(ticks[k].length, expected) << k;
    }
    EXPECT_DOUBLE_EQ(ticks[10].position, 24);
    EXPECT_EQ(ticks[20].number, 2);
    EXPECT_DOUBLE_EQ(ticks[20].position, 39);
    EXPECT_DOUBLE_EQ(ticks[5].position, 16.5);
    EXPECT_DOUBLE_EQ(ticks[15].position, 31.5);
}

TEST_F(Zoom, PointerMarkersStandOneMillimetreBeforeTheirTick) {
    std::vector<std::pair<double, double>> placed;
    hooks.RulerMarkersChanged = [&] { placed.emplace_back(card.Marks.PointerLeftMm, card.Marks.PointerTopMm); };
    Element* label = Make(ElementKind::TextLabel, 567, 0, 100, 100);
    S.Gesture.HoverX = 0;
    S.Gesture.HoverY = 56.7f;
    card.ydyd(label->Ref());
    label->Left = 1134;
    S.Gesture.HoverX = 567;
    card.ydyd(label->Ref());
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_NEAR(placed[0].first, 18, 1e-9);
    EXPECT_NEAR(placed[0].second, 5, 1e-6);
    EXPECT_NEAR(placed[1].first, 38, 1e-9);
    const ElementRef gone = label->Ref();
    card.Unload(gone);
    card.ydyd(gone);  // gone: nothing
    EXPECT_EQ(placed.size(), 2u);
}

TEST(RulerWidgetTest, KeepsItsScaleAndMarkers) {
    RulerWidget ruler(Qt::Horizontal);
    ruler.resize(600, 19);
    ruler.DrawRulers(1.5f);
    ruler.SetPointerMarker(18);
    EXPECT_FLOAT_EQ(ruler.Scale(), 1.5f);
    EXPECT_DOUBLE_EQ(ruler.PointerMarkerMm(), 18);
    EXPECT_NEAR(ruler.LengthMm(), 600 * 15 / 56.7, 1e-3);
    const QImage shot = ruler.grab().toImage();  // paints without fault
    EXPECT_FALSE(shot.isNull());
}

TEST_F(Zoom, BackgroundPictureStretchedOrTiledAndKeptAtZoomOne) {
    QImage tile(20, 10, QImage::Format_RGB32);
    tile.fill(QColor(200, 10, 10));
    tile.setPixelColor(0, 0, QColor(0, 0, 255));
    card.SetBackground(tile, BackgroundFit::Tile);
    EXPECT_EQ(card.Picture.size(), QSize(340, 204));
    EXPECT_EQ(card.Picture.pixelColor(0, 0), QColor(0, 0, 255));
    // Tiles are the picture's size in hundredths of a millimetre laid out as twips (529 x 265),
    // ten twips apart less than that: the next ones start at 34.6 and 17 pixels.
    EXPECT_EQ(card.Picture.pixelColor(35, 17), QColor(0, 0, 255));
    EXPECT_EQ(card.Picture.pixelColor(37, 17), QColor(200, 10, 10));
    EXPECT_FALSE(S.DocumentSaved);
    card.ZoomIn_Click();
    card.SetBackground(tile, BackgroundFit::Stretch);
    EXPECT_EQ(card.OriginalPicture.size(), QSize(20, 10));    // its own pixels
    EXPECT_EQ(card.Picture.size(), QSize(510, 306));          // shown zoomed
    card.SetBackground(QImage(), BackgroundFit::Stretch);               // nothing to set: nothing changes
    EXPECT_EQ(card.Picture.size(), QSize(510, 306));
}
