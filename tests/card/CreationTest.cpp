#include "CardMouseFixture.h"

namespace {

struct CreateCase {
    ElementKind kind;
    GripPosition grip;
    PropertyPanel panel;
    void (*check)(const Element&);
};

const CreateCase kCreateCases[] = {
    {ElementKind::SymbolField, GripPosition::BottomRight, PropertyPanel::Text,
     [](const Element& e) {
         EXPECT_EQ(e.FontName, "黑体");
         EXPECT_FLOAT_EQ(e.FontSize, 12);
         EXPECT_TRUE(e.FontBold);
         EXPECT_FALSE(e.FontItalic);  // never italic or underlined
         EXPECT_FALSE(e.FontUnderline);
         EXPECT_EQ(e.Alignment, 2);
         EXPECT_EQ(e.BorderStyle, 1);
         EXPECT_EQ(e.BackColor, 0x00123456u);
         EXPECT_EQ(e.ForeColor, 0x00654321u);
         EXPECT_EQ(e.BackStyle, 0);  // always transparent
         EXPECT_EQ(e.LinkTimeout, 1);
         EXPECT_EQ(e.Caption, "☆");
         EXPECT_EQ(e.ToolTipText, "特殊符号");
     }},
    {ElementKind::TextLabel, GripPosition::BottomRight, PropertyPanel::Text,
     [](const Element& e) {
         EXPECT_EQ(e.BackStyle, 1);
         EXPECT_EQ(e.FontName, "黑体");
         EXPECT_FLOAT_EQ(e.FontSize, 12);
         EXPECT_FALSE(e.FontBold);  // a new label starts plain
         EXPECT_FALSE(e.FontItalic);
         EXPECT_EQ(e.Alignment, 2);
         EXPECT_EQ(e.BackColor, 0x00123456u);
         EXPECT_EQ(e.ForeColor, 0x00654321u);
         EXPECT_EQ(e.BorderStyle, 1);
         EXPECT_EQ(e.LinkTimeout, 2);
         EXPECT_EQ(e.Caption, "新标签1");
     }},
    {ElementKind::Line, GripPosition::TopLeft, PropertyPanel::LineShape,
     [](const Element& e) {
         EXPECT_EQ(e.BorderWidth, 3);
         EXPECT_EQ(e.BorderColor, 0x000000FFu);
         EXPECT_EQ(e.BorderStyle, 3);
     }},
    {ElementKind::Shape, GripPosition::BottomRight, PropertyPanel::LineShape,
     [](const Element& e) {
         EXPECT_EQ(e.Shape, 0);
         EXPECT_EQ(e.BorderStyle, 3);
         EXPECT_EQ(e.BorderWidth, 3);
         EXPECT_EQ(e.BorderColor, 0x000000FFu);
         EXPECT_EQ(e.BackStyle, 0);
         EXPECT_EQ(e.BackColor, 0x00123456u);
         EXPECT_EQ(e.FillStyle, 1);  // the fill default is not used
     }},
    {ElementKind::Picture, GripPosition::BottomRight, PropertyPanel::Logo,
     [](const Element& e) {
         EXPECT_EQ(e.BorderStyle, 0);
         EXPECT_TRUE(e.Stretch);
         EXPECT_EQ(e.Picture.size(), QSize(128, 128));
     }},
    {ElementKind::ColorBlock, GripPosition::BottomRight, PropertyPanel::ColorBlock,
     [](const Element& e) {
         EXPECT_EQ(e.LinkTimeout, 7);
         EXPECT_EQ(e.Alignment, 0);
         EXPECT_EQ(e.FontName, "宋体");
         EXPECT_FLOAT_EQ(e.FontSize, 10);
         EXPECT_EQ(e.Caption, " ");
         EXPECT_EQ(e.BackStyle, 1);
         EXPECT_EQ(e.BackColor, 0u);  // black whatever the defaults
     }},
};

}  // namespace

