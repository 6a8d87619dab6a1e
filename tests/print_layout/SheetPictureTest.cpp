#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "print/layout/SheetPicture.h"

using namespace SheetPicture;
using SheetOptions::SheetOption;

namespace {

const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Black = qRgb(0, 0, 0);

// A 60 × 60 pixel page with 2 × 2 cards of 10 × 6 pixels at (20, 20), (40, 20), (20, 40),
// (40, 40); the card is red on its left half and blue on its right.
SheetPictureInput SmallSheet() {
    SheetPictureInput in;
    in.SheetRows = 2;
    in.SheetColumns = 2;
    in.PageWidth = 900;
    in.PageHeight = 900;
    for (const float top : {300.0f, 600.0f})
        for (const float left : {300.0f, 600.0f}) in.Cards.push_back({left, top, 150, 90, true});
    in.WholeCardCapture = QImage(10, 6, QImage::Format_RGB32);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x) in.WholeCardCapture.setPixel(x, y, x < 5 ? Red : Blue);
    return in;
}

QRgb BackgroundRgb() { return Ole::ToQColor(Background).rgb(); }

int CountInColumn(const QImage& img, int x, int y1, int y2, QRgb colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y) n += img.pixel(x, y) == colour;
    return n;
}

int CountInRow(const QImage& img, int y, int x1, int x2, QRgb colour) {
    int n = 0;
    for (int x = x1; x <= x2; ++x) n += img.pixel(x, y) == colour;
    return n;
}

int CountAll(const QImage& img, QRgb colour) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) n += CountInRow(img, y, 0, img.width() - 1, colour);
    return n;
}

}  // namespace

