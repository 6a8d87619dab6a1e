#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "shell/TextCommands.h"
#include "sources/Pinyin.h"
#include "styling/StylingBench.h"
#include "card/CardFixture.h"

using K = ElementKind;
using D = DesignCommand;

namespace {
const QString CRLF = QStringLiteral("\r\n");

struct TextBench : StylingBench {
    Pinyin pinyin;
    int jobWindows = 0;
    TextCommandContext context{card, text(), pinyin, [this] { ++jobWindows; }};
    bool Run(D c) { return RunTextCommand(c, context); }
};
}  // namespace

TEST(TextCommands, FontSizeSteps) {
    struct Case { const char* box; bool up; const char* next; };
    const Case kCases[] = {
        {"149", true, "150"}, {"149.5", true, "150.5"}, {"150", true, "150"}, {"10.5", true, "11.5"},
        {"7", false, "6"},    {"6", false, "6"},        {"6.5", false, "6.5"}, {"", true, "1"},
        {"", false, "0"},     {"12pt", true, "13"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.box << (c.up ? " up" : " down"));
        EXPECT_EQ(FontSizeStep(QString::fromLatin1(c.box), c.up), QString::fromLatin1(c.next));
    }
}

TEST(TextCommands, VerticalAndHorizontalText) {
    struct Case { const char* caption; QStringList lines; const char* back; };
    const Case kCases[] = {
        {"公司：ABC-1", {"公", "司", "‥", "A", "B", "C", "|", "1"}, "公司：ABC-1"},
        {"电话:(1)", {"电", "话", "‥", "︵", "1", "︶"}, "电话：(1)"},
        {"(a:b)", {"︵", "a", "‥", "b", "︶"}, "(a：b)"},
        {"《名片》{x}", {"︽", "名", "片", "︾", "︷", "x", "︸"}, "《名片》{x}"},
    };
    for (const Case& c : kCases) {
        const QString caption = QString::fromUtf8(c.caption);
        SCOPED_TRACE(c.caption);
        ASSERT_TRUE(QualifiesForVertical(caption));
        const QString vertical = VerticalTextOf(caption);
        EXPECT_EQ(vertical, c.lines.join(CRLF));
        EXPECT_FALSE(vertical.endsWith(CRLF));
        ASSERT_TRUE(QualifiesForHorizontal(vertical));
        EXPECT_EQ(HorizontalTextOf(vertical), QString::fromUtf8(c.back));
    }
    EXPECT_FALSE(QualifiesForVertical(QStringLiteral("公")));
    EXPECT_FALSE(QualifiesForVertical(QString::fromUcs4(U"𠀀")));
    EXPECT_FALSE(QualifiesForVertical(QStringLiteral("a\r\nb")));
    EXPECT_FALSE(QualifiesForHorizontal(QStringLiteral("ab")));
    // A character beyond the 16-bit range stays one line.
    EXPECT_EQ(VerticalTextOf(QString::fromUcs4(U"𠀀王")), QString::fromUcs4(U"𠀀") + CRLF + QStringLiteral("王"));
}

TEST(TextCommands, VerticalTextOnTheSelection) {
    TextBench b;
    Element* one = b.Add(K::TextLabel);
    one->Caption = QStringLiteral("公");
    b.SelectSingle(one);
    b.StartClean();
    EXPECT_TRUE(b.Run(D::VerticalText)) << "ends early, the focus stays";
    EXPECT_EQ(b.undoSteps, 0);
    EXPECT_TRUE(b.S.DocumentSaved);

    Element* two = b.Add(K::TextLabel);
    two->Caption = QStringLiteral("公司");
    Element* line = b.Add(K::Line);
    b.SelectGroup({two, one, line});
    EXPECT_FALSE(b.Run(D::VerticalText));
    EXPECT_EQ(two->Caption, QStringLiteral("公\r\n司"));
    EXPECT_EQ(one->Caption, QStringLiteral("公"));
    EXPECT_EQ(b.undoSteps, 1);
    EXPECT_FALSE(b.S.DocumentSaved);

    b.SelectSingle(two);
    b.StartClean();
    EXPECT_FALSE(b.Run(D::HorizontalText));
    EXPECT_EQ(two->Caption, QStringLiteral("公司"));
    EXPECT_EQ(b.undoSteps, 1);
    EXPECT_TRUE(b.Run(D::HorizontalText)) << "nothing left to lay out";
}

