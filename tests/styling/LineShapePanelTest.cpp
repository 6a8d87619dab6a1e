#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

#include "styling/ColorControls.h"
#include "styling/StylingBench.h"

using K = ElementKind;

TEST(LineShapePanel, ListsOnAMixedGroup) {
    struct Case { int box, entry; };
    const Case kCases[] = {{0, 3}, {1, 1}, {2, 2}, {3, 6}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.box);
        StylingBench b;
        Element* line = b.Add(K::Line);
        Element* shape = b.Add(K::Shape);
        Element* label = b.Add(K::TextLabel);
        const Element lineBefore = *line, labelBefore = *label;
        b.SelectGroup({line, shape, label});
        b.StartClean();
        b.lineShape().choiceList_Click(c.box, c.entry);
        EXPECT_EQ(b.undoSteps, 1);
        EXPECT_FALSE(b.S.DocumentSaved);
        EXPECT_EQ(label->BorderStyle, labelBefore.BorderStyle);
        EXPECT_EQ(label->BorderWidth, labelBefore.BorderWidth);
        switch (c.box) {
            case 0:
                EXPECT_EQ(shape->Shape, 3);
                EXPECT_EQ(line->Shape, lineBefore.Shape);
                break;
            case 1:
                EXPECT_EQ(line->BorderStyle, 2);
                EXPECT_EQ(shape->BorderStyle, 2);
                EXPECT_EQ(b.S.DefaultLineStyle, 1);
                break;
            case 2:
                EXPECT_EQ(line->BorderWidth, 3);
                EXPECT_EQ(shape->BorderWidth, 3);
                EXPECT_EQ(b.S.DefaultBorderWidth, 3);
                break;
            case 3:
                EXPECT_EQ(shape->FillStyle, 6);
                EXPECT_EQ(line->FillStyle, lineBefore.FillStyle);
                break;
        }
    }
}

TEST(LineShapePanel, NothingOrTheWrongKindSelected) {
    StylingBench b;
    b.StartClean();
    b.lineShape().choiceList_Click(2, 19);
    EXPECT_EQ(b.S.DefaultBorderWidth, 20);
    EXPECT_EQ(b.undoSteps, 1) << "a step without snapshots";
    EXPECT_FALSE(b.S.DocumentSaved);

    Element* line = b.Add(K::Line);
    b.SelectSingle(line);
    b.StartClean();
    b.lineShape().choiceList_Click(0, 3);  // 圆 on a line
    b.lineShape().choiceList_Click(3, 1);  // 透明 on a line
    EXPECT_EQ(b.undoSteps, 2);
    EXPECT_EQ(line->Shape, 0);
    EXPECT_EQ(line->FillStyle, ElementArray(K::Line).Template().FillStyle);
    EXPECT_FALSE(b.S.DocumentSaved);

    b.lineShape().choiceList_Click(2, 0);
    EXPECT_EQ(line->BorderWidth, 1);
}

TEST(LineShapePanel, InsideTransparency) {
    StylingBench b;
    Element* shape = b.Add(K::Shape);
    shape->BackStyle = 1;
    b.SelectSingle(shape);
    b.colors().SetSwatch(ColorSwatch::FillColor, 0x00AA00);
    b.colors().transparentInsideBox->setChecked(true);
    b.lineShape().transparentInsideBox_Click();
    EXPECT_EQ(shape->BackStyle, 0);
    EXPECT_FALSE(b.colors().lineOrFill[1]->isEnabled());
    EXPECT_FALSE(b.colors().swatches[size_t(ColorSwatch::FillColor)]->isEnabled());
    EXPECT_EQ(b.S.DefaultShapeBackStyle, 1) << "new shapes stay opaque";
    b.colors().transparentInsideBox->setChecked(false);
    b.lineShape().transparentInsideBox_Click();
    EXPECT_EQ(shape->BackStyle, 1);
    EXPECT_EQ(shape->BackColor, 0x00AA00u);
    EXPECT_TRUE(b.colors().lineOrFill[1]->isEnabled());
    EXPECT_EQ(b.undoSteps, 2);

    // A group of two shapes.
    Element* other = b.Add(K::Shape);
    other->BackStyle = 1;
    b.SelectGroup({shape, other});
    b.colors().transparentInsideBox->setChecked(true);
    b.lineShape().transparentInsideBox_Click();
    EXPECT_EQ(shape->BackStyle, 0);
    EXPECT_EQ(other->BackStyle, 0);

    // A line: nothing changes, yet a step and the mark.
    Element* line = b.Add(K::Line);
    b.SelectSingle(line);
    b.StartClean();
    b.colors().transparentInsideBox->setChecked(false);
    b.lineShape().transparentInsideBox_Click();
    EXPECT_EQ(b.undoSteps, 1);
    EXPECT_FALSE(b.S.DocumentSaved);
}

TEST(LineShapePanel, NewLinesTakeTheChosenStyle) {
    StylingBench b;
    b.lineShape().choiceList_Click(1, 1);  // 虚线
    EXPECT_EQ(b.colors().borderSample->BorderStyle, 1) << "the sample stays solid";
    EXPECT_EQ(b.colors().borderSample->BorderWidth, 2);
    b.S.CurrentSide = 0;
    b.card.CreateLine(0, 100, 100);
    const Element* line = b.card.Lin.At(b.card.LinCount);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->BorderStyle, 2);
}
