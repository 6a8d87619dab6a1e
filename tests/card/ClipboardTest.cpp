#include "CardFixture.h"

// Three elements: a text label, a line and a dashed, hatched shape.
class ElementClipboard : public CardFixture {
protected:
    Element* label = nullptr;
    Element* line = nullptr;
    Element* shape = nullptr;

    void SetUp() override {
        label = Make(ElementKind::TextLabel, 28.35f, 56.7f, 600, 300);
        label->Caption = QStringLiteral("名片");
        label->FontSize = 12;
        label->FontBold = true;
        label->BackStyle = 1;
        label->AutoSize = true;
        label->ForeColor = 0x00336699;
        line = Make(ElementKind::Line, 100, 200, 900, 200);
        line->BorderWidth = 3;
        line->BorderStyle = 2;
        shape = Make(ElementKind::Shape, 1000.4f, 1000.5f, 300, 200);
        shape->BorderStyle = 3;
        shape->FillStyle = 5;
        shape->BackColor = 0x000000FF;
        shape->Shape = 4;
    }

    Element* Newest(ElementKind kind) { return card.Array(kind).At(card.CounterOf(kind)); }
    int Count(ElementKind kind) { return int(card.Array(kind).Loaded().size()); }
};

TEST_F(ElementClipboard, CopyOfAGroupPastesOnTheGridWithTheListedProperties) {
    SelectGroup({label, line, shape});
    card.RunCardCommand("Copy");
    EXPECT_TRUE(S.ClipboardFilled);
    EXPECT_FALSE(S.GroupSelected);
    EXPECT_FALSE(S.DocumentSaved);  // copy marks the card modified as well
    S.DocumentSaved = true;
    card.RunCardCommand("Paste");
    EXPECT_FALSE(S.DocumentSaved);

    Element* l2 = Newest(ElementKind::TextLabel);
    ASSERT_NE(l2, label);
    EXPECT_FLOAT_EQ(l2->Left, 28);
    EXPECT_FLOAT_EQ(l2->Top, 57);
    EXPECT_EQ(l2->Caption, QStringLiteral("名片"));
    EXPECT_EQ(l2->FontSize, 12);
    EXPECT_TRUE(l2->FontBold);
    EXPECT_EQ(l2->ForeColor, 0x00336699u);
    EXPECT_EQ(l2->Width, 600);
    EXPECT_EQ(l2->BackStyle, 0);  // pasted transparent
    EXPECT_FALSE(l2->AutoSize);
    EXPECT_EQ(l2->LinkTimeout, int16_t(ElementKind::TextLabel));
    EXPECT_EQ(l2->Tag, "0");
    EXPECT_TRUE(l2->Visible);

    Element* n2 = Newest(ElementKind::Line);
    EXPECT_NEAR(n2->X1, 156.7, 1e-3);
    EXPECT_NEAR(n2->Y2, 256.7, 1e-3);
    EXPECT_EQ(n2->BorderWidth, 3);
    EXPECT_EQ(n2->BorderStyle, 2);

    Element* s2 = Newest(ElementKind::Shape);
    EXPECT_FLOAT_EQ(s2->Left, 1000);  // 1000.4 + 0.1 is an exact half: down
    EXPECT_FLOAT_EQ(s2->Top, 1001);
    EXPECT_EQ(s2->BorderStyle, 1);  // solid again
    EXPECT_EQ(s2->FillStyle, 1);    // no fill
    EXPECT_EQ(s2->BackColor, 0x000000FFu);
    EXPECT_EQ(s2->Shape, 4);

    // The copies lie in front, in the order of the entries; the last is the current element.
    EXPECT_EQ(ZOrderNames(), (std::vector<QString>{"Label1", "Lin1", "Shape1", "Label2", "Lin2", "Shape2"}));
    EXPECT_EQ(S.SelectedElement, s2->Ref());
    // One Added step that holds the new copies; the clipboard is back afterwards.
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].action, UndoAction::Added);
    EXPECT_EQ(steps[0].snapshot, (std::vector<ElementRef>{l2->Ref(), n2->Ref(), s2->Ref()}));
    ASSERT_EQ(S.GroupSelection.size(), 3u);
    EXPECT_EQ(S.GroupSelection[0].Element, label->Ref());
    EXPECT_TRUE(S.GroupSelection[2].Marked);
    EXPECT_FALSE(S.GroupSelected);
    EXPECT_FALSE(S.SingleSelected);
}

