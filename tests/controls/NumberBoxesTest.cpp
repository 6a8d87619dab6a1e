#include <gtest/gtest.h>

#include <QLineEdit>

#include "controls/NumberBoxes.h"

using namespace NumberBoxes;

TEST(NumberBoxes, FilterKeyAsciiKeepsOnlyAllowedKeys) {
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

TEST(NumberBoxes, StepNumberBoxStaysWithinItsBounds) {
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

TEST(NumberBoxes, NumberBoxesAreMarkedWhileFocused) {
    QLineEdit box;
    OleColor color = 0;
    MarkBoxFocused(&box, color);
    EXPECT_EQ(color, 0xC0E0FFu);
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(0xFF, 0xE0, 0xC0));
    MarkBoxUnfocused(&box, 0, 6);
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(Qt::white));
}