TEST(TextCommands, FontStyles) {
    TextBench b;
    Element* block = b.Add(K::ColorBlock);
    b.SelectSingle(block);  // a colour block on its own: CurrentKind 7
    b.StartClean();
    b.Run(D::StyleBold);
    EXPECT_FALSE(block->FontBold);
    EXPECT_EQ(b.undoSteps, 0);
    EXPECT_TRUE(b.S.DocumentSaved);
    b.Run(D::StyleRegular);
    EXPECT_EQ(b.undoSteps, 1) << "regular takes its step before the kind test";
    EXPECT_TRUE(b.S.DocumentSaved);

    Element* label = b.Add(K::TextLabel);
    b.SelectSingle(label);
    b.Run(D::StyleBoldItalic);
    EXPECT_TRUE(label->FontBold && label->FontItalic);
    b.Run(D::StyleItalic);
    EXPECT_TRUE(!label->FontBold && label->FontItalic);
    EXPECT_FALSE(b.S.DocumentSaved);

    // In a group colour blocks take the style too; underline flips member by member.
    label->FontUnderline = true;
    b.SelectGroup({label, block});
    b.StartClean();
    b.Run(D::ToggleUnderline);
    EXPECT_FALSE(label->FontUnderline);
    EXPECT_TRUE(block->FontUnderline);
    b.Run(D::StyleBold);
    EXPECT_TRUE(block->FontBold);
    EXPECT_EQ(b.undoSteps, 2);
    EXPECT_FALSE(b.S.DefaultFontBold) << "styles change no default";
}

TEST(TextCommands, ConversionAndPinyin) {
    TextBench b;
    b.text().SetCaptionText(QStringLiteral("总经理"));
    b.StartClean();
    b.Run(D::ToTraditional);
    EXPECT_EQ(b.text().CaptionText(), QStringLiteral("总经理")) << "nothing selected: nothing happens";
    EXPECT_TRUE(b.S.DocumentSaved);

    Element* label = b.Add(K::TextLabel);
    label->Caption = QStringLiteral("总经理");
    b.SelectSingle(label);
    b.text().GetTextFormat();
    b.Run(D::ToTraditional);
    EXPECT_EQ(label->Caption, QStringLiteral("總經理"));
    EXPECT_EQ(b.text().CaptionText(), QStringLiteral("總經理"));
    b.Run(D::ToSimplified);
    EXPECT_EQ(label->Caption, QStringLiteral("总经理"));
    b.Run(D::ToPinyin);
    EXPECT_EQ(label->Caption, QStringLiteral("zong jing li"));

    // A group: only the text box takes the pinyin, and the card stays as it was.
    Element* other = b.Add(K::TextLabel);
    other->Caption = QStringLiteral("王");
    b.SelectGroup({label, other});
    b.text().SetCaptionText(QStringLiteral("王"));
    b.StartClean();
    b.Run(D::ToPinyin);
    EXPECT_EQ(b.text().CaptionText(), QStringLiteral("wang"));
    EXPECT_EQ(other->Caption, QStringLiteral("王"));
    EXPECT_TRUE(b.S.DocumentSaved);

    b.Run(D::LookUpJobTitle);
    EXPECT_EQ(b.jobWindows, 1);
}

TEST(TextCommands, SizeStepsGoThroughTheSizeBox) {
    TextBench b;
    Element* label = b.Add(K::TextLabel);
    label->FontSize = 12;
    b.SelectSingle(label);
    b.text().GetTextFormat();
    b.StartClean();
    b.Run(D::FontSizeUp);
    EXPECT_EQ(b.text().FontSizeText(), QStringLiteral("13"));
    EXPECT_FLOAT_EQ(label->FontSize, 13);
    EXPECT_EQ(b.S.DefaultFontSize, 13);
    EXPECT_EQ(b.undoSteps, 1);
    b.text().SetFontSizeText(QStringLiteral("150"));
    b.StartClean();
    b.Run(D::FontSizeUp);
    EXPECT_EQ(b.undoSteps, 0) << "the box keeps its text, so no change runs";
    EXPECT_TRUE(b.S.DocumentSaved);
}

#include "document/CardDocument.h"
#include "shell/DesignerWindow.h"
#include "support/TestEnv.h"

namespace {
// The loaded designer with a label "总经理" of the given size, selected as a click leaves it.
Element* ClickedLabel(DesignerWindow& d, float fontSize) {
    d.Form_Load();
    Element* label = AddElement(d.Card, K::TextLabel, 300, 300, 900, 400);
    label->Caption = QStringLiteral("总经理");
    label->FontSize = fontSize;
    d.S.SelectedElement = label->Ref();
    d.S.SingleSelected = true;
    d.S.CurrentKind = K::TextLabel;
    d.Styling->Text.GetTextFormat();
    return label;
}
}  // namespace