TEST_F(ElementClipboard, PasteAfterAClickLandsOnTheAnchorButLinesFollowTheirSource) {
    SelectGroup({label, line});
    card.CopyObj_Click();
    SelectSingle(shape);  // a click on another element
    S.Gesture.AnchorX = 700;
    S.Gesture.AnchorY = 800;
    card.PasteObj_Click();
    Element* l2 = Newest(ElementKind::TextLabel);
    EXPECT_FLOAT_EQ(l2->Left, 700);
    EXPECT_FLOAT_EQ(l2->Top, 800);
    EXPECT_NEAR(Newest(ElementKind::Line)->X1, 156.7, 1e-3);
    EXPECT_TRUE(S.SingleSelected);  // the flags are as before the paste
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].snapshot.size(), 2u);
}

TEST_F(ElementClipboard, SnapToGridRoundsToWholeTwipsHalfDown) {
    const std::pair<float, float> kCases[] = {{100.1f, 100}, {28.45f, 28}, {56.8f, 57}, {1000.5f, 1000}, {1000.6f, 1001}, {-0.4f, 0}, {-0.6f, -1}};
    for (auto [in, out] : kCases) EXPECT_FLOAT_EQ(card.SnapToGridValue(in), out) << in;
    EXPECT_FLOAT_EQ(CardSurface::ClampToLimit(-5, 5103), 0);
    EXPECT_FLOAT_EQ(CardSurface::ClampToLimit(6000, 5103), 5103);
    EXPECT_FLOAT_EQ(CardSurface::ClampToLimit(5103, 5103), 5103);
}

