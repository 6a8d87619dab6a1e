#include <gtest/gtest.h>

#include <QImage>

#include "styling/LogoEffects.h"

TEST(LogoEffects, FadeTable) {
    struct Case { int steps; int from; int to; };
    const Case kCases[] = {
        {75, 0, 85}, {75, 255, 255}, {100, 0, 64}, {25, 0, 255}, {10, 100, 255}, {150, 0, 0}, {1, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.steps);
        QImage p(3, 2, QImage::Format_RGB32);
        p.fill(QColor(c.from, c.from, c.from));
        const QImage f = LogoEffects::Fade(p, c.steps);
        EXPECT_EQ(f.size(), p.size());  // the picture's own resolution
        EXPECT_EQ(f.pixelColor(2, 1), QColor(c.to, c.to, c.to));
    }
}

TEST(LogoEffects, TurnsDoNotAddUpAndCornersAreWhite) {
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(QColor(0, 0, 200));
    const QImage sixty = LogoEffects::Rotate(logo, 60);
    LogoEffects::Rotate(logo, 30);
    EXPECT_EQ(LogoEffects::Rotate(logo, 60), sixty);  // from the unturned picture each time
    EXPECT_GT(sixty.width(), 100);
    EXPECT_EQ(sixty.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(sixty.pixelColor(sixty.width() - 1, sixty.height() - 1), QColor(255, 255, 255));
    EXPECT_EQ(sixty.pixelColor(sixty.width() / 2, sixty.height() / 2), QColor(0, 0, 200));
    EXPECT_EQ(LogoEffects::Rotate(logo, 0), logo);
}