// Through the designer's own dispatcher and undo history: a style change is one step that
// undo takes back, and selecting the element afterwards changes nothing.
TEST(TextCommands, StyleChangesUndoThroughTheDesigner) {
    TestEnv env;
    DesignerState S;
    DesignerWindow d(S);
    Element* label = ClickedLabel(d, 10.5f);
    EXPECT_TRUE(S.DocumentSaved);
    EXPECT_EQ(d.Document->Undo.UpperBound(), 0);
    EXPECT_FLOAT_EQ(label->FontSize, 10.5f);

    int16_t bold = int16_t(D::StyleBold);
    d.RunDesignCommand(bold);
    int16_t vertical = int16_t(D::VerticalText);
    d.RunDesignCommand(vertical);
    EXPECT_TRUE(label->FontBold);
    EXPECT_EQ(label->Caption, QStringLiteral("总\r\n经\r\n理"));
    EXPECT_FALSE(S.DocumentSaved);
    EXPECT_EQ(d.Document->Undo.UpperBound(), 2);

    d.mnuUndo_Click();
    EXPECT_EQ(label->Caption, QStringLiteral("总经理")) << "the step before the change holds the old layout";
    d.mnuUndo_Click();
    EXPECT_FALSE(label->FontBold);
}

TEST(TextCommands, ATypedSizeUndoesWithOnePress) {
    TestEnv env;
    DesignerState S;
    DesignerWindow d(S);
    Element* label = ClickedLabel(d, 9);
    QLineEdit* box = d.Styling->Text.cboFontSize->lineEdit();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("20"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FLOAT_EQ(label->FontSize, 20);
    EXPECT_EQ(d.Document->Undo.UpperBound(), 1);
    d.mnuUndo_Click();
    EXPECT_FLOAT_EQ(label->FontSize, 9);
    d.mnuRedo_Click();
    EXPECT_FLOAT_EQ(label->FontSize, 20);
}

namespace {
void RunCommand(DesignerWindow& d, D command) {
    int16_t index = int16_t(command);
    d.RunDesignCommand(index);
}
}  // namespace

// Choosing what the label has already changes nothing: no undo step, and a saved card stays saved.
TEST(TextCommands, WhatTheLabelHasAlreadyIsNoChange) {
    struct Case {
        const char* what;
        void (*prepare)(Element&);
        void (*run)(DesignerWindow&);
    };
    const Case kCases[] = {
        {"Return in the size box, nothing typed", nullptr,
         [](DesignerWindow& d) { QTest::keyClick(d.Styling->Text.cboFontSize->lineEdit(), Qt::Key_Return); }},
        {"the size shown, from the list", nullptr,
         [](DesignerWindow& d) {
             QComboBox* box = d.Styling->Text.cboFontSize;
             box->setCurrentIndex(box->findText(QStringLiteral("12")));
             emit box->activated(box->currentIndex());
         }},
        {"the size shown, typed on as 12.0", nullptr,
         [](DesignerWindow& d) {
             QLineEdit* box = d.Styling->Text.cboFontSize->lineEdit();
             box->end(false);
             QTest::keyClicks(box, QStringLiteral(".0"));
             QTest::keyClick(box, Qt::Key_Return);
         }},
        {"the font it has, from the list", nullptr,
         [](DesignerWindow& d) {
             d.Styling->Text.fontList->setEditText(d.Card.Label.At(1)->FontName);
             d.Styling->Text.fontList_Click();
         }},
        {"粗体 on a bold label", [](Element& e) { e.FontBold = true; }, [](DesignerWindow& d) { RunCommand(d, D::StyleBold); }},
        {"繁 on a traditional caption", [](Element& e) { e.Caption = QStringLiteral("總經理"); },
         [](DesignerWindow& d) { RunCommand(d, D::ToTraditional); }},
        {"增大字号 at the largest size", [](Element& e) { e.FontSize = 150; },
         [](DesignerWindow& d) { RunCommand(d, D::FontSizeUp); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TestEnv env;
        DesignerState S;
        DesignerWindow d(S);
        Element* label = ClickedLabel(d, 12);
        if (c.prepare) {
            c.prepare(*label);
            d.Styling->Text.GetTextFormat();
        }
        const Element before = *label;
        ASSERT_TRUE(S.DocumentSaved);
        c.run(d);
        EXPECT_TRUE(S.DocumentSaved);
        EXPECT_EQ(d.Document->Undo.UpperBound(), 0);
        EXPECT_FALSE(d.Document->Undo.UndoEnabled());
        EXPECT_EQ(label->FontSize, before.FontSize);
        EXPECT_EQ(label->Caption, before.Caption);
    }
}

// A conversion is one command and one step: one undo press takes it back.
TEST(TextCommands, AConversionUndoesWithOnePress) {
    TestEnv env;
    DesignerState S;
    DesignerWindow d(S);
    Element* label = ClickedLabel(d, 12);
    RunCommand(d, D::ToTraditional);
    EXPECT_EQ(label->Caption, QStringLiteral("總經理"));
    EXPECT_EQ(d.Styling->Text.CaptionText(), QStringLiteral("總經理"));
    EXPECT_EQ(d.Document->Undo.UpperBound(), 1);
    d.mnuUndo_Click();
    EXPECT_EQ(label->Caption, QStringLiteral("总经理"));
    d.mnuRedo_Click();
    EXPECT_EQ(label->Caption, QStringLiteral("總經理"));
}