TEST_F(ElementClipboard, CutHidesAndEveryPasteCopiesAgain) {
    SelectGroup({label, line, shape});
    card.CutObj_Click();
    EXPECT_FALSE(label->Visible);
    EXPECT_FALSE(shape->Visible);
    EXPECT_EQ(card.ZOrderCount, 3);  // cut elements keep their entries until purged
    card.PasteObj_Click();
    card.PasteObj_Click();
    EXPECT_EQ(Count(ElementKind::TextLabel), 3);
    EXPECT_EQ(Count(ElementKind::Line), 3);
    EXPECT_TRUE(card.Array(ElementKind::TextLabel).IsLoaded(1));  // still on the clipboard
    EXPECT_EQ(card.ZOrderCount, 9);
    // Both pastes put their line copy on the same place.
    EXPECT_FLOAT_EQ(card.Lin.At(2)->X1, card.Lin.At(3)->X1);
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(ElementClipboard, ANewClipboardPurgesTheOldCutElementsAndTheirEntries) {
    SelectSingle(label);
    card.CutObj_Click();
    SelectSingle(shape);
    card.CopyObj_Click();  // the clipboard now holds the shape only
    card.PasteObj_Click();
    EXPECT_FALSE(card.Label.IsLoaded(1));
    EXPECT_EQ(ZOrderNames(), (std::vector<QString>{"Lin1", "Shape1", "Shape2"}));
}

TEST_F(ElementClipboard, DeleteKeyKeepsACopiedElementPasteable) {
    SelectSingle(label);
    card.CopyObj_Click();
    SelectSingle(label);  // clicked again
    card.picSection_KeyDown(46, 0);
    EXPECT_FALSE(label->Visible);
    EXPECT_TRUE(card.Label.IsLoaded(1));
    EXPECT_EQ(ZOrderNames(), (std::vector<QString>{"Lin1", "Shape1"}));
    EXPECT_TRUE(S.ClipboardFilled);
    EXPECT_FALSE(S.SingleSelected);
    S.Gesture.AnchorX = S.Gesture.AnchorY = 0;
    card.PasteObj_Click();
    Element* l2 = Newest(ElementKind::TextLabel);
    EXPECT_EQ(l2->Index, 2);
    EXPECT_EQ(l2->Caption, QStringLiteral("名片"));
    EXPECT_EQ(ZOrderNames(), (std::vector<QString>{"Lin1", "Shape1", "Label2"}));
}

TEST_F(ElementClipboard, DeleteCommandEmptiesTheClipboard) {
    SelectSingle(label);
    card.CopyObj_Click();
    SelectSingle(shape);
    card.RunCardCommand("Delete");
    EXPECT_FALSE(S.ClipboardFilled);
    EXPECT_FALSE(card.Shape.IsLoaded(1));
    steps.clear();
    card.PasteObj_Click();
    EXPECT_EQ(Count(ElementKind::TextLabel), 1);
    EXPECT_TRUE(steps.empty());
}

TEST_F(ElementClipboard, DeletingAGroupUnloadsTheUnmarkedMembersAndForgetsThem) {
    SelectGroup({label, line, label});  // a member listed twice
    card.DeleteSelectedCtlObject();
    EXPECT_FALSE(card.Label.IsLoaded(1));
    EXPECT_FALSE(card.Lin.IsLoaded(1));
    EXPECT_EQ(ZOrderNames(), (std::vector<QString>{"Shape1"}));
    EXPECT_EQ(card.ZOrderList.size(), 1u);
    EXPECT_FALSE(S.GroupSelected);
    EXPECT_TRUE(S.SelectedElement.isNull());  // no reference to a dead element stays behind
    for (const GroupMember& m : S.GroupSelection) EXPECT_TRUE(m.Element.isNull());
    // A new element takes the next index and the next place.
    Element* next = Make(ElementKind::TextLabel, 0, 0, 10, 10);
    EXPECT_EQ(next->Index, 2);
    EXPECT_EQ(ZOrderNames(), (std::vector<QString>{"Shape1", "Label2"}));
}

TEST_F(ElementClipboard, MarkedGroupMembersStayHiddenAfterDelete) {
    SelectGroup({label, shape});
    card.CopyObj_Click();
    S.GroupSelected = true;              // selected again, the entries reused
    S.GroupSelection[1].Marked = false;  // only the label is still on the clipboard
    card.DeleteSelectedCtlObject();
    EXPECT_TRUE(card.Label.IsLoaded(1));
    EXPECT_FALSE(label->Visible);
    EXPECT_FALSE(card.Shape.IsLoaded(1));
    EXPECT_EQ(ZOrderNames(), (std::vector<QString>{"Lin1"}));
}

TEST_F(ElementClipboard, PasteAfterOpeningAnotherCardCopiesNothingDead) {
    SelectSingle(label);
    card.CopyObj_Click();
    card.UnloadAllElements();  // what opening a card does first
    card.ClearZOrderList();
    card.LabelCount = 0;
    Element* other = Make(ElementKind::TextLabel, 5, 5, 50, 50);  // takes the old index 1
    other->Caption = QStringLiteral("另一张");
    card.PasteObj_Click();
    EXPECT_EQ(Count(ElementKind::TextLabel), 1);
    EXPECT_TRUE(other->Visible);
    ASSERT_EQ(steps.size(), 1u);  // the step is still recorded, empty
    EXPECT_TRUE(steps[0].snapshot.empty());
}

TEST_F(ElementClipboard, PasteAfterUndoCreatesNothingAndKeepsHiddenElements) {
    SelectSingle(label);
    card.CutObj_Click();
    S.GroupSelection.assign(1, GroupMember{});  // what undo leaves behind
    card.PasteObj_Click();
    EXPECT_EQ(Count(ElementKind::TextLabel), 1);
    EXPECT_TRUE(card.Label.IsLoaded(1));
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(ElementClipboard, DeleteWithNothingSelectedOnlyMarksTheCard) {
    S.Gesture.MouseIsDown = true;
    S.CurrentEditState = EditState::Move;
    card.picSection_KeyDown(46, 1);  // Shift+Delete deletes like Delete
    EXPECT_EQ(card.ZOrderCount, 3);
    EXPECT_FALSE(S.DocumentSaved);
    EXPECT_FALSE(S.Gesture.MouseIsDown);
    EXPECT_EQ(S.CurrentEditState, EditState::Idle);
}
