#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <cmath>

#include "card/CardPainter.h"
#include "card/CardSurface.h"

class ElementModel : public testing::Test {
protected:
    DesignerState S;
    CardHooks hooks;
    CardSurface card{S, hooks};

    Element* Make(ElementKind kind) {
        Element* e = card.LoadNext(kind);
        if (!e) return nullptr;
        e->Tag = "0";
        e->Visible = true;
        S.SelectedElement = e->Ref();
        card.AddToZOrderList();
        return e;
    }
};

TEST_F(ElementModel, CountersAndZOrderFromANewCard) {
    EXPECT_EQ(card.ZOrderList.size(), 1u);
    EXPECT_TRUE(card.ZOrderList[0].Name.isEmpty());
    Element* first = Make(ElementKind::TextLabel);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Index, 1);
    EXPECT_EQ(card.LabelCount, 1);
    EXPECT_EQ(card.ZOrderCount, 1);
    EXPECT_EQ(card.ZOrderList.size(), 1u);  // the blank entry is filled, not appended to
    EXPECT_EQ(card.ZOrderList[0].Name, "Label");
    EXPECT_EQ(card.ZOrderList[0].Index, 1);
    Element* line = Make(ElementKind::Line);
    EXPECT_EQ(line->Index, 1);
    EXPECT_EQ(card.ZOrderList.size(), 2u);
    // Deleting the highest index does not lower the counter.
    card.Unload(first->Ref());
    Element* next = Make(ElementKind::TextLabel);
    EXPECT_EQ(next->Index, 2);
    EXPECT_EQ(card.Find(ElementRef{ElementKind::TextLabel, 1}), nullptr);
    // The dead entry matches nothing; painting order skips it.
    const auto order = card.ElementsInZOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0]->Kind, ElementKind::Line);
    EXPECT_EQ(order[1]->Index, 2);
}

TEST_F(ElementModel, TemplatesGiveNewElementsTheirValues) {
    struct Case { ElementKind kind; float w, h; int16_t backStyle; };
    const Case kCases[] = {
        {ElementKind::SymbolField, 135, 165, 0}, {ElementKind::TextLabel, 90, 75, 0},
        {ElementKind::Shape, 135, 135, 0},       {ElementKind::Picture, 135, 135, 0},
        {ElementKind::ColorBlock, 75, 75, 1},
    };
    for (const Case& c : kCases) {
        Element* e = card.LoadNext(c.kind);
        ASSERT_TRUE(e);
        EXPECT_FALSE(e->Visible);
        EXPECT_TRUE(e->Tag.isEmpty());  // not an element until its creator sets the side
        EXPECT_EQ(e->Width, c.w);
        EXPECT_EQ(e->Height, c.h);
        EXPECT_EQ(e->BackStyle, c.backStyle);
    }
    EXPECT_EQ(card.Img.At(1)->Picture.size(), QSize(128, 128));
    EXPECT_TRUE(card.Img.At(1)->Stretch);
    EXPECT_EQ(card.BoundImg.At(1)->BackColor, 0u);
    EXPECT_EQ(card.BoundImg.At(1)->ToolTipText, "__");
    EXPECT_EQ(card.Shape.At(1)->FillStyle, 1);
    EXPECT_TRUE(card.AllElements().empty());
}

TEST_F(ElementModel, ResetElementDefaultsKeepsThePanelBoxes) {
    S.DefaultLabelBackStyle = 1;
    S.DefaultAutoSize = true;
    S.DefaultFontName = "黑体";
    S.DefaultBorderWidth = 5;
    S.Zoomed = true;
    card.ResetElementDefaults();
    EXPECT_EQ(S.DefaultFontSize, 14);
    EXPECT_EQ(S.DefaultFontName, "宋体");
    EXPECT_EQ(S.DefaultBorderWidth, 1);
    EXPECT_EQ(S.DefaultLabelBackStyle, 1);
    EXPECT_TRUE(S.DefaultAutoSize);
    S.Zoomed = false;
    card.ResetElementDefaults();
    EXPECT_EQ(S.DefaultFontSize, 9);
}

TEST_F(ElementModel, ArraysRefuseBadIndexes) {
    EXPECT_EQ(card.LoadAt(ElementKind::Shape, 0), nullptr);
    EXPECT_EQ(card.LoadAt(ElementKind::Shape, -3), nullptr);
    EXPECT_NE(card.LoadAt(ElementKind::Shape, 7), nullptr);
    EXPECT_EQ(card.LoadAt(ElementKind::Shape, 7), nullptr);  // taken
    card.ShapeCount = 32767;
    EXPECT_EQ(card.LoadNext(ElementKind::Shape), nullptr);
    EXPECT_EQ(card.LoadAt(ElementKind::None, 1), nullptr);
}

TEST_F(ElementModel, LongCaptionLinesFitTheirText) {
    // Long lines are measured by their characters, short ones whole: both agree with the width
    // of the text as drawn, and the height counts the lines.
    Element* e = Make(ElementKind::TextLabel);
    e->FontName = "宋体";
    e->FontSize = 9;
    const QFontMetricsF fm(CardPainter::FontInTwips(*e));
    QString line;
    for (int i = 0; i < 3000; ++i) line += i % 3 ? QChar(u'a' + i % 26) : QChar(u'名' + i % 40);
    for (const QString& caption : {line, line.left(200), "短\r\n" + line + "\r\n短"}) {
        SCOPED_TRACE(caption.size());
        e->Caption = caption;
        e->FitToCaption();
        const double whole = fm.horizontalAdvance(caption.contains(u'\n') ? line : caption);
        EXPECT_NEAR(e->Width, whole, whole * 0.01);
        EXPECT_EQ(e->Height, float(std::ceil(fm.height() * (caption.count(u'\n') + 1))));
    }
}
