#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>

#include "controls/SharedRoutines.h"

using namespace SharedRoutines;

TEST(SharedRoutines, FilterKeyAsciiKeepsOnlyAllowedKeys) {
    struct Case { int16_t key; const char* allowed; bool backspace; int16_t expect; };
    const Case kCases[] = {
        {'5', "0123456789", true, '5'},  {8, "0123456789", true, 8},   {'a', "0123456789", true, 0},
        {8, "0123456789", false, 0},     {'a', "abc", false, 'a'},     {'A', "abc", false, 'A'},
        {'c', "ABC", false, 'c'},        {'-', "0123456789", true, 0}, {0, "0123456789", true, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.key << " in " << c.allowed);
        EXPECT_EQ(FilterKeyAscii(c.key, QString::fromLatin1(c.allowed), c.backspace), c.expect);
    }
}

TEST(SharedRoutines, StepNumberBoxStaysWithinItsBounds) {
    struct Case { const char* text; int16_t key; float max, min; const char* expect; };
    const Case kCases[] = {
        {"99", 38, 100, 0, "100"}, {"100", 38, 100, 0, "100"}, {"0", 40, 100, 0, "0"},
        {"5", 40, 100, 0, "4"},    {"1", 40, 99, 1, "1"},      {"2.5", 38, 100, 0, "3.5"},
        {"abc", 38, 100, 0, "1"},  {"7", 13, 100, 0, "7"},     {"-3", 40, 100, -5, "-4"},
    };
    QLineEdit box;
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.text << " key " << c.key);
        box.setText(QString::fromLatin1(c.text));
        StepNumberBox(c.key, &box, c.max, c.min);
        EXPECT_EQ(box.text(), QString::fromLatin1(c.expect));
    }
}

TEST(SharedRoutines, NumberBoxesAreMarkedWhileFocused) {
    QLineEdit box;
    OleColor color = 0;
    MarkBoxFocused(&box, color);
    EXPECT_EQ(color, 0xC0E0FFu);
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(0xFF, 0xE0, 0xC0));
    MarkBoxUnfocused(&box, 0, 6);
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(Qt::white));
}

namespace {
int CountPixels(const QImage& img, QRgb colour, int fromX = 0, int toX = -1) {
    if (toX < 0) toX = img.width();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = fromX; x < toX; ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}
}  // namespace

TEST(SharedRoutines, PercentBarAtNoneHalfAndFull) {
    EXPECT_EQ(PercentText(0), "%");
    EXPECT_EQ(PercentText(50), "50%");
    EXPECT_EQ(PercentText(99.5), "100%");
    EXPECT_EQ(PercentText(100), "100%");

    const QRgb white = qRgb(255, 255, 255);
    const QRgb blue = qRgb(0, 0, 0xC0);  // &HC00000
    QImage box(200, 20, QImage::Format_RGB32);

    DrawPercentBar(box, 0xFFFFFF, 0xC00000, 0);
    const int textPixels = CountPixels(box, blue);
    EXPECT_GT(textPixels, 0);                                    // the "%" is there
    EXPECT_EQ(CountPixels(box, white) + textPixels, 200 * 20);  // and no bar

    DrawPercentBar(box, 0xFFFFFF, 0xC00000, 100);
    EXPECT_GT(CountPixels(box, white), 0);  // white text on the bar
    EXPECT_EQ(CountPixels(box, blue) + CountPixels(box, white), 200 * 20);
    EXPECT_EQ(box.pixel(0, 0) & 0xFFFFFF, blue & 0xFFFFFF);
    EXPECT_EQ(box.pixel(199, 19) & 0xFFFFFF, blue & 0xFFFFFF);

    DrawPercentBar(box, 0xFFFFFF, 0xC00000, 50);
    for (int y : {0, 19}) {  // the text keeps to the middle rows: the bar covers the left half
        for (int x = 0; x < 200; ++x) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            EXPECT_EQ(box.pixel(x, y) & 0xFFFFFF, (x < 100 ? blue : white) & 0xFFFFFF);
        }
    }
    EXPECT_GT(CountPixels(box, white, 0, 100), 0);    // text white over the bar
    EXPECT_GT(CountPixels(box, blue, 100, 200), 0);   // text blue beside it

    // the image window's colours: the bar is not-xor of back and fore
    DrawPercentBar(box, 0xFBDBC4, 0xFF0000, 100);
    EXPECT_EQ(box.pixel(0, 0) & 0xFFFFFF, qRgb(0x3B, 0x24, 0xFB) & 0xFFFFFF);
}

TEST(SharedRoutines, RotatePointsTurnsCounterClockwiseOnTheScreen) {
    const QPoint c(50, 40);
    QPoint pts[] = {QPoint(60, 40), QPoint(50, 40), QPoint(50, 30)};
    RotatePoints(c, pts, 90);
    EXPECT_EQ(pts[0], QPoint(50, 30));
    EXPECT_EQ(pts[1], QPoint(50, 40));
    EXPECT_EQ(pts[2], QPoint(40, 40));
    QPoint back[] = {QPoint(60, 40)};
    RotatePoints(c, back, 180);
    EXPECT_EQ(back[0], QPoint(40, 40));
}

TEST(SharedRoutines, AngleArrowPointsTheWayOfTheAngle) {
    QImage box(64, 64, QImage::Format_RGB32);
    box.fill(Qt::gray);
    DrawAngleArrow(box, 0);
    // r = Int(64 / pi) = 20: the head reaches the right to x = 52, not the left beyond 12
    EXPECT_EQ(box.pixel(48, 32), qRgb(255, 255, 255));
    EXPECT_EQ(box.pixel(8, 32), QColor(Qt::gray).rgb());
    box.fill(Qt::gray);
    DrawAngleArrow(box, 90);
    EXPECT_EQ(box.pixel(32, 16), qRgb(255, 255, 255));
    EXPECT_EQ(box.pixel(32, 56), QColor(Qt::gray).rgb());
}

TEST(SharedRoutines, WindowPictureIsRenderedFromTheWidget) {
    QWidget w;
    w.resize(40, 30);
    w.setAutoFillBackground(true);
    QPalette pal = w.palette();
    pal.setColor(QPalette::Window, QColor(10, 200, 30));
    w.setPalette(pal);
    // never shown: a screen grab could not see it
    const QImage pic = CopyWindowToPicture(&w, true, 5, 5, 20, 10);
    ASSERT_EQ(pic.size(), QSize(20, 10));
    EXPECT_EQ(pic.pixel(0, 0), qRgb(10, 200, 30));
    EXPECT_EQ(pic.pixel(19, 9), qRgb(10, 200, 30));
    EXPECT_TRUE(CopyWindowToPicture(&w, true, 0, 0, 0, 10).isNull());
    EXPECT_TRUE(CopyWindowToPicture(nullptr, true, 0, 0, 10, 10).isNull());
}
