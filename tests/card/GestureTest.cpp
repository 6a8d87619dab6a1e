#include "CardMouseFixture.h"

using G = GripPosition;

TEST_F(CardMouse, CreatingRecordsOneAddedStepAtTheRelease) {
    card.optAction_Click(int16_t(ElementKind::Shape));
    EXPECT_EQ(S.CurrentEditState, EditState::Insert);
    Hover(1000, 500);
    card.picSection_MouseDown(0, 1, 0, 1000, 500);
    EXPECT_TRUE(S.Gesture.CreatingElement);
    card.picSection_MouseMove(0, 1, 0, 1015, 515);
    EXPECT_EQ(S.CurrentEditState, EditState::Resize);
    EXPECT_EQ(S.ActiveGrip, G::BottomRight);
    card.picSection_MouseMove(0, 1, 0, 1600, 900);
    EXPECT_TRUE(undo.empty());
    card.picSection_MouseUp(0, 1, 0, 1600, 900);
    EXPECT_EQ(undo, std::vector<UndoAction>{UndoAction::Added});
    const Element* e = card.Shape.At(1);
    ASSERT_TRUE(e);
    ExpectBox(*e, {1000, 500, 600, 400});
    EXPECT_EQ(S.CurrentEditState, EditState::Idle);
    EXPECT_EQ(S.ChosenTool, ElementKind::None);  // one element a tool
    EXPECT_TRUE(S.SingleSelected);
    EXPECT_TRUE(card.Grip[2].Visible);
    EXPECT_FALSE(S.DocumentSaved);
    EXPECT_FLOAT_EQ(S.SelectionRight, 1600);
}

TEST_F(CardMouse, AClickWithACreationToolCreatesNothing) {
    card.optAction_Click(int16_t(ElementKind::TextLabel));
    CardDrag({{1000, 500}});
    EXPECT_TRUE(card.AllElements().empty());
    EXPECT_TRUE(undo.empty());
    EXPECT_EQ(S.ChosenTool, ElementKind::None);
    EXPECT_EQ(S.CurrentEditState, EditState::Idle);
    EXPECT_EQ(card.ZOrderCount, 0);
}

TEST_F(CardMouse, ANewLineRunsFromTheReleaseToTheFirstMove) {
    card.optAction_Click(int16_t(ElementKind::Line));
    CardDrag({{1000, 500}, {1015, 4000}, {2000, 1500}});
    const Element* l = card.Lin.At(1);
    ASSERT_TRUE(l);
    EXPECT_FLOAT_EQ(l->X1, 2000);
    EXPECT_FLOAT_EQ(l->Y1, 1500);
    EXPECT_FLOAT_EQ(l->X2, 1015);
    EXPECT_FLOAT_EQ(l->Y2, 3061.8f);  // held to the card
    EXPECT_EQ(undo, std::vector<UndoAction>{UndoAction::Added});
}

TEST_F(CardMouse, PressOnAGripRecordsResizedAtThePressEvenWithoutAMove) {
    Element* e = Add(ElementKind::Shape, 1000, 500, 1000, 500);
    Select(e);
    card.ShowGrips(0);
    Hover(2000, 1000);  // the bottom-right grip's centre
    EXPECT_EQ(S.CurrentEditState, EditState::Resize);
    EXPECT_EQ(S.ActiveGrip, G::BottomRight);
    EXPECT_EQ(card.Pointer, PointerShape::SizeNWSE);
    card.picSection_MouseDown(0, 1, 0, 2000, 1000);
    EXPECT_EQ(undo, std::vector<UndoAction>{UndoAction::Resized});
    card.picSection_MouseUp(0, 1, 0, 2000, 1000);
    EXPECT_EQ(undo.size(), 1u);
    EXPECT_EQ(S.CurrentEditState, EditState::Resize);  // until the next hover
    CardDrag({{2000, 1000}, {2300, 1200}});
    EXPECT_EQ(undo, (std::vector<UndoAction>{UndoAction::Resized, UndoAction::Resized}));
    ExpectBox(*e, {1000, 500, 1300, 700});
    Hover(4000, 2500);
    EXPECT_EQ(S.CurrentEditState, EditState::Idle);
}

TEST_F(CardMouse, ACreationToolOverAGripResizesInsteadOfCreating) {
    Element* e = Add(ElementKind::Shape, 1000, 500, 1000, 500);
    Select(e);
    card.ShowGrips(0);
    card.optAction_Click(int16_t(ElementKind::TextLabel));
    CardDrag({{2000, 1000}, {2200, 1100}});
    EXPECT_EQ(card.AllElements().size(), 1u);
    ExpectBox(*e, {1000, 500, 1200, 600});
    EXPECT_EQ(undo, std::vector<UndoAction>{UndoAction::Resized});
    EXPECT_EQ(S.ChosenTool, ElementKind::None);
}

