#include <gtest/gtest.h>

#include "print/layout/PaperSizeTable.h"

using namespace PaperSizeTable;

TEST(PaperSizeTable, LookUpGivesTheTableSizeInTheChosenOrientation) {
    struct Case { int16_t code; float width, height; };
    const Case kCases[] = {
        {9, 2100, 2970},    {4, 4318, 2794},      {1, 2159, 2794},   {451, 999, 1479},
        {93, 1880, 2600},   {256, 1397, 2162},    {135, 37077, 27094}, {397, 21557, 2794},
        {12, 2570, 3640},   {7, 1841, 2667},      {20, 1047, 2413},  {53, 2354, 3223},
        {90, 3049, 2795},   {24, 4318, 5588},     {118, 4580, 3240}, {119, 3556, 6858},
        {48, 0, 0},         {49, 0, 0},           {0, 0, 0},         {-1, 0, 0},
        {452, 0, 0},        {32767, 0, 0},        {-32768, 0, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(LookUpPaperSize(c.code, true), (PaperSize{c.width, c.height}));
        EXPECT_EQ(LookUpPaperSize(c.code, false), (PaperSize{c.height, c.width}));
    }
}

TEST(PaperSizeTable, EntryTextsParseWithHalfEvenRounding) {
    struct Case { const char* text; float width, height; };
    const Case kCases[] = {
        {"2159X2794", 2159, 2794}, {"0.1X0.1", 0, 0},  {"", 0, 0},
        {"2.5X3.5", 2, 4},         {"100.5X7", 100, 7}, {"12X", 12, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseEntry(c.text), (PaperSize{c.width, c.height}));
    }
    EXPECT_EQ(Entry(1), "2159X2794");
    EXPECT_EQ(Entry(48), "0.1X0.1");
    EXPECT_TRUE(Entry(452).empty());
}

TEST(PaperSizeTable, EveryRealEntryHasAPositiveSizeAndRotatedPapersMatchTheirOriginals) {
    for (int code = FirstCode; code <= LastCode; ++code) {
        if (code == 48 || code == 49) continue;
        SCOPED_TRACE(code);
        const PaperSize p = LookUpPaperSize(int16_t(code), true);
        EXPECT_GT(p.PaperWidth, 0);
        EXPECT_GT(p.PaperHeight, 0);
    }
    // rotated code, its unrotated partner
    const std::pair<int16_t, int16_t> kRotated[] = {
        {75, 1},  {76, 8},  {77, 9},  {78, 11}, {79, 12}, {80, 13}, {81, 43}, {82, 69}, {83, 70},
        {84, 71}, {85, 72}, {86, 73}, {87, 74}, {89, 88}, {92, 91}, {106, 93}, {107, 94}, {108, 95},
        {109, 96}, {110, 97}, {111, 98}, {112, 99}, {113, 100}, {114, 101}, {115, 102}, {116, 103},
        {117, 104}, {118, 105},
    };
    for (const auto& [rotated, original] : kRotated) {
        SCOPED_TRACE(rotated);
        EXPECT_EQ(LookUpPaperSize(rotated, true), LookUpPaperSize(original, false));
    }
}
