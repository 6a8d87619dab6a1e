#include <gtest/gtest.h>

#include <QBuffer>

#include "platform/BoundedLines.h"

TEST(BoundedLines, LinesBreaksAndCuts) {
    struct Case { const char* name; QByteArray text; int maxLines; int maxBytes; QByteArrayList expect; };
    const QByteArray ti = "\xe6\x8f\x90";  // one three-byte character
    const Case kCases[] = {
        {"empty", "", 10, 8, {}},
        {"LF and CR LF", "a\r\nb\n\nc", 10, 8, {"a", "b", "", "c"}},
        {"a last break starts no line", "a\nb\n", 10, 8, {"a", "b"}},
        {"a line of exactly the limit", "12345678\nx\n", 10, 8, {"12345678", "x"}},
        {"a longer line keeps its start", "1234567890abc\nx\n", 10, 8, {"12345678", "x"}},
        {"CR LF right after the limit", "12345678\r\nx", 10, 8, {"12345678", "x"}},
        {"no character is split", ti + ti + ti + "\n", 10, 8, {ti + ti}},
        {"only the lines kept are read", "a\nb\nc\nd\n", 2, 8, {"a", "b"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = c.text;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_EQ(ReadBoundedLines(buffer, c.maxLines, c.maxBytes), c.expect);
    }
}

TEST(BoundedLines, ALineWithoutEndIsNotReadToItsEnd) {
    QByteArray bytes(10'000'000, 'x');
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    const QByteArrayList lines = ReadBoundedLines(buffer, 100, 50);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], QByteArray(50, 'x'));
    EXPECT_LE(buffer.pos(), 100 * 52);
}