TEST_F(CardMouse, PressOnALineMovesItWithOneMovedStep) {
    Element* l = AddLine(1000, 500, 2000, 1000);
    Hover(1500, 760);  // on the slope band
    EXPECT_EQ(S.CurrentEditState, EditState::OverElement);
    EXPECT_EQ(card.Pointer, PointerShape::SizeAll);
    card.picSection_MouseDown(0, 1, 0, 1500, 760);
    EXPECT_EQ(S.CurrentEditState, EditState::Move);
    EXPECT_EQ(panels.back(), PropertyPanel::LineShape);
    EXPECT_TRUE(S.SingleSelected);
    card.picSection_MouseMove(0, 1, 0, 1600, 800);
    card.picSection_MouseMove(0, 1, 0, 1700, 860);
    card.picSection_MouseUp(0, 1, 0, 1700, 860);
    EXPECT_EQ(undo, std::vector<UndoAction>{UndoAction::Moved});
    EXPECT_FLOAT_EQ(l->X1, 1200);
    EXPECT_FLOAT_EQ(l->Y1, 600);
    EXPECT_EQ(S.CurrentEditState, EditState::Idle);
    EXPECT_TRUE(card.Grip[0].Visible);  // a single line shows its grips again
    EXPECT_FLOAT_EQ(card.Grip[1].Left + card.Grip[1].Width / 2, 2200);
}

TEST_F(CardMouse, BandOnEmptyCardRecordsNothingAndGroupsWhatItTouches) {
    Element* a = Add(ElementKind::TextLabel, 1000, 1000, 300, 200);
    Element* b = Add(ElementKind::Shape, 3000, 2000, 300, 200);
    CardDrag({{500, 500}, {800, 800}, {1100, 1100}});
    EXPECT_TRUE(undo.empty());
    EXPECT_TRUE(S.GroupSelected);
    EXPECT_EQ(Members(), std::vector<ElementRef>{a->Ref()});
    EXPECT_FALSE(S.SingleSelected);
    EXPECT_FALSE(card.SelectBox.Visible);
    EXPECT_EQ(card.GroupMarks.size(), 8u);
    EXPECT_EQ(S.CurrentEditState, EditState::Idle);
    // A click on empty card deselects everything.
    CardDrag({{4000, 2800}});
    EXPECT_FALSE(S.GroupSelected);
    EXPECT_EQ(S.GroupLastIndex, -1);
    EXPECT_TRUE(card.GroupMarks.empty());
    (void)b;
}

TEST_F(CardMouse, DraggingALabelMovesItsOutlineAndDropsItAtTheRelease) {
    Element* e = Add(ElementKind::TextLabel, 1000, 500, 600, 300);
    const ElementRef r = e->Ref();
    card.ElementMouseDown(r, 1, 0, 100, 50);
    EXPECT_EQ(panels.back(), PropertyPanel::Text);
    EXPECT_TRUE(S.SingleSelected);
    card.ElementMouseMove(r, 1, 0, 150, 80);
    card.ElementMouseMove(r, 1, 0, 400, 250);
    EXPECT_FLOAT_EQ(e->Left, 1000);  // the element waits for the release
    EXPECT_FLOAT_EQ(card.SelectBox.Left, 1300);
    EXPECT_FLOAT_EQ(card.SelectBox.Top, 700);
    EXPECT_TRUE(card.Guide[0].Visible);
    EXPECT_FLOAT_EQ(card.Guide[1].Left, 1300);
    EXPECT_FALSE(card.Grip[0].Visible);
    card.ElementMouseUp(r, 1, 0, 400, 250);
    EXPECT_EQ(undo, std::vector<UndoAction>{UndoAction::Moved});
    EXPECT_FLOAT_EQ(e->Left, 1300);
    EXPECT_FLOAT_EQ(e->Top, 700);
    EXPECT_TRUE(card.Grip[0].Visible);
    EXPECT_FALSE(card.Guide[0].Visible);
    EXPECT_EQ(S.CurrentEditState, EditState::OverElement);
    EXPECT_EQ(S.CurrentKind, ElementKind::TextLabel);
    EXPECT_FALSE(S.DocumentSaved);
}

TEST_F(CardMouse, AClickThatChangesNothingLeavesTheCardSaved) {
    struct Case { ElementKind kind; PropertyPanel panel; };
    const Case kCases[] = {{ElementKind::Picture, PropertyPanel::Logo},
                           {ElementKind::TextLabel, PropertyPanel::Text},
                           {ElementKind::ColorBlock, PropertyPanel::ColorBlock},
                           {ElementKind::SymbolField, PropertyPanel::Text}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.kind));
        Element* e = Add(c.kind, 1000, 500, 600, 300);
        S.DocumentSaved = true;
        ElementClick(e);
        ExpectBox(*e, {1000, 500, 600, 300});
        EXPECT_TRUE(undo.empty());
        EXPECT_TRUE(S.DocumentSaved);
        EXPECT_EQ(S.CurrentKind, c.kind);
        EXPECT_EQ(panels.back(), c.panel);
        EXPECT_TRUE(card.Grip[0].Visible);
        ElementClick(e, 0, 2);  // the context menu, then the release
        card.ElementMouseUp(e->Ref(), 2, 0, 10, 10);
        EXPECT_TRUE(S.DocumentSaved);
    }
    // A click on empty card, for comparison.
    CardDrag({{3000, 2000}});
    EXPECT_TRUE(S.DocumentSaved);
}

