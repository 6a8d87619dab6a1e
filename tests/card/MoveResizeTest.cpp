#include "CardMouseFixture.h"

namespace {

using G = GripPosition;

struct GripCase {
    G grip;
    float x, y;
    Box expect;
    G after;
};

// A shape at 1000, 500 of 1000 × 500 twips; one step of the pointer to (x, y).
const GripCase kGripCases[] = {
    {G::TopLeft, 800, 300, {800, 300, 1200, 700}, G::TopLeft},
    {G::TopLeft, 2100, 600, {1000, 600, 1000, 400}, G::TopRight},
    {G::TopLeft, 2100, 1100, {1000, 500, 1000, 500}, G::BottomLeft},  // both cross: the vertical flip wins
    {G::TopLeft, -300, -200, {0, 0, 2000, 1000}, G::TopLeft},         // held to the card
    {G::TopRight, 2500, 400, {1000, 400, 1500, 600}, G::TopRight},
    {G::TopRight, 900, 400, {1000, 400, 1000, 600}, G::TopLeft},
    {G::TopRight, 2500, 1000, {1000, 500, 1500, 500}, G::BottomRight},  // reaching the edge flips too
    {G::TopRight, 1000, 1000, {1000, 500, 1000, 500}, G::BottomRight},
    {G::BottomRight, 2500, 1200, {1000, 500, 1500, 700}, G::BottomRight},
    {G::BottomRight, 1000, 1200, {1000, 500, 1000, 700}, G::BottomLeft},
    {G::BottomRight, 900, 400, {1000, 500, 1000, 500}, G::TopRight},
    {G::BottomRight, 6000, 4000, {1000, 500, 4103, 2561.8f}, G::BottomRight},
    {G::BottomLeft, 500, 1200, {500, 500, 1500, 700}, G::BottomLeft},
    {G::BottomLeft, 2000, 800, {1000, 500, 1000, 300}, G::BottomRight},
    {G::BottomLeft, 1500, 500, {1500, 500, 500, 500}, G::TopLeft},
    {G::BottomLeft, 2500, 300, {1000, 500, 1000, 500}, G::TopLeft},
    {G::Top, 1500, 200, {1000, 200, 1000, 800}, G::Top},
    {G::Top, 1500, 1000, {1000, 500, 1000, 500}, G::Bottom},
    {G::Right, 3000, 700, {1000, 500, 2000, 500}, G::Right},
    {G::Right, 1000, 700, {1000, 500, 1000, 500}, G::Left},
    {G::Bottom, 1500, 1500, {1000, 500, 1000, 1000}, G::Bottom},
    {G::Bottom, 1500, 500, {1000, 500, 1000, 500}, G::Top},
    {G::Left, 600, 700, {600, 500, 1400, 500}, G::Left},
    {G::Left, 2000, 700, {1000, 500, 1000, 500}, G::Right},
    {G::Left, -300, 700, {0, 500, 2000, 500}, G::Left},
};

}  // namespace

TEST_F(CardMouse, ResizeByGripMovesOneEdgeOrFlipsTheGrip) {
    for (const GripCase& c : kGripCases) {
        SCOPED_TRACE(testing::Message() << "grip " << int(c.grip) << " to " << c.x << "," << c.y);
        card.UnloadAllElements();
        Element* e = Add(ElementKind::Shape, 1000, 500, 1000, 500);
        Select(e);
        S.ActiveGrip = c.grip;
        card.ResizeByGrip(0, c.x, c.y);
        ExpectBox(*e, c.expect);
        EXPECT_EQ(S.ActiveGrip, c.after);
        EXPECT_TRUE(S.SingleSelected);
        EXPECT_TRUE(card.SelectBox.Visible);
        EXPECT_FLOAT_EQ(card.SelectBox.Width, c.expect.W);
        // The grips follow the new box: bottom-right centred on its corner.
        EXPECT_FLOAT_EQ(card.Grip[2].Left + card.Grip[2].Width / 2, c.expect.L + c.expect.W);
    }
}

