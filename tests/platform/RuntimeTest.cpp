#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/AppFolder.h"
#include "platform/Cp936.h"
#include "platform/OleColor.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"
#include "support/TestEnv.h"

using namespace Runtime;

TEST(Runtime, RoundingAndNumberTextRules) {
    struct Case { double v; double even; double floor; double fix; const char* fixed2; };
    const Case kCases[] = {
        {2.5, 2, 2, 2, "2.50"},      {3.5, 4, 3, 3, "3.50"},     {-2.5, -2, -3, -2, "-2.50"},
        {0.125, 0, 0, 0, "0.13"},    {2.345, 2, 2, 2, "2.35"},  {-1.005, -1, -2, -1, "-1.01"},
        {11.65, 12, 11, 11, "11.65"}, {-0.4, -0, -1, -0, "-0.40"}, {1e6 + 0.5, 1e6, 1e6, 1e6, "1000000.50"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(RoundHalfEven(c.v), c.even);
        EXPECT_EQ(Int(c.v), c.floor);
        EXPECT_EQ(Fix(c.v), c.fix);
        EXPECT_EQ(FormatFixed(c.v, 2), QString::fromLatin1(c.fixed2));
    }
    EXPECT_EQ(FormatFixed(0.5, 0), "1");
    EXPECT_EQ(FormatFixed(-0.001, 2), "0.00");
}

TEST(Runtime, IntegerConversionsFailOutsideTheirWidth) {
    EXPECT_EQ(CInt(32767.4).value(), 32767);
    EXPECT_EQ(CInt(-32768.5).value(), -32768);  // the half goes to the even neighbour
    EXPECT_FALSE(CInt(32767.5).has_value());
    EXPECT_FALSE(CInt(1e9).has_value());
    EXPECT_EQ(CLng(2147483647.0).value(), 2147483647);
    EXPECT_FALSE(CLng(2147483648.0).has_value());
    EXPECT_FALSE(CInt(std::numeric_limits<double>::quiet_NaN()).has_value());
}

// The inline rounding must agree with the library's nearest-even rounding everywhere,
// halves, tiny and huge values, zeros and non-numbers included.
TEST(Runtime, HalfEvenRoundingAgreesWithTheLibraryEverywhere) {
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 0.49999999999999994,
                                  4503599627370495.5, 4503599627370497.0, -4503599627370495.5,
                                  2251799813685248.5, 9007199254740993.0, 1e300, -1e300,
                                  std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::denorm_min(), 32767.5, -32768.5};
    uint32_t s = 12345;
    for (int i = 0; i < 20000; ++i) {
        s = s * 1664525u + 1013904223u;
        values.push_back((double(s) - 2147483648.0) / double(1u << (s % 24)));
        values.push_back(double(int(s % 70000) - 35000) / 2.0);  // halves
    }
    for (double v : values) {
        const double want = std::nearbyint(v);
        const double got = RoundHalfEven(v);
        EXPECT_EQ(std::signbit(got), std::signbit(want)) << v;
        EXPECT_EQ(got, want) << v;
    }
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Runtime, ValReadsTheLeadingNumber) {
    struct Case { const char* text; double v; };
    const Case kCases[] = {
        {"12a3", 12},  {"  3.25 mm", 3.25}, {"x", 0},       {"", 0},       {"-7", -7},
        {"1 2 3", 123}, {"&H10", 16},      {"&HFFFF", -1}, {"&O17", 15},  {"1e3", 1000},
        {"2.5.1", 2.5}, {"+.5", 0.5},      {"1e", 1},      {"9e999", 0},
    };
    for (const Case& c : kCases) EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.v) << c.text;
}

TEST(Runtime, NumberTextIsShortest) {
    EXPECT_EQ(NumberText(11.65f), "11.65");
    EXPECT_EQ(NumberText(3061.8f), "3061.8");
    EXPECT_EQ(NumberText(5103.0f), "5103");
    EXPECT_EQ(NumberText(-2.0), "-2");
    EXPECT_EQ(NumberText(0.0), "0");
}

TEST(Runtime, RandomSequenceIsRepeatableFromASeed) {
    Rnd::Seed(1234);
    const float a = Rnd::Next(), b = Rnd::Next();
    Rnd::Seed(1234);
    EXPECT_EQ(Rnd::Next(), a);
    EXPECT_EQ(Rnd::Next(), b);
    for (int i = 0; i < 1000; ++i) {
        const int v = Rnd::Between(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 7);
    }
}