TEST_F(CardMouse, AClickThatFitsALabelToItsCaptionOrADragBackChangesTheCard) {
    autoSizeTicked = true;
    Element* label = Add(ElementKind::TextLabel, 1000, 500, 90, 75);
    label->Caption = QStringLiteral("一个很长的标签文字");
    ElementClick(label);
    EXPECT_FALSE(S.DocumentSaved);

    S.DocumentSaved = true;
    Element* picture = Add(ElementKind::Picture, 2000, 500, 600, 300);
    ElementDrag(picture, {{10, 10}, {200, 10}, {10, 10}});
    ExpectBox(*picture, {2000, 500, 600, 300});
    EXPECT_EQ(undo, std::vector<UndoAction>{UndoAction::Moved});
    EXPECT_FALSE(S.DocumentSaved) << "a drag is a step of its own";
}

TEST_F(CardMouse, DraggingAGroupMemberMovesTheOthersLive) {
    Element* a = Add(ElementKind::TextLabel, 1000, 500, 300, 200);
    Element* b = Add(ElementKind::ColorBlock, 2000, 1000, 100, 100);
    ElementClick(a);
    ElementClick(b, CardSurface::ShiftMask);
    ASSERT_TRUE(S.GroupSelected);
    const ElementRef r = b->Ref();
    card.ElementMouseDown(r, 1, 0, 10, 10);
    card.ElementMouseMove(r, 1, 0, 110, 60);
    EXPECT_FLOAT_EQ(a->Left, 1100);  // live
    EXPECT_FLOAT_EQ(a->Top, 550);
    EXPECT_FLOAT_EQ(b->Left, 2000);  // at the release
    EXPECT_FALSE(card.Guide[0].Visible);
    card.ElementMouseUp(r, 1, 0, 110, 60);
    EXPECT_FLOAT_EQ(b->Left, 2100);
    EXPECT_FLOAT_EQ(b->Top, 1050);
    EXPECT_EQ(undo, std::vector<UndoAction>{UndoAction::Moved});
    EXPECT_EQ(card.GroupMarks.size(), 16u);
}

TEST_F(CardMouse, ANewSymbolFieldOpensTheDialogBeforeTheAddedStep) {
    card.optAction_Click(int16_t(ElementKind::SymbolField));
    CardDrag({{1000, 500}, {1015, 515}, {1300, 800}});
    EXPECT_EQ(log, (std::vector<std::string>{"symbol", "undo1"}));
    EXPECT_FALSE(S.NewSymbolField);
    EXPECT_EQ(S.ChosenTool, ElementKind::None);
}

TEST_F(CardMouse, ASymbolFieldReleaseRestoresThePreviousState) {
    Element* f = Add(ElementKind::SymbolField, 1000, 500, 135, 165);
    ElementDrag(f, {{10, 10}, {40, 40}, {70, 70}});
    EXPECT_EQ(S.CurrentEditState, EditState::Move);  // as the last drag step left it
    EXPECT_FLOAT_EQ(f->Left, 1060);
    EXPECT_EQ(S.CurrentKind, ElementKind::SymbolField);
}

TEST_F(CardMouse, HoveringAnElementOnlySetsTheStateAndThePointer) {
    Element* e = Add(ElementKind::TextLabel, 1000, 500, 600, 300);
    card.ElementMouseMove(e->Ref(), 0, 0, 30.5f, 40);
    EXPECT_EQ(S.CurrentEditState, EditState::OverElement);
    EXPECT_EQ(card.Pointer, PointerShape::SizeAll);
    EXPECT_FLOAT_EQ(S.Gesture.HoverX, 30);  // half to even
    EXPECT_TRUE(card.Marks.PointerShown);
    EXPECT_FLOAT_EQ(card.Marks.PointerLeftMm, 1030 / 56.7f + 8);
    EXPECT_TRUE(undo.empty());
    EXPECT_FALSE(card.SelectBox.Visible);
}

TEST_F(CardMouse, AutoSizeTickedTurnsANewLabelToItsCaption) {
    autoSizeTicked = true;
    Element* e = Add(ElementKind::TextLabel, 1000, 500, 90, 75);
    e->Caption = QStringLiteral("一个很长的标签文字");
    ElementClick(e);
    EXPECT_TRUE(e->AutoSize);
    EXPECT_GT(e->Width, 90);
}