TEST_F(CardMouse, BottomRightDraggedPastTheLeftEdgeThenPullsTheLeftEdge) {
    Element* e = Add(ElementKind::Shape, 1000, 500, 1000, 500);
    Select(e);
    S.ActiveGrip = G::BottomRight;
    card.ResizeByGrip(0, 1200, 1000);
    ExpectBox(*e, {1000, 500, 200, 500});
    card.ResizeByGrip(0, 990, 1000);  // reaches past the left edge: width stays, grip turns
    ExpectBox(*e, {1000, 500, 200, 500});
    EXPECT_EQ(S.ActiveGrip, G::BottomLeft);
    card.ResizeByGrip(0, 700, 1000);
    ExpectBox(*e, {700, 500, 500, 500});
}

TEST_F(CardMouse, GroupResizeStretchesEveryMemberAlike) {
    Element* shape = Add(ElementKind::Shape, 1000, 500, 1000, 500);
    Element* label = Add(ElementKind::TextLabel, 3000, 1000, 400, 200);
    Element* line = AddLine(100, 100, 600, 900);
    for (Element* e : {shape, label, line}) card.AppendGroupMember(e->Ref());
    S.GroupSelected = true;
    S.SelectedElement = shape->Ref();
    S.ActiveGrip = G::Right;
    card.StoreGrabOffsets(2000, 750);
    for (const GroupMember& m : S.GroupSelection) EXPECT_EQ(m.Grip, G::Right);
    S.Gesture.GrabOffsetX = 2000;
    S.Gesture.GrabOffsetY = 750;
    card.ResizeGroup(2100, 760);
    EXPECT_FLOAT_EQ(S.Gesture.GrabOffsetX2, 100);
    EXPECT_FLOAT_EQ(S.Gesture.GrabOffsetY2, 10);
    ExpectBox(*shape, {1000, 500, 1100, 500});
    ExpectBox(*label, {3000, 1000, 500, 200});
    EXPECT_FLOAT_EQ(line->X1, 200);  // the right grip moves a line's start point sideways
    EXPECT_FLOAT_EQ(line->Y1, 100);
    EXPECT_FLOAT_EQ(line->X2, 600);
    // A member whose width would reach 0 keeps it and turns its grip.
    card.ResizeGroup(1600, 760);
    ExpectBox(*shape, {1000, 500, 600, 500});
    ExpectBox(*label, {3000, 1000, 500, 200});
    EXPECT_EQ(S.GroupSelection[1].Grip, G::Left);
    EXPECT_EQ(S.GroupSelection[0].Grip, G::Right);
    EXPECT_EQ(S.GroupSelection[2].Grip, G::Right);  // a line's grip never changes
    EXPECT_FALSE(card.GroupMarks.empty());
}

TEST_F(CardMouse, GroupResizeMovesLineEndsByGrip) {
    struct LineCase {
        G grip;
        float x1, y1, x2, y2;
    };
    // dx = 10, dy = 20 from a line (100, 100) – (500, 300).
    const LineCase cases[] = {
        {G::TopLeft, 110, 120, 500, 300},    {G::TopRight, 100, 100, 510, 320}, {G::BottomRight, 100, 100, 510, 320},
        {G::BottomLeft, 100, 100, 510, 320}, {G::Top, 100, 120, 500, 300},      {G::Right, 110, 100, 500, 300},
        {G::Bottom, 100, 100, 500, 320},     {G::Left, 100, 100, 510, 300},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(int(c.grip));
        card.UnloadAllElements();
        Element* line = AddLine(100, 100, 500, 300);
        S.GroupLastIndex = -1;
        card.AppendGroupMember(line->Ref());
        S.GroupSelected = true;
        S.GroupSelection[0].Grip = c.grip;
        S.Gesture.GrabOffsetX = 1000;
        S.Gesture.GrabOffsetY = 1000;
        card.ResizeGroup(1010, 1020);
        EXPECT_FLOAT_EQ(line->X1, c.x1);
        EXPECT_FLOAT_EQ(line->Y1, c.y1);
        EXPECT_FLOAT_EQ(line->X2, c.x2);
        EXPECT_FLOAT_EQ(line->Y2, c.y2);
    }
}

