#include "CardMouseFixture.h"

namespace {

struct HoverCase {
    const char* what;
    float x1, y1, x2, y2;  // a line; x2 < 0 means an opaque shape at (x1, y1) of 1000 × 500
    bool group;
    float x, y;
    EditState state;
    GripPosition grip;
};

constexpr float kShape = -1;
const HoverCase kHoverCases[] = {
    {"vertical line body", 1500, 300, 1500, 900, false, 1500, 600, EditState::OverElement, GripPosition::TopLeft},
    {"one pixel beside it", 1500, 300, 1500, 900, false, 1515, 600, EditState::Idle, GripPosition::TopLeft},
    {"its end is no body", 1500, 300, 1500, 900, false, 1500, 300, EditState::Idle, GripPosition::TopLeft},
    {"its start with a group", 1500, 300, 1500, 900, true, 1500, 300, EditState::Resize, GripPosition::TopLeft},
    {"its end with a group", 1500, 300, 1500, 900, true, 1500, 900, EditState::Resize, GripPosition::TopRight},
    {"off a nudged line", 1528.35f, 300, 1528.35f, 900, false, 1530, 600, EditState::Idle, GripPosition::TopLeft},
    {"horizontal line body", 300, 1500, 900, 1500, false, 600, 1500, EditState::OverElement, GripPosition::TopLeft},
    {"slanted, x between", 0, 0, 1000, 500, false, 990, 540, EditState::OverElement, GripPosition::TopLeft},
    {"slanted other way", 1000, 0, 0, 500, false, 10, 540, EditState::Idle, GripPosition::TopLeft},
    {"slanted, off the band", 0, 0, 1000, 500, false, 500, 400, EditState::Idle, GripPosition::TopLeft},
    {"opaque shape inside", 1000, 500, kShape, 0, false, 1500, 700, EditState::OverElement, GripPosition::TopLeft},
    {"opaque shape edge", 1000, 500, kShape, 0, false, 1000, 700, EditState::Idle, GripPosition::TopLeft},
    {"handle zone left middle", 1000, 500, kShape, 0, true, 999.97f, 750, EditState::Resize, GripPosition::Left},
    {"handle zone bottom right", 1000, 500, kShape, 0, true, 2000.03f, 1000.03f, EditState::Resize,
     GripPosition::BottomRight},
    {"handle zone top middle", 1000, 500, kShape, 0, true, 1500, 499.97f, EditState::Resize, GripPosition::Top},
    {"left column, no row", 1000, 500, kShape, 0, true, 999.97f, 600, EditState::Idle, GripPosition::TopLeft},
};

}  // namespace

TEST_F(CardMouse, HoverHitTestFindsLinesAndShapes) {
    for (const HoverCase& c : kHoverCases) {
        SCOPED_TRACE(c.what);
        card.UnloadAllElements();
        card.ClearZOrderList();
        Element* e = c.x2 == kShape ? Add(ElementKind::Shape, c.x1, c.y1, 1000, 500) : AddLine(c.x1, c.y1, c.x2, c.y2);
        e->BackStyle = 1;
        S.GroupSelected = c.group;
        S.ActiveGrip = GripPosition::TopLeft;
        S.CurrentEditState = EditState::Idle;
        S.PreviousEditState = EditState::Insert;
        card.HoverHitTest(0, c.x, c.y);
        EXPECT_EQ(S.CurrentEditState, c.state);
        EXPECT_EQ(S.ActiveGrip, c.grip);
        if (c.state != EditState::Idle) {
            EXPECT_EQ(S.ScanControl, e->Ref());
            EXPECT_EQ(S.PreviousEditState, EditState::Idle);
        } else {
            EXPECT_EQ(S.PreviousEditState, EditState::Insert);
        }
    }
}

TEST_F(CardMouse, HoverHitTestTieBreaksAndHiddenElements) {
    Element* shape = Add(ElementKind::Shape, 1000, 500, 1000, 500);
    shape->BackStyle = 1;
    Element* line = AddLine(1500, 300, 1500, 900);
    card.HoverHitTest(0, 1500, 600);
    EXPECT_EQ(S.ScanControl, line->Ref());  // the later entry is in front
    line->Visible = false;                  // cut: hidden but still listed
    card.HoverHitTest(0, 1500, 600);
    EXPECT_EQ(S.ScanControl, shape->Ref());
    shape->BackStyle = 0;  // a transparent shape only by its outline
    S.CurrentEditState = EditState::Idle;
    card.HoverHitTest(0, 1500, 600);
    EXPECT_FALSE(S.OverElement);
    card.HoverHitTest(0, 1000, 600);
    EXPECT_TRUE(S.OverElement);
    // In Resize the test only clears the flags.
    S.CurrentEditState = EditState::Resize;
    card.HoverHitTest(0, 1000, 600);
    EXPECT_FALSE(S.OverElement);
    EXPECT_EQ(S.CurrentEditState, EditState::Resize);
}

