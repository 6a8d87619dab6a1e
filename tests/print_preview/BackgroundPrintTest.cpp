// A photo background prints from its own pixels: on the PDF queue of the private CUPS server, read
// back at 600 dpi, its fine bars are as sharp as those of the same photo placed as a picture.
#include <QCheckBox>
#include <QRadioButton>

#include "CupsReadBack.h"
#include "support/FineBars.h"

namespace {

// Bars a twentieth of a millimetre wide, kept at the pixels a 600-dpi print of the card uses, as
// the card's background (a 300-dpi printer shows them too), and the
// same photo as a picture element the card's size whose top half shows in the card's lower half:
// the same rows of the photo at the same scale.
class PhotoBackgroundOnPaper : public CupsReadBack {
protected:
    void PrepareCard() override {
        const QImage photo = FineBars(card.PicturePixelBound(), 6);
        card.SetBackground(photo, BackgroundFit::Stretch, BackgroundChange::Load);
        Element& e = LoadShown(ElementKind::Picture);
        e.Left = 0, e.Top = card.Height / 2, e.Width = card.Width, e.Height = card.Height;
        e.Stretch = true;
        e.Picture = photo;
    }
};

}  // namespace

TEST_F(PhotoBackgroundOnPaper, FineBarsPrintAsSharpAsTheSamePhotoAsAPicture) {
    REQUIRE_CUPS_QUEUE();
    PrintPreviewWindow& f = Open();
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode == 0 ? "text mode" : "picture mode");
        f.ModeOption(mode)->setChecked(true);
        const QImage page = ReadBack(PrintOne(f));
        ASSERT_FALSE(page.isNull());
        const QPointF origin = f.Session().Printer.PrintableArea.topLeft();
        for (size_t k : {size_t(0), size_t(9)}) {
            SCOPED_TRACE(testing::Message() << "card " << k);
            const CutGuides::CardImage& c = f.Page()->Cards[k];
            const int x0 = int(Px(origin.x() + c.Left + 300)), x1 = int(Px(origin.x() + c.Left + c.Width - 300));
            for (const double row : {0.1, 0.25, 0.4}) {
                const double background = BarContrast(page, int(Px(origin.y() + c.Top + row * c.Height)), x0, x1, 12);
                const double picture = BarContrast(page, int(Px(origin.y() + c.Top + (row + 0.5) * c.Height)), x0, x1, 12);
                EXPECT_GT(picture, 0.8) << row;
                EXPECT_GT(background, 0.85 * picture) << row;
            }
        }
    }
}
