// A photo as the card's background keeps the pixels a 600-dpi print of the card can use, as a
// picture element does, and prints from them; the screen shows it stretched.
#include "CardFixture.h"
#include "card/CardPainter.h"
#include "support/FineBars.h"

namespace {
constexpr double kSixHundredDpi = 600.0 / 96;
}  // namespace

class BackgroundPicture : public CardFixture {};

TEST_F(BackgroundPicture, APhotoKeepsItsPixelsUpToWhatASixHundredDpiPrintUses) {
    struct Case { QSize photo; bool zoomed; QSize kept; };
    const Case kCases[] = {
        {{2126, 1276}, false, {2126, 1276}},  // just what 90 x 54 mm at 600 dpi uses
        {{4252, 2552}, false, {2126, 1276}},  // finer than any print: scaled down, proportions kept
        {{4252, 2552}, true, {2126, 1276}},   // a zoomed card bounds it by its size at zoom 1
        {{100, 60}, false, {100, 60}},        // coarser than the screen: its own pixels
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.photo.width() << (c.zoomed ? " zoomed" : ""));
        CardBench b;
        if (c.zoomed) b.card.ZoomIn_Click();
        b.card.SetBackground(FineBars(c.photo, 3), BackgroundFit::Stretch);
        EXPECT_EQ(b.card.OriginalPicture.size(), c.kept);
        EXPECT_EQ(b.card.StoredBackground().size(), c.kept);
        // shown stretched over the card as displayed
        EXPECT_EQ(b.card.Picture.size(), Units::PixelSizeOf(b.card.Width, b.card.Height));
        EXPECT_FALSE(b.S.DocumentSaved);
    }
}

// Printed at 600 dpi, bars of a photo background keep the contrast the same photo has as a
// picture element over the card; kept at the screen's 96 dpi they were a flat grey.
TEST_F(BackgroundPicture, FineBarsPrintAsSharpAsTheSamePhotoAsAPictureElement) {
    const QImage photo = FineBars(card.PicturePixelBound(), 3);
    card.SetBackground(photo, BackgroundFit::Stretch);
    const QImage asBackground = CardPainter::Render(card, kSixHundredDpi);
    card.ClearBackground();
    Element* e = Make(ElementKind::Picture, 0, 0, card.Width, card.Height);
    e->Stretch = true;
    e->Picture = photo;
    const QImage asPicture = CardPainter::Render(card, kSixHundredDpi);
    ASSERT_EQ(asBackground.size(), asPicture.size());
    for (const int y : {100, 640, 1200}) {
        SCOPED_TRACE(y);
        const double picture = BarContrast(asPicture, y, 60, 2060, 6);
        const double background = BarContrast(asBackground, y, 60, 2060, 6);
        EXPECT_GT(picture, 0.8);
        EXPECT_GT(background, 0.8 * picture);
    }
}