TEST_F(CardMouse, HoverBodyHitOnABackElementBeatsAZoneHitInFront) {
    Element* back = Add(ElementKind::Shape, 1000, 500, 1000, 500);
    back->BackStyle = 1;
    Element* front = Add(ElementKind::Shape, 1600, 800, 300, 100);
    front->BackStyle = 1;
    S.GroupSelected = true;
    card.HoverHitTest(0, 1599.97f, 850);
    EXPECT_EQ(S.CurrentEditState, EditState::OverElement);
    EXPECT_EQ(S.ScanControl, front->Ref());
    EXPECT_EQ(S.ActiveGrip, GripPosition::Left);
}

TEST_F(CardMouse, SnapToGridValueRoundsHalvesDown) {
    const std::pair<float, float> cases[] = {{10.5f, 10}, {10.6f, 11}, {-0.4f, 0}, {-0.6f, -1}, {3, 3}, {-2.5f, -3}};
    for (auto [v, expect] : cases) EXPECT_FLOAT_EQ(card.SnapToGridValue(v), expect) << v;
}

namespace {

struct BandCase {
    const char* what;
    float l, t, w, h;  // a box, or a line from (l, t) to (w, h)
    bool line;
    bool caught;
};

// The band runs from (1000, 1000) to (2000, 2000).
const BandCase kBandCases[] = {
    {"inside", 1200, 1200, 300, 300, false, true},
    {"partly inside", 1800, 1800, 500, 500, false, true},
    {"contains the band", 500, 500, 2000, 2000, false, true},
    {"left edge on the band's left edge", 1000, 1200, 500, 300, false, false},
    {"top edge on the band's top edge", 1200, 1000, 300, 300, false, false},
    {"touches the right edge only", 2000, 1200, 500, 300, false, false},
    {"touches the bottom edge only", 1200, 2000, 300, 300, false, false},
    {"outside", 2500, 2500, 100, 100, false, false},
    {"vertical line through it", 1500, 500, 1500, 2500, true, true},
    {"vertical line on its left edge", 1000, 500, 1000, 2500, true, false},
    {"horizontal line through it", 1200, 1500, 1800, 1500, true, true},
    {"horizontal line on its top edge", 1200, 1000, 1800, 1000, true, false},
    {"slanted line backwards", 2500, 2500, 1500, 1500, true, true},
};

}  // namespace

TEST_F(CardMouse, IntersectsBandUsesStrictEdges) {
    for (const BandCase& c : kBandCases) {
        for (bool backwards : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (backwards ? " (band drawn backwards)" : ""));
            card.UnloadAllElements();
            Element* e = c.line ? AddLine(c.l, c.t, c.w, c.h) : Add(ElementKind::Shape, c.l, c.t, c.w, c.h);
            S.Gesture.AnchorX = S.Gesture.AnchorY = backwards ? 2000 : 1000;
            S.Gesture.DragStarted = false;
            card.DrawBand(0, backwards ? 1000 : 2000, backwards ? 1000 : 2000);
            EXPECT_FLOAT_EQ(card.SelectBox.Left, 1000);
            EXPECT_FLOAT_EQ(card.SelectBox.Height, 1000);
            S.ScanControl = e->Ref();
            card.BandHit = false;
            card.IntersectsBand();
            EXPECT_EQ(card.BandHit, c.caught);
        }
    }
}

TEST_F(CardMouse, SelectInBandTakesVisibleElementsOfTheSideInArrayOrder) {
    Element* shape = Add(ElementKind::Shape, 1200, 1200, 100, 100);
    Element* label = Add(ElementKind::TextLabel, 1300, 1300, 100, 100);
    Element* hidden = Add(ElementKind::Picture, 1300, 1300, 100, 100);
    hidden->Visible = false;
    Element* other = Add(ElementKind::ColorBlock, 1300, 1300, 100, 100);
    other->Tag = "1";
    S.GroupSelection.resize(1);
    S.GroupSelection[0].Marked = true;  // a clipboard entry left from earlier
    S.GroupSelection[0].OffsetX1 = 7;
    S.Gesture.AnchorX = S.Gesture.AnchorY = 1000;
    card.DrawBand(0, 2000, 2000);
    card.SelectInBand(0);
    EXPECT_EQ(Members(), (std::vector<ElementRef>{label->Ref(), shape->Ref()}));
    EXPECT_FALSE(S.GroupSelection[0].Marked);
    EXPECT_FLOAT_EQ(S.GroupSelection[0].OffsetX1, 7);
    EXPECT_FLOAT_EQ(S.GroupSelection[1].OffsetX1, 0);
    EXPECT_TRUE(S.GroupSelected);
    // A band that catches nothing.
    card.DrawBand(0, 1010, 1010);
    card.SelectInBand(0);
    EXPECT_EQ(S.GroupLastIndex, -1);
    EXPECT_FALSE(S.GroupSelected);
}