TEST(Runtime, RandomJumpLandsWhereSingleStepsDo) {
    for (const uint64_t n : {0ull, 1ull, 2ull, 7ull, 1200ull, 3600ull, 100001ull}) {
        Rnd::Seed(777);
        const uint32_t start = Rnd::State();
        for (uint64_t i = 0; i < n; ++i) Rnd::Next();
        EXPECT_EQ(Rnd::Apply(Rnd::JumpOf(n), start), Rnd::State()) << n;
    }
}

TEST(Cp936, ByteLengthsOfMixedText) {
    struct Case { const char* text; int bytes; };
    const Case kCases[] = {
        {"", 0}, {"abc", 3}, {"张三", 4}, {"总经理 Manager", 14}, {"（）", 4}, {"😀", 1}, {"€", 1},
    };
    for (const Case& c : kCases) EXPECT_EQ(Cp936::ByteLength(QString::fromUtf8(c.text)), c.bytes) << c.text;
    const QString mixed = QString::fromUtf8("北京市 Room 101");
    EXPECT_EQ(Cp936::Decode(Cp936::Encode(mixed)), mixed);
    EXPECT_EQ(Cp936::Encode(QString::fromUtf8("张")), QByteArray("\xD5\xC5"));
    EXPECT_EQ(Cp936::Encode(QString::fromUtf8("a😀b")), QByteArray("a?b"));
}

TEST(Settings, RoundTripAndDefaults) {
    TestEnv env;
    EXPECT_EQ(Settings::GetSetting("tormel", "Options", "colorNO", "1"), "1");
    Settings::SaveSetting("tormel", "Options", "colorNO", "3");
    EXPECT_EQ(Settings::GetSetting("tormel", "Options", "colorNO", "1"), "3");
    Settings::SaveSetting("tormel", "DAVAFile", "0File", QString::fromUtf8("/home/张/名片.jvk"));
    EXPECT_EQ(Settings::GetSetting("tormel", "DAVAFile", "0File"), QString::fromUtf8("/home/张/名片.jvk"));
    // A printer name with separators is one section, not a path of groups.
    Settings::SaveSetting("tormel", "HP/LaserJet", "left", "12");
    EXPECT_EQ(Settings::GetSetting("tormel", "HP/LaserJet", "left", "0"), "12");
    Settings::DeleteSetting("tormel", "Options", "colorNO");
    EXPECT_EQ(Settings::GetSetting("tormel", "Options", "colorNO", "1"), "1");
    EXPECT_EQ(Settings::BoolText(true), "-1");
}

TEST(Settings, NumbersOutsideTheirRangeKeepTheDefault) {
    TestEnv env;
    struct Case { const char* stored; int32_t expect; };
    const Case kCases[] = {
        {nullptr, 7}, {"12", 12}, {" 12abc", 12}, {"x", 0}, {"-100", -100}, {"&HFF", 255},
        {"301", 7}, {"-101", 7}, {"1e300", 7}, {"-1e300", 7}, {"2.5", 7},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        if (c.stored) Settings::SaveSetting("tormel", "Options", "n", c.stored);
        else Settings::DeleteSetting("tormel", "Options", "n");
        EXPECT_EQ(Settings::GetNumber("tormel", "Options", "n", 7, -100, 300), c.expect);
    }
    // Where a fraction is allowed it is kept; the range still holds.
    Settings::SaveSetting("tormel", "Options", "n", "2.5");
    EXPECT_EQ(Settings::GetNumber("tormel", "Options", "n", 7, -100, 300, false), 2.5);
    Settings::SaveSetting("tormel", "Options", "n", "1e300");
    EXPECT_EQ(Settings::GetNumber("tormel", "Options", "n", 7, -100, 300, false), 7);
}

TEST(AppFolder, JoinsWithoutDoublingTheSeparator) {
    EXPECT_EQ(AppFolder::Join("/opt/vexmora", "mycard"), "/opt/vexmora/mycard");
    EXPECT_EQ(AppFolder::Join("/", "mycard"), "/mycard");
    EXPECT_EQ(AppFolder::Join("/opt/vexmora", "\\bzt\\各行业标志"), QString::fromUtf8("/opt/vexmora/bzt/各行业标志"));
}

TEST(OleColor, ChannelsAndSystemColours) {
    EXPECT_EQ(Ole::RGB(255, 0, 0), 0x0000FFu);
    EXPECT_EQ(Ole::ToQColor(0x00AE9990), QColor(0x90, 0x99, 0xAE));
    EXPECT_EQ(Ole::ResolveColor(Ole::SysWindowText), 0u);
    EXPECT_EQ(Ole::ResolveColor(0x8000000F), Ole::RGB(212, 208, 200));
    EXPECT_EQ(Ole::ResolveColor(0x800000FF), 0u);  // an unknown index resolves to black
}
