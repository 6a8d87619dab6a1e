#include <gtest/gtest.h>

#include <QBuffer>

#include "platform/BoundedLines.h"

TEST(BoundedLines, LinesBreaksAndCuts) {
    struct Case {
        const char* name; QByteArray text; int maxLines; int maxBytes; QByteArrayList expect;
        LineEncoding encoding = LineEncoding::Utf8;
    };
    const QByteArray ti = "\xe6\x8f\x90";  // one three-byte character
    // code page 936 characters whose bytes look like UTF-8 continuation bytes, or like starts
    const QByteArray a = "\xb0\xa1", zhong = "\xd6\xd0";
    const Case kCases[] = {
        {"empty", "", 10, 8, {}},
        {"LF and CR LF", "a\r\nb\n\nc", 10, 8, {"a", "b", "", "c"}},
        {"a last break starts no line", "a\nb\n", 10, 8, {"a", "b"}},
        {"a line of exactly the limit", "12345678\nx\n", 10, 8, {"12345678", "x"}},
        {"a longer line keeps its start", "1234567890abc\nx\n", 10, 8, {"12345678", "x"}},
        {"CR LF right after the limit", "12345678\r\nx", 10, 8, {"12345678", "x"}},
        {"no character is split", ti + ti + ti + "\n", 10, 8, {ti + ti}},
        {"only the lines kept are read", "a\nb\nc\nd\n", 2, 8, {"a", "b"}},
        {"code page 936 is cut before a whole character", a + a + a + "\n", 10, 5, {a + a}, LineEncoding::Cp936},
        {"not in the middle of one", zhong + zhong + zhong + "\n", 10, 5, {zhong + zhong}, LineEncoding::Cp936},
        {"counted from the line's start", "x" + zhong + zhong + "\n", 10, 4, {"x" + zhong}, LineEncoding::Cp936},
        {"a single byte over 0x80", "\x80" + zhong + "\n", 10, 2, {"\x80"}, LineEncoding::Cp936},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = c.text;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_EQ(ReadBoundedLines(buffer, c.maxLines, c.maxBytes, c.encoding), c.expect);
    }
}

TEST(BoundedLines, AFileIsUtf8OnlyWhenEveryLineIs) {
    struct Case { const char* name; QByteArray text; QByteArrayList expect; LineEncoding encoding; };
    const QByteArray ti = "\xe6\x8f\x90", a = "\xb0\xa1";
    const Case kCases[] = {
        {"UTF-8, cut as UTF-8", ti + ti + ti + "\nok\n", {ti + ti, "ok"}, LineEncoding::Utf8},
        {"code page 936, cut as such", "ok\n" + a + a + a + a + "\n", {"ok", a + a + a}, LineEncoding::Cp936},
        {"plain ASCII", "ok\n", {"ok"}, LineEncoding::Utf8},
        {"one line of 936 that a UTF-8 cut would empty", a + a + a + a + "\n", {a + a + a}, LineEncoding::Cp936},
        {"a last character left open", "ok\xe6\x8f\n", {"ok\xe6\x8f"}, LineEncoding::Cp936},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = c.text;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        const BoundedText text = ReadBoundedText(buffer, 10, 7);
        EXPECT_EQ(text.Lines, c.expect);
        EXPECT_EQ(text.Encoding, c.encoding);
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