TEST_F(CardMouse, ShiftPressesBuildTheGroupInOrder) {
    Element* a = Add(ElementKind::TextLabel, 1000, 500, 300, 200);
    Element* f = Add(ElementKind::SymbolField, 2000, 500, 135, 165);
    Element* line = AddLine(3000, 300, 3000, 900);
    S.GroupLastIndex = -1;
    ElementClick(a);
    EXPECT_TRUE(S.SingleSelected);
    ElementClick(f, CardSurface::ShiftMask);
    EXPECT_EQ(Members(), (std::vector<ElementRef>{a->Ref(), f->Ref()}));
    EXPECT_FALSE(S.SingleSelected);
    EXPECT_FALSE(card.Grip[0].Visible);
    EXPECT_EQ(card.GroupMarks.size(), 16u);
    // A line joins through the card's press after the hover found it.
    CardDrag({{3000, 600}}, CardSurface::ShiftMask);
    EXPECT_EQ(Members(), (std::vector<ElementRef>{a->Ref(), f->Ref(), line->Ref()}));
    // Shift on a member adds it again; every operation stays safe with it twice.
    ElementClick(f, CardSurface::ShiftMask);
    EXPECT_EQ(Members().size(), 4u);
    EXPECT_EQ(Members()[3], f->Ref());
    // Shift with Ctrl is a plain press: it keeps the group and makes the label current.
    ElementClick(a, CardSurface::ShiftMask | CardSurface::CtrlMask);
    EXPECT_EQ(Members().size(), 4u);
    EXPECT_EQ(S.SelectedElement, a->Ref());
}

TEST_F(CardMouse, ShiftOnTheCardWithCtrlSelectsTheLineAlone) {
    Element* a = Add(ElementKind::TextLabel, 1000, 500, 300, 200);
    Element* line = AddLine(3000, 300, 3000, 900);
    ElementClick(a);
    S.GroupLastIndex = -1;
    CardDrag({{3000, 600}}, CardSurface::ShiftMask | CardSurface::CtrlMask);
    EXPECT_TRUE(S.SingleSelected);
    EXPECT_FALSE(S.GroupSelected);
    EXPECT_EQ(S.SelectedElement, line->Ref());
    EXPECT_EQ(S.GroupLastIndex, -1);
}

TEST_F(CardMouse, AGoneCurrentElementDoesNotStartTheGroup) {
    Element* gone = Add(ElementKind::TextLabel, 1000, 500, 300, 200);
    Element* b = Add(ElementKind::ColorBlock, 2000, 500, 100, 100);
    ElementClick(gone);
    card.Unload(gone->Ref());
    S.GroupLastIndex = -1;
    ElementClick(b, CardSurface::ShiftMask);
    EXPECT_EQ(Members(), std::vector<ElementRef>{b->Ref()});
    EXPECT_TRUE(S.GroupSelected);
}

TEST_F(CardMouse, RightClicksOpenTheMenuOfTheRightKind) {
    Element* line = AddLine(1000, 300, 1000, 900);
    Element* block = Add(ElementKind::ColorBlock, 2000, 500, 100, 100);
    block->BackColor = 0x00FF00FF;
    OleColor swatch = 0;
    hooks.SetColorBlockSwatch = [&](OleColor c) { swatch = c; };
    // Nothing selected: the card's own menu.
    card.picSection_MouseDown(0, 2, 0, 3000, 2000);
    card.picSection_MouseUp(0, 2, 0, 3000, 2000);
    Select(line);
    Hover(3000, 2000);
    card.picSection_MouseDown(0, 2, 0, 3000, 2000);
    card.picSection_MouseUp(0, 2, 0, 3000, 2000);
    EXPECT_FALSE(S.ZOrderItemsEnabled);  // the pointer is over no line or shape
    EXPECT_EQ(S.CurrentEditState, EditState::Idle);
    ElementClick(block, 0, 2);
    EXPECT_EQ(menus, (std::vector<ElementKind>{ElementKind::None, ElementKind::Line, ElementKind::ColorBlock}));
    EXPECT_TRUE(S.ZOrderItemsEnabled);
    EXPECT_EQ(swatch, 0x00FF00FFu);
    EXPECT_EQ(panels.back(), PropertyPanel::ColorBlock);
    EXPECT_TRUE(S.SingleSelected);  // the flags stay
    EXPECT_EQ(S.SelectedElement, block->Ref());
    EXPECT_FALSE(S.Gesture.MouseIsDown);
    EXPECT_TRUE(undo.empty());
    // With a group the card's menu is the card's own and the marks are drawn again.
    card.AppendGroupMember(line->Ref());
    S.GroupSelected = true;
    S.SingleSelected = false;
    card.picSection_MouseUp(0, 2, 0, 3000, 2000);
    EXPECT_EQ(menus.back(), ElementKind::None);
    EXPECT_EQ(card.GroupMarks.size(), 2u);
}
