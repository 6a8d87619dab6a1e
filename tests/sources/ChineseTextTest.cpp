#include <gtest/gtest.h>

#include "platform/Cp936.h"
#include "sources/ChineseText.h"
#include "sources/Pinyin.h"

namespace {
// U+20000 and an emoji: neither is in code page 936.
const QString kBeyond = QString::fromUcs4(U"𠀀😀");
}  // namespace

TEST(ChineseText, SimplifiedAndTraditionalOnMixedText) {
    struct Case { const char* simplified; const char* traditional; };
    const Case kCases[] = {
        {"总经理", "總經理"},
        {"销售经理 Sales Manager", "銷售經理 Sales Manager"},
        {"电话：(010) 1234-5678", "電話：(010) 1234-5678"},
        {"", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.simplified);
        const QString s = QString::fromUtf8(c.simplified), t = QString::fromUtf8(c.traditional);
        EXPECT_EQ(ToTraditionalChinese(s), t);
        EXPECT_EQ(ToSimplifiedChinese(t), s);
    }
    // Characters outside code page 936 come through both ways.
    ASSERT_NE(Cp936::Decode(Cp936::Encode(kBeyond)), kBeyond);
    EXPECT_EQ(ToTraditionalChinese(QStringLiteral("总") + kBeyond), QStringLiteral("總") + kBeyond);
    EXPECT_EQ(ToSimplifiedChinese(QStringLiteral("總") + kBeyond), QStringLiteral("总") + kBeyond);
}

TEST(ChineseText, FullPinyin) {
    struct Case { const char* in; const char* out; };
    const Case kCases[] = {
        {"总经理", " zong jing li"},
        {"销售A：1", " xiao shouA：1"},  // a full-width colon has no reading and stays
        {"ABC", "ABC"},
        {"", ""},
        {"總經理", " zong jing li"},
    };
    const Pinyin pinyin;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(pinyin.GetAllOfPy(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
    }
    EXPECT_EQ(pinyin.GetAllOfPy(QStringLiteral("王") + QString::fromUcs4(U"😀")),
              QStringLiteral(" wang") + QString::fromUcs4(U"😀"));
}

TEST(ChineseText, Initials) {
    struct Case { const char* in; const char* out; };
    const Case kCases[] = {
        {"销售经理", "xsjl"}, {"总经理", "zjl"}, {"IT经理", "itjl"}, {"公司：ABC-1", "gsabc1"}, {"", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(Pinyin::Initials(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
    }
}
