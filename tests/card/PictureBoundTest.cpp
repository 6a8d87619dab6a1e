#include <gtest/gtest.h>

#include "CardFixture.h"
#include "support/FakeDesktop.h"

namespace {

QImage Photo(int w, int h) {
    QImage p(w, h, QImage::Format_RGB32);
    p.fill(QColor(20, 120, 220));
    return p;
}

}  // namespace

TEST(PictureBound, APictureElementKeepsAtMostWhatA600DpiPrintOfTheWholeCardUses) {
    struct Case { QSize picture; QSize kept; };
    const Case kCases[] = {
        {{5000, 4000}, {1595, 1276}},  // a photo: its height meets the card's
        {{6364, 6364}, {1276, 1276}},  // the same photo once turned by 45 degrees
        {{4252, 1276}, {2126, 638}},   // a wide one: its width meets the card's
        {{30000, 3}, {2126, 1}},       // however thin, a pixel a side stays
        {{2126, 1276}, {2126, 1276}},  // at the bound: as it is
        {{120, 80}, {120, 80}},
    };
    for (const bool zoomed : {false, true}) {
        CardBench b;
        // A 90 x 54 mm card; zooming scales the card, not what its print uses.
        b.S.Zoomed = zoomed;
        b.S.ZoomFactor = zoomed ? 1.5f : 1.0f;
        b.card.Width = 5103.0f * b.S.ZoomFactor;
        b.card.Height = 3061.8f * b.S.ZoomFactor;
        EXPECT_EQ(b.card.PicturePixelBound(), QSize(2126, 1276));
        for (const Case& c : kCases) {
            SCOPED_TRACE(testing::Message() << c.picture.width() << " x " << c.picture.height() << (zoomed ? " zoomed" : ""));
            const QImage photo = Photo(c.picture.width(), c.picture.height());
            const QImage kept = b.card.WithinPictureBound(photo);
            EXPECT_EQ(kept.size(), c.kept);
            EXPECT_EQ(kept.pixelColor(kept.width() / 2, 0), QColor(20, 120, 220));
            if (c.kept == c.picture) {
                EXPECT_EQ(kept.cacheKey(), photo.cacheKey()) << "no copy of a picture within it";
            }
        }
    }
    CardBench large;
    large.card.Width = 9000;  // a card of 158.7 x 63.5 mm prints more pixels
    large.card.Height = 3600;
    EXPECT_EQ(large.card.PicturePixelBound(), QSize(3750, 1500));
    EXPECT_TRUE(large.card.WithinPictureBound(QImage()).isNull());
}

TEST(PictureBound, SpacePastesALargePictureIntoPicturesScaledDownAndAsBackgroundWhole) {
    CardBench b;
    FakeDesktop desktop;
    std::vector<QImage> logoPictures, backgrounds;
    b.hooks.LogoPictureReplaced = [&](const QImage& i) { logoPictures.push_back(i); };
    b.hooks.ApplyBackgroundPicture = [&](const QImage& i) { backgrounds.push_back(i); };
    Element* logo = b.Make(ElementKind::Picture, 0, 0, 900, 900);
    b.SelectSingle(logo);
    desktop.clipboardImage = Photo(5000, 4000);
    b.card.picSection_KeyDown(32, 0);
    EXPECT_EQ(logo->Picture.size(), QSize(1595, 1276));
    ASSERT_EQ(logoPictures.size(), 1u);
    EXPECT_EQ(logoPictures[0].cacheKey(), logo->Picture.cacheKey()) << "the logo panel previews what the element holds";

    // With nothing selected the picture becomes the background, which is kept at the card's size anyway.
    b.S.SingleSelected = false;
    desktop.clipboardImage = Photo(5000, 4000);
    b.card.picSection_KeyDown(32, 0);
    ASSERT_EQ(backgrounds.size(), 1u);
    EXPECT_EQ(backgrounds[0].size(), QSize(5000, 4000));
}
