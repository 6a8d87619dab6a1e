#include "CardMouseFixture.h"

TEST_F(CardMouse, GripsAreCentredOnTheirPointsInTheCardsInverseColour) {
    Element* e = Add(ElementKind::Shape, 1000, 500, 600, 300);
    Select(e);
    card.BackColor = 0x00336699;
    card.ShowGrips(0);
    EXPECT_EQ(card.GripColor, 0x00CC9966u);
    const float centres[8][2] = {{1000, 500}, {1600, 500}, {1600, 800}, {1000, 800},
                                 {1300, 500}, {1600, 650}, {1300, 800}, {1000, 650}};
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(card.Grip[i].Visible);
        EXPECT_FLOAT_EQ(card.Grip[i].Left, centres[i][0] - 37.5f);
        EXPECT_FLOAT_EQ(card.Grip[i].Top, centres[i][1] - 37.5f);
    }
    card.BackColor = 0x00FFFFFF;
    // Zoomed grips are larger and still centred.
    for (OverlayBox& g : card.Grip) g.Width = g.Height = 112.5f;
    card.ShowGrips(0);
    EXPECT_EQ(card.GripColor, 0u);
    EXPECT_FLOAT_EQ(card.Grip[2].Left, 1600 - 56.25f);
}

TEST_F(CardMouse, ALineGetsTwoGripsAndLeavesTheOthersAlone) {
    Element* box = Add(ElementKind::Shape, 1000, 500, 600, 300);
    Select(box);
    card.ShowGrips(0);
    const float leftOfGrip5 = card.Grip[5].Left;
    Element* line = AddLine(2000, 800, 500, 1200);
    Select(line);
    card.ShowGrips(0);
    EXPECT_FLOAT_EQ(card.Grip[0].Left, 2000 - 37.5f);
    EXPECT_FLOAT_EQ(card.Grip[1].Top, 1200 - 37.5f);
    EXPECT_TRUE(card.Grip[5].Visible);
    EXPECT_FLOAT_EQ(card.Grip[5].Left, leftOfGrip5);
    card.StoreSelectionBounds();
    EXPECT_FLOAT_EQ(S.SelectionLeft, 500);
    EXPECT_FLOAT_EQ(S.SelectionRight, 2000);
    EXPECT_FLOAT_EQ(S.SelectionTop, 800);
    EXPECT_FLOAT_EQ(S.SelectionBottom, 1200);
    // The box keeps the geometry it had for a line, and is still shown.
    card.SelectBox = OverlayBox{10, 20, 30, 40, false, false};
    card.FitSelectBox();
    EXPECT_TRUE(card.SelectBox.Visible);
    EXPECT_FLOAT_EQ(card.SelectBox.Left, 10);
}

TEST_F(CardMouse, GroupMarksSitJustOutsideTheLeftAndTopEdges) {
    Element e;
    e.Kind = ElementKind::Shape;
    e.Left = 1000;
    e.Top = 500;
    e.Width = 600;
    e.Height = 300;
    const std::vector<QRectF> marks = CardSurface::GroupMarksOf(e);
    ASSERT_EQ(marks.size(), 8u);
    EXPECT_EQ(marks[0], QRectF(QPointF(970, 470), QPointF(1000, 500)));
    EXPECT_EQ(marks[1], QRectF(QPointF(1595, 470), QPointF(1625, 500)));
    EXPECT_EQ(marks[6], QRectF(QPointF(1285, 795), QPointF(1315, 825)));
    e.Kind = ElementKind::Line;
    e.X1 = 100;
    e.Y1 = 200;
    EXPECT_EQ(CardSurface::GroupMarksOf(e)[0], QRectF(QPointF(85, 185), QPointF(115, 215)));
}

TEST_F(CardMouse, ReHiliteWithoutAGroupLeavesEarlierMarks) {
    card.GroupMarks.push_back(QRectF(0, 0, 30, 30));
    S.GroupSelected = false;
    card.ReHiliteObjects(-1);
    EXPECT_EQ(card.GroupMarks.size(), 1u);
    Element* e = Add(ElementKind::Shape, 1000, 500, 600, 300);
    card.AppendGroupMember(e->Ref());
    card.ReHiliteObjects(0);  // a side: drawn over what is there, group or not
    EXPECT_EQ(card.GroupMarks.size(), 9u);
    S.GroupSelected = true;
    card.ReHiliteObjects(-1);
    EXPECT_EQ(card.GroupMarks.size(), 8u);
}

TEST_F(CardMouse, GuidesFollowTheOutlineAndTheRulerMarkersFollowTheGuides) {
    card.Marks.PointerShown = true;
    card.ShowGuides(OverlayBox{1134, 567, 200, 300, true, true});
    EXPECT_FLOAT_EQ(card.Guide[1].Left, 1134);
    EXPECT_FLOAT_EQ(card.Guide[0].Top, 837);
    EXPECT_FLOAT_EQ(card.Marks.GuideLeftMm, 28);
    EXPECT_NEAR(card.Marks.GuideTopMm, 18.76f, 0.01f);
    EXPECT_FALSE(card.Marks.PointerShown);
    card.HideGuides();
    EXPECT_FALSE(card.Guide[0].Visible || card.Guide[1].Visible || card.Marks.GuidesShown);
}

TEST_F(CardMouse, ToolChoiceSetsTheStatesAndThePointer) {
    std::vector<std::pair<PointerShape, ElementKind>> pointers;
    hooks.SetPointer = [&](PointerShape p, ElementKind k) { pointers.emplace_back(p, k); };
    card.optAction_Click(int16_t(ElementKind::Picture));
    EXPECT_EQ(S.CurrentKind, ElementKind::Picture);
    EXPECT_EQ(S.ToolEditState, EditState::Insert);
    EXPECT_EQ(S.PreviousEditState, EditState::Insert);
    EXPECT_EQ(pointers.back(), std::make_pair(PointerShape::Tool, ElementKind::Picture));
    card.optAction_Click(0);
    EXPECT_EQ(S.CurrentKind, ElementKind::Picture);  // the pointer tool leaves the kind
    EXPECT_EQ(S.CurrentEditState, EditState::Idle);
    EXPECT_EQ(pointers.back().first, PointerShape::Default);
    // Over the card's edges (reachable only while the card holds the pointer).
    Hover(100, 3061.8f);
    EXPECT_EQ(S.CurrentEditState, EditState::CardBottomEdge);
    EXPECT_EQ(pointers.back().first, PointerShape::SizeNS);
    Hover(5103, 100);
    EXPECT_EQ(S.CurrentEditState, EditState::CardRightEdge);
    EXPECT_EQ(pointers.back().first, PointerShape::SizeWE);
    card.ResetToolAndPanels();
}