TEST_F(CardMouse, GroupResizeIsSafeWithAMemberTwiceOrGone) {
    Element* a = Add(ElementKind::Shape, 1000, 500, 1000, 500);
    Element* gone = Add(ElementKind::Shape, 100, 100, 100, 100);
    for (Element* e : {a, a, gone}) card.AppendGroupMember(e->Ref());
    S.GroupSelected = true;
    for (GroupMember& m : S.GroupSelection) m.Grip = G::Right;
    card.Unload(gone->Ref());
    S.Gesture.GrabOffsetX = 0;
    S.Gesture.GrabOffsetY = 0;
    card.ResizeGroup(100, 0);
    EXPECT_FLOAT_EQ(a->Width, 1100);  // stretched once, not once per entry
    card.MoveGroup(0, 500, 500);
    card.ReHiliteObjects(-1);
    EXPECT_EQ(card.GroupMarks.size(), 16u);
}

TEST_F(CardMouse, MoveLineOrShapeNeverLeavesTheCardVertically) {
    Element* line = AddLine(1000, 100, 2000, 600);
    Select(line);
    card.StoreGrabOffsets(1500, 350);
    card.MoveLineOrShape(0, 1600, 200);  // y1 would be −50: only the horizontal part moves
    EXPECT_FLOAT_EQ(line->X1, 1100);
    EXPECT_FLOAT_EQ(line->X2, 2100);
    EXPECT_FLOAT_EQ(line->Y1, 100);
    EXPECT_FLOAT_EQ(line->Y2, 600);
    card.MoveLineOrShape(0, -1000, 400);  // past the left edge is allowed
    EXPECT_FLOAT_EQ(line->X1, -1500);
    EXPECT_FLOAT_EQ(line->Y1, 150);
    EXPECT_FLOAT_EQ(line->Y2, 650);

    Element* shape = Add(ElementKind::Shape, 1000, 2500, 500, 500);
    Select(shape);
    S.Gesture.DragStarted = false;
    card.StoreGrabOffsets(1100, 2600);
    card.MoveLineOrShape(0, 1200, 2700);  // its bottom would pass the card's height
    EXPECT_FLOAT_EQ(shape->Left, 1100);
    EXPECT_FLOAT_EQ(shape->Top, 2500);
    card.MoveLineOrShape(0, 1200, 2600.5f);
    EXPECT_FLOAT_EQ(shape->Top, 2500.5f);
    EXPECT_EQ(undo, (std::vector<UndoAction>{UndoAction::Moved, UndoAction::Moved}));  // one a drag
}

TEST_F(CardMouse, DragLineEndHoldsTheEndToTheCardHeight) {
    Element* line = AddLine(100, 100, 500, 300);
    Select(line);
    S.ActiveGrip = G::TopLeft;
    card.DragLineEnd(0, -200, 5000);
    EXPECT_FLOAT_EQ(line->X1, -200);
    EXPECT_FLOAT_EQ(line->Y1, 3061.8f);
    EXPECT_FLOAT_EQ(card.Grip[0].Top, 3061.8f - 0.04f);
    S.ActiveGrip = G::TopRight;
    card.DragLineEnd(0, 700, -5);
    EXPECT_FLOAT_EQ(line->X2, 700);
    EXPECT_FLOAT_EQ(line->Y2, 0);
}

TEST_F(CardMouse, GroupMoveByAShapeCarriesEveryMember) {
    Element* shape = Add(ElementKind::Shape, 1000, 500, 200, 200);
    Element* label = Add(ElementKind::TextLabel, 4900, 500, 400, 200);
    Element* line = AddLine(100, 100, 300, 300);
    for (Element* e : {shape, label, line}) card.AppendGroupMember(e->Ref());
    S.GroupSelected = true;
    S.SelectedElement = shape->Ref();
    card.StoreGrabOffsets(1100, 600);
    card.MoveGroup(0, 1200, 700);
    card.MoveGroup(0, 1300, 800);
    ExpectBox(*shape, {1200, 700, 200, 200});
    ExpectBox(*label, {5100, 700, 400, 200});  // beyond the card is allowed for a group
    EXPECT_FLOAT_EQ(line->X1, 300);
    EXPECT_FLOAT_EQ(line->Y2, 500);
    EXPECT_EQ(undo, std::vector<UndoAction>{UndoAction::Moved});
}
