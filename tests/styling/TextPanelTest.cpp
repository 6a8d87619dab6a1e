#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QFontDatabase>
#include <QTest>

#include "platform/Fonts.h"
#include "support/TestEnv.h"
#include "styling/ColorControls.h"
#include "styling/StylingBench.h"

using K = ElementKind;

TEST(TextPanel, SelectingFillsThePanelAndChangesNothing) {
    struct Case { float fontSize; bool zoomed; const char* shown; };
    const Case kCases[] = {{10.5f, false, "10"}, {11.5f, false, "12"}, {13.5f, true, "9"}, {9, false, "9"}, {150, false, "150"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.fontSize);
        StylingBench b;
        b.S.Zoomed = c.zoomed;
        b.S.ZoomFactor = c.zoomed ? 1.5f : 1.0f;
        Element* label = b.Add(K::TextLabel);
        label->FontSize = c.fontSize;
        label->FontName = QStringLiteral("黑体");
        label->Caption = QStringLiteral("总经理\r\n张三");
        label->ForeColor = 0x0000FF;
        b.SelectSingle(label);
        b.StartClean();
        const int16_t defaultSize = b.S.DefaultFontSize;
        b.text().GetTextFormat();
        EXPECT_EQ(b.text().FontSizeText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(b.text().CaptionText(), label->Caption);
        EXPECT_EQ(b.text().fontList->currentText(), QStringLiteral("黑体"));
        EXPECT_EQ(b.colors().SwatchColor(ColorSwatch::TextColor), 0x0000FFu);
        // Nothing goes back into the element.
        EXPECT_FLOAT_EQ(label->FontSize, c.fontSize);
        EXPECT_EQ(label->Caption, QStringLiteral("总经理\r\n张三"));
        EXPECT_EQ(b.undoSteps, 0);
        EXPECT_TRUE(b.S.DocumentSaved);
        EXPECT_EQ(b.S.DefaultFontSize, defaultSize);
    }
}

TEST(TextPanel, AColourBlockOnItsOwnLeavesTheTextSwatch) {
    StylingBench b;
    Element* block = b.Add(K::ColorBlock);
    block->ForeColor = 0x00FF00;
    b.SelectSingle(block);
    b.text().GetTextFormat();
    EXPECT_EQ(b.colors().SwatchColor(ColorSwatch::TextColor), 0u);
}

TEST(TextPanel, ChoosingASizeWhileZoomed) {
    StylingBench b;
    b.S.Zoomed = true;
    b.S.ZoomFactor = 1.5f;
    Element* label = b.Add(K::TextLabel);
    label->FontSize = 13.5f;
    b.SelectSingle(label);
    b.text().GetTextFormat();
    ASSERT_EQ(b.text().FontSizeText(), QStringLiteral("9"));
    b.StartClean();
    b.text().cboFontSize->setCurrentIndex(b.text().cboFontSize->findText(QStringLiteral("10")));
    b.text().cboFontSize_Click();
    EXPECT_FLOAT_EQ(label->FontSize, 15);
    EXPECT_EQ(b.S.DefaultFontSize, 15);
    EXPECT_EQ(b.undoSteps, 1);
    EXPECT_FALSE(b.S.DocumentSaved);
}

TEST(TextPanel, SizesThatAreNoNumberOrTooLarge) {
    StylingBench b;
    Element* label = b.Add(K::TextLabel);
    label->FontSize = 12;
    b.SelectSingle(label);
    b.S.DefaultFontSize = 9;
    for (const char* text : {"", "abc", "12x"}) {
        SCOPED_TRACE(text);
        b.StartClean();
        b.text().SetFontSizeText(QString::fromLatin1(text));
        EXPECT_FLOAT_EQ(label->FontSize, 12);
        EXPECT_EQ(b.S.DefaultFontSize, 9);
        if (*text) {
            EXPECT_EQ(b.undoSteps, 1) << "the step is still taken";
        }
    }
    b.text().SetFontSizeText(QStringLiteral("40000"));
    EXPECT_EQ(b.S.DefaultFontSize, 9) << "does not fit a 16-bit default";
    EXPECT_FLOAT_EQ(label->FontSize, 12) << "no font is that large";
}

TEST(TextPanel, SizeOnAGroupTakesTheRoundedDefault) {
    StylingBench b;
    Element* a = b.Add(K::TextLabel);
    Element* line = b.Add(K::Line);
    Element* block = b.Add(K::ColorBlock);
    b.SelectGroup({a, line, block});
    b.text().SetFontSizeText(QStringLiteral("11.5"));
    EXPECT_EQ(b.S.DefaultFontSize, 12);
    EXPECT_FLOAT_EQ(a->FontSize, 12);
    EXPECT_FLOAT_EQ(block->FontSize, 12);
    EXPECT_EQ(b.undoSteps, 1);
    EXPECT_FALSE(b.card.SelectBox.Visible);
}

TEST(TextPanel, TypingACaptionIsOneStepAKeystroke) {
    StylingBench b;
    Element* label = b.Add(K::TextLabel);
    b.SelectSingle(label);
    b.text().GetTextFormat();
    b.StartClean();
    b.text().captionBox->clear();
    b.undoSteps = 0;
    QTest::keyClicks(b.text().captionBox, QStringLiteral("abc"));
    EXPECT_EQ(label->Caption, QStringLiteral("abc"));
    EXPECT_EQ(b.undoSteps, 3);
    EXPECT_TRUE(label->AutoSize) << "自动大小 is ticked";

    // With a group the box changes alone.
    Element* other = b.Add(K::TextLabel);
    b.SelectGroup({label, other});
    b.StartClean();
    QTest::keyClicks(b.text().captionBox, QStringLiteral("d"));
    EXPECT_EQ(label->Caption, QStringLiteral("abc"));
    EXPECT_EQ(b.undoSteps, 0);
    EXPECT_TRUE(b.S.DocumentSaved);
}

TEST(TextPanel, TypingASizeIsOneStepEndedByEnterOrLeavingTheBox) {
    StylingBench b;
    Element* label = b.Add(K::TextLabel);
    label->FontSize = 9;
    b.SelectSingle(label);
    b.text().GetTextFormat();
    b.StartClean();
    QLineEdit* box = b.text().cboFontSize->lineEdit();
    auto typeOver = [&](const char* text) {
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
    };
    typeOver("20");
    EXPECT_FLOAT_EQ(label->FontSize, 20);
    EXPECT_EQ(b.undoSteps, 1) << "one step for the whole typing";
    EXPECT_FALSE(b.S.DocumentSaved);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(b.undoSteps, 1) << "Enter ends the typing and adds no step";

    typeOver("12");
    EXPECT_FLOAT_EQ(label->FontSize, 12);
    EXPECT_EQ(b.undoSteps, 2) << "after Enter a typing is a step of its own";

    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(b.text().cboFontSize, &out);
    typeOver("14");
    EXPECT_FLOAT_EQ(label->FontSize, 14);
    EXPECT_EQ(b.undoSteps, 3) << "leaving the box ends the typing";

    // A choice from the list after leaving the box is a step of its own too.
    QApplication::sendEvent(b.text().cboFontSize, &out);
    b.text().cboFontSize->setCurrentIndex(b.text().cboFontSize->findText(QStringLiteral("30")));
    emit b.text().cboFontSize->activated(b.text().cboFontSize->currentIndex());
    EXPECT_FLOAT_EQ(label->FontSize, 30);
    EXPECT_EQ(b.undoSteps, 4);
}

TEST(TextPanel, FontOnAGroupLeavesTheDefaultAndOtherKinds) {
    StylingBench b;
    Element* label = b.Add(K::TextLabel);
    Element* shape = b.Add(K::Shape);
    b.SelectGroup({label, shape});
    const QString before = b.S.DefaultFontName;
    b.text().fontList->setEditText(QStringLiteral("黑体"));
    b.text().fontList_Click();
    EXPECT_EQ(label->FontName, QStringLiteral("黑体"));
    EXPECT_EQ(shape->FontName, ElementArray(K::Shape).Template().FontName);
    EXPECT_EQ(b.S.DefaultFontName, before);
    EXPECT_EQ(b.undoSteps, 1);

    b.SelectSingle(label);
    b.text().fontList->setEditText(QStringLiteral("楷体"));
    b.text().fontList_Click();
    EXPECT_EQ(b.S.DefaultFontName, QStringLiteral("楷体"));
}

TEST(TextPanel, AutoSizeAndTransparentBackground) {
    StylingBench b;
    Element* label = b.Add(K::TextLabel);
    b.SelectSingle(label);
    b.StartClean();
    b.text().autoSizeBox->setChecked(false);
    b.text().autoSizeBox_Click();
    EXPECT_FALSE(label->AutoSize);
    EXPECT_FALSE(b.S.DefaultAutoSize);
    EXPECT_EQ(b.undoSteps, 0) << "auto size records no step";
    EXPECT_FALSE(b.S.DocumentSaved);

    b.colors().SetSwatch(ColorSwatch::TextBackground, 0x00CCFF);
    b.text().transparentBox->setChecked(false);
    b.text().transparentBox_Click();
    EXPECT_EQ(label->BackStyle, 1);
    EXPECT_EQ(label->BackColor, 0x00CCFFu);
    EXPECT_EQ(b.S.DefaultLabelBackStyle, 1);
    EXPECT_TRUE(b.colors().colourTargets[1]->isEnabled());
    b.text().transparentBox->setChecked(true);
    b.text().transparentBox_Click();
    EXPECT_EQ(label->BackStyle, 0);
    EXPECT_EQ(b.S.DefaultLabelBackStyle, 0);
    EXPECT_FALSE(b.colors().colourTargets[1]->isEnabled());
    EXPECT_FALSE(b.colors().swatches[size_t(ColorSwatch::TextBackground)]->isEnabled());
    EXPECT_EQ(b.undoSteps, 2);
}

TEST(TextPanel, FontListAndItsChineseOnlyBox) {
    TestEnv env;
    StylingBench b;
    const int all = b.text().fontList->count();
    EXPECT_EQ(all, env.desktop.FontFamilies().size());
    b.text().fontList->setEditText(QStringLiteral("宋体"));
    b.text().chineseOnlyBox->setChecked(true);
    b.text().chineseOnlyBox_Click();
    for (int i = 0; i < b.text().fontList->count(); ++i)
        EXPECT_TRUE(Fonts::SupportsSimplifiedChinese(b.text().fontList->itemText(i)));
    EXPECT_LE(b.text().fontList->count(), all);
    EXPECT_EQ(b.text().fontList->currentText(), QStringLiteral("宋体")) << "refilling keeps the box's text";

    // Without Chinese fonts the Chinese-only list is empty.
    env.desktop.fontFamilies = QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Mono")};
    b.text().chineseOnlyBox_Click();
    EXPECT_EQ(b.text().fontList->count(), 0);
    b.text().chineseOnlyBox->setChecked(false);
    b.text().chineseOnlyBox_Click();
    EXPECT_EQ(b.text().fontList->count(), 2);
}

// The captions are sized when first shown, not when built: every panel's captions must come up
// fitting their bold text, whichever panel is shown first, and stay so when shown again.
TEST(PanelCaptions, FitTheirBoldTextWhenThePanelIsShown) {
    StylingBench b;
    b.window.show();
    for (QWidget* panel : b.panels) panel->hide();
    int bold = 0;
    for (QWidget* panel : b.panels) {
        panel->show();
        const QList<QLabel*> captions = panel->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label1\\(\\d+\\)$")));
        for (QLabel* caption : captions) {
            if (!caption->font().bold()) continue;
            ++bold;
            SCOPED_TRACE(caption->text().toStdString());
            EXPECT_EQ(caption->size(), caption->sizeHint());
            EXPECT_GE(caption->width(), QFontMetrics(caption->font()).horizontalAdvance(caption->text()));
        }
        panel->hide();
        panel->show();
        for (QLabel* caption : captions)
            if (caption->font().bold()) EXPECT_EQ(caption->size(), caption->sizeHint());
        panel->hide();
    }
    EXPECT_GE(bold, 15);  // the group captions of all five panels
}