TEST(SheetPicture, CardsAtTheirPlacesAtOwnSize) {
    const QImage img = RenderSheetPicture(SmallSheet());
    ASSERT_EQ(img.size(), QSize(60, 60));
    struct Corner { int x, y; QRgb colour; };
    const Corner corners[] = {
        {20, 20, Red}, {29, 25, Blue}, {40, 20, Red}, {49, 25, Blue}, {20, 40, Red}, {49, 45, Blue},
        {30, 20, BackgroundRgb()}, {20, 26, BackgroundRgb()}, {19, 20, BackgroundRgb()}, {2, 58, BackgroundRgb()},
    };
    for (const Corner& c : corners) EXPECT_EQ(img.pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
    EXPECT_EQ(CountAll(img, Black), 0);  // no guide ticked, no guide drawn
}

TEST(SheetPicture, MirrorFlipsEveryCard) {
    SheetPictureInput in = SmallSheet();
    in.Options[SheetOption::MirrorPrint] = true;
    const QImage img = RenderSheetPicture(in);
    for (const QPoint& p : {QPoint(20, 20), QPoint(40, 40)}) {
        EXPECT_EQ(img.pixel(p), Blue);
        EXPECT_EQ(img.pixel(p + QPoint(9, 5)), Red);
    }
}

TEST(SheetPicture, CornerMarksAreOnePixelSolidStrokesOutsideTheCard) {
    SheetPictureInput in = SmallSheet();
    in.Options[SheetOption::CornerMarks] = true;
    const QImage img = RenderSheetPicture(in);
    // card 0: the top stroke stands 28.35 twips (about 2 px) above its top edge, 1 px thick
    EXPECT_EQ(CountInColumn(img, 24, 15, 19, Black), 1);
    EXPECT_EQ(CountInRow(img, 18, 20, 28, Black), 9);  // solid along its length
    EXPECT_EQ(CountInRow(img, 24, 15, 19, Black), 1);  // the left stroke beside the card
    EXPECT_EQ(img.pixel(25, 22), Blue);                  // the card itself is untouched
    // card 3 has its marks too
    EXPECT_EQ(CountInColumn(img, 44, 35, 39, Black), 1);
}

TEST(SheetPicture, DividingLinesAreDashedInTheGaps) {
    SheetPictureInput in = SmallSheet();
    in.Options[SheetOption::DividingLines] = true;
    const QImage img = RenderSheetPicture(in);
    // the column gap runs from 450 to 600 twips: line at 523 twips (34.9 px), from card 1's top
    // to the bottom of card 3
    const int column = CountInColumn(img, 34, 20, 46, Black) > 0 ? 34 : 35;
    const int dots = CountInColumn(img, column, 20, 46, Black);
    EXPECT_GT(dots, 8);
    EXPECT_LT(dots, 27);  // dash-dot-dot leaves holes
    EXPECT_EQ(CountInColumn(img, column, 0, 18, Black), 0);
    // the row gap from 390 to 600 twips: line at 493 twips (32.9 px), across the block
    const int row = CountInRow(img, 32, 20, 49, Black) > 0 ? 32 : 33;
    EXPECT_GT(CountInRow(img, row, 20, 49, Black), 8);
    EXPECT_EQ(CountInRow(img, row, 0, 18, Black), 0);
}

TEST(SheetPicture, BaseMarksAreTicksOutsideTheBlock) {
    SheetPictureInput in = SmallSheet();
    in.Options[SheetOption::BaseMarks] = true;
    const QImage img = RenderSheetPicture(in);
    // on the extension of card 0's top edge, from 113.4 to 226.8 twips left of it (about 5..12 px)
    EXPECT_GE(CountInRow(img, 20, 5, 12, Black), 6);
    EXPECT_EQ(CountInRow(img, 20, 13, 19, Black), 0);
    // above card 0's left edge
    EXPECT_GE(CountInColumn(img, 20, 5, 12, Black), 6);
}

TEST(SheetPicture, SingleCardDrawsCardZeroAlone) {
    SheetPictureInput in = SmallSheet();
    in.Options[SheetOption::SingleCard] = true;
    in.Options[SheetOption::CornerMarks] = true;
    const QImage img = RenderSheetPicture(in);
    EXPECT_EQ(img.pixel(20, 20), Red);
    for (const QPoint& p : {QPoint(40, 20), QPoint(20, 40), QPoint(40, 40)}) EXPECT_EQ(img.pixel(p), BackgroundRgb());
    EXPECT_EQ(CountInColumn(img, 24, 15, 19, Black), 1);
    EXPECT_EQ(CountInColumn(img, 44, 15, 19, Black), 0);
}

TEST(SheetPicture, HiddenCardLeavesItsPlaceEmptyWithoutMarks) {
    SheetPictureInput in = SmallSheet();
    in.Cards[1].Visible = false;
    in.Options[SheetOption::CornerMarks] = true;
    const QImage img = RenderSheetPicture(in);
    EXPECT_EQ(img.pixel(40, 20), BackgroundRgb());
    EXPECT_EQ(CountInColumn(img, 44, 15, 19, Black), 0);
    EXPECT_EQ(img.pixel(40, 40), Red);
}

TEST(SheetPicture, OneCardSheetGetsNoDividingLinesOrBaseMarks) {
    SheetPictureInput in = SmallSheet();
    in.SheetRows = 1;
    in.SheetColumns = 1;
    in.Cards.resize(1);
    in.Options[SheetOption::DividingLines] = true;
    in.Options[SheetOption::BaseMarks] = true;
    const QImage img = RenderSheetPicture(in);
    EXPECT_EQ(CountAll(img, Black), 0);
    EXPECT_EQ(img.pixel(20, 20), Red);
}

TEST(SheetPicture, SaveWritesABitmapAndReportsFailure) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage img = RenderSheetPicture(SmallSheet());
    const QString path = dir.filePath("sheet.bmp");
    QString error;
    ASSERT_TRUE(SaveSheetPicture(img, path, &error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), QByteArray("BM"));
    f.close();
    EXPECT_EQ(QImage(path).pixel(20, 20), Red);

    EXPECT_FALSE(SaveSheetPicture(img, dir.filePath("missing/sheet.bmp"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(SaveSheetPicture(QImage(), path, &error));
    EXPECT_EQ(QImage(path).pixel(20, 20), Red);  // the earlier file survives a refused save
}