TEST_F(CardMouse, TheFirstMoveCreatesEachKindFromTheDefaults) {
    for (const CreateCase& c : kCreateCases) {
        SCOPED_TRACE(int(c.kind));
        card.UnloadAllElements();
        card.HideSelectionMarks();
        card.ClearZOrderList();
        card.FieldCount = card.LabelCount = card.LinCount = card.ShapeCount = card.ImgCount = card.BoundImgCount = 0;
        panels.clear();
        S.DefaultFontName = QStringLiteral("黑体");
        S.DefaultFontSize = 12;
        S.DefaultFontBold = S.DefaultFontItalic = S.DefaultFontUnderline = true;
        S.DefaultAlignment = 2;
        S.DefaultLabelBorderStyle = 1;
        S.DefaultLabelBackStyle = 1;
        S.DefaultBackColor = 0x00123456;
        S.DefaultForeColor = 0x00654321;
        S.DefaultBorderWidth = 3;
        S.DefaultBorderColor = 0x000000FF;
        S.DefaultLineStyle = 2;
        S.DefaultShapeBackStyle = 0;
        card.optAction_Click(int16_t(c.kind));
        Hover(1000, 500);
        card.picSection_MouseDown(0, 1, 0, 1000, 500);
        card.picSection_MouseMove(0, 1, 0, 1015, 530);
        const Element* e = card.Selected();
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Kind, c.kind);
        EXPECT_EQ(e->Index, 1);
        EXPECT_EQ(e->Tag, "0");
        EXPECT_TRUE(e->Visible);
        if (c.kind == ElementKind::Line) {
            EXPECT_FLOAT_EQ(e->X1, 1000);
            EXPECT_FLOAT_EQ(e->Y2, 530);
        } else {
            EXPECT_FLOAT_EQ(e->Left, 1000);
            EXPECT_FLOAT_EQ(e->Top, 500);
        }
        c.check(*e);
        EXPECT_EQ(S.ActiveGrip, c.grip);
        EXPECT_EQ(S.CurrentEditState, EditState::Resize);
        EXPECT_TRUE(S.SingleSelected);
        EXPECT_FALSE(S.GroupSelected);
        EXPECT_FALSE(S.DocumentSaved);
        ASSERT_FALSE(panels.empty());
        EXPECT_EQ(panels.back(), c.panel);
        EXPECT_EQ(card.ZOrderCount, 1);
        EXPECT_EQ(card.ZOrderList[0].Name, e->Name());
        EXPECT_EQ(S.NewSymbolField, c.kind == ElementKind::SymbolField);
        EXPECT_EQ(S.NewPicture, c.kind == ElementKind::Picture);
        EXPECT_EQ(S.NewColorBlock, c.kind == ElementKind::ColorBlock);
        card.picSection_MouseUp(0, 1, 0, 1015, 530);
        EXPECT_FALSE(S.NewPicture || S.NewSymbolField || S.NewColorBlock);
    }
}

TEST_F(CardMouse, TemplateSizesStayUntilTheDragSizesTheElement) {
    card.optAction_Click(int16_t(ElementKind::ColorBlock));
    Hover(1000, 500);
    card.picSection_MouseDown(0, 1, 0, 1000, 500);
    card.DragOnCard(0, S.CurrentEditState, 1015, 515);
    ExpectBox(*card.Selected(), {1000, 500, 75, 75});
    card.DragOnCard(0, S.CurrentEditState, 1300, 700);
    ExpectBox(*card.Selected(), {1000, 500, 300, 200});
}

TEST_F(CardMouse, CountersAreNotLoweredByDeletion) {
    card.optAction_Click(int16_t(ElementKind::TextLabel));
    CardDrag({{1000, 500}, {1015, 515}});
    card.Unload(card.Label.At(1)->Ref());
    card.HideSelectionMarks();  // as deleting does
    card.optAction_Click(int16_t(ElementKind::TextLabel));
    CardDrag({{1000, 500}, {1015, 515}});
    ASSERT_TRUE(card.Label.At(2));
    EXPECT_EQ(card.Label.At(2)->Caption, "新标签2");
}
