#include "DocumentFixture.h"

#include "card/ElementFields.h"

class Undo : public DocumentTest {
protected:
    UndoHistory& h = doc.Undo;
    int commandStateUpdates = 0;

    void SetUp() override {
        DocumentTest::SetUp();
        h.InstallInto(hooks);
        hooks.UpdateCommandStates = [this] { ++commandStateUpdates; };
    }
    void Select(Element* e) {
        S.SelectedElement = e->Ref();
        S.SingleSelected = true;
        S.GroupSelected = false;
    }
    // A command of the card: records through the hook, then changes.
    template <typename F>
    void Edit(UndoAction action, F change) {
        CardHooks::Call(hooks.RecordUndoStep, UndoKind::Elements, action);
        change();
    }
};

TEST_F(Undo, RecordingTakesTheSelection) {
    Element* label = Make(ElementKind::TextLabel);
    Select(label);
    h.RecordUndoStep(UndoKind::Elements, UndoAction::Changed);
    EXPECT_EQ(h.UndoPosition, 1);
    EXPECT_TRUE(h.UndoPending);
    EXPECT_EQ(h.LastUndoAction, UndoAction::Changed);
    ASSERT_EQ(h.UndoSnapshots.size(), 2u);
    EXPECT_EQ(h.UndoSnapshots[1].Step, 1);
    EXPECT_EQ(h.UndoSnapshots[1].Element.Name, "Label");
    EXPECT_EQ(h.UndoSnapshots[1].Element.Kind, 2);
    // Nothing selected: a numbered step without snapshots.
    S.SingleSelected = false;
    h.RecordUndoStep(UndoKind::Elements, UndoAction::Moved);
    EXPECT_EQ(h.UndoPosition, 2);
    EXPECT_EQ(h.UndoSnapshots.size(), 2u);
    // Clearing leaves the pending flag and the last action.
    h.ClearUndoHistory();
    EXPECT_EQ(h.UndoPosition, 0);
    EXPECT_EQ(h.UndoSteps.size(), 1u);
    EXPECT_TRUE(h.UndoPending);
    EXPECT_EQ(h.LastUndoAction, UndoAction::Moved);
}

TEST_F(Undo, SnapshotFieldsByKind) {
    Element* line = Make(ElementKind::Line);
    line->X1 = 10; line->Y2 = 40; line->Left = 99; line->BorderWidth = 4;
    Element* block = Make(ElementKind::ColorBlock);
    Element* field = Make(ElementKind::SymbolField);
    Element* pic = Make(ElementKind::Picture);
    Element* label = Make(ElementKind::TextLabel);
    label->BackStyle = 1;
    label->DataField = "df";
    S.GroupSelection.clear();
    for (Element* e : {line, block, field, pic, label}) S.GroupSelection.push_back(GroupMember{false, {}, e->Ref()});
    S.GroupSelected = true;
    S.SingleSelected = false;
    h.RecordUndoStep(UndoKind::Elements, UndoAction::Changed);
    ASSERT_EQ(h.UndoSnapshots.size(), 6u);
    const ElementRecord& l = h.UndoSnapshots[1].Element;
    EXPECT_EQ(l.Kind, 4);
    EXPECT_EQ(l.X1, 10);
    EXPECT_EQ(l.Y2, 40);
    EXPECT_EQ(l.Left, 0);  // a line has end points only
    EXPECT_EQ(l.BorderWidth, 4);
    EXPECT_EQ(h.UndoSnapshots[2].Element.Kind, 7);
    EXPECT_EQ(h.UndoSnapshots[3].Element.Kind, 1);
    EXPECT_EQ(h.UndoSnapshots[4].Element.Kind, 6);
    EXPECT_EQ(h.UndoSnapshots[5].Element.BackStyle, 1);
    EXPECT_EQ(h.UndoSnapshots[5].Element.DataField, "df");
    for (size_t i = 1; i < 6; ++i) EXPECT_EQ(h.UndoSnapshots[i].Step, 1);
}

TEST_F(Undo, GroupOfThreeIsOneStepOfThreeSnapshots) {
    Element* a = Make(ElementKind::Shape);
    Element* b = Make(ElementKind::Line);
    Element* c = Make(ElementKind::TextLabel);
    S.GroupSelection = {GroupMember{false, {}, a->Ref()}, GroupMember{false, {}, b->Ref()}, GroupMember{false, {}, c->Ref()}};
    S.GroupSelected = true;
    // A single selection wins when both flags are set.
    S.SingleSelected = true;
    S.SelectedElement = c->Ref();
    h.RecordUndoStep(UndoKind::Elements, UndoAction::Moved);
    EXPECT_EQ(h.UndoSnapshots.size(), 2u);
    S.SingleSelected = false;
    h.RecordUndoStep(UndoKind::Elements, UndoAction::Moved);
    ASSERT_EQ(h.UndoSnapshots.size(), 5u);
    EXPECT_EQ(h.UndoSteps.size(), 3u);
    const QStringList names = {"Shape", "Lin", "Label"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(h.UndoSnapshots[size_t(i) + 2].Step, 2);
        EXPECT_EQ(h.UndoSnapshots[size_t(i) + 2].Element.Name, names[i]);
    }
}

TEST_F(Undo, RecordingAfterUndoDropsTheRedoTail) {
    Element* e = Make(ElementKind::Shape);
    Select(e);
    for (int i = 0; i < 5; ++i) Edit(UndoAction::Changed, [&] { e->Width += 15; });
    ASSERT_EQ(h.UndoPosition, 5);
    h.ApplyUndoRedo(-1);
    h.ApplyUndoRedo(-1);
    ASSERT_EQ(h.UndoPosition, 3);
    Select(e);
    h.RecordUndoStep(UndoKind::Elements, UndoAction::Moved);
    EXPECT_EQ(h.UndoPosition, 4);
    ASSERT_EQ(h.UndoSteps.size(), 5u);
    EXPECT_EQ(h.UndoSteps[4].Action, UndoAction::Moved);
    EXPECT_FALSE(h.RedoEnabled());
    for (size_t i = 1; i < h.UndoSnapshots.size(); ++i) EXPECT_LE(h.UndoSnapshots[i].Step, 4);
    EXPECT_EQ(h.UndoSnapshots.back().Step, 4);
    EXPECT_EQ(h.UndoSnapshots.size(), 5u);  // steps 1, 2, 3 and the new 4
}

TEST_F(Undo, FontChangeUndoneAndRedone) {
    Element* label = Make(ElementKind::TextLabel);
    label->FontName = "宋体";
    label->FontSize = 9;
    Select(label);
    Edit(UndoAction::Changed, [&] { label->FontName = "黑体"; label->FontSize = 14; });
    S.DocumentSaved = true;
    h.mnuUndo_Click();
    EXPECT_EQ(label->FontName, "宋体");
    EXPECT_EQ(label->FontSize, 9);
    EXPECT_EQ(h.UndoPosition, 1);
    EXPECT_EQ(h.UndoSteps.size(), 3u);  // the state after the change was recorded first
    EXPECT_FALSE(S.SingleSelected);
    EXPECT_FALSE(S.DocumentSaved);
    EXPECT_GT(commandStateUpdates, 0);
    EXPECT_TRUE(h.RedoEnabled());
    h.mnuRedo_Click();
    EXPECT_EQ(label->FontName, "黑体");
    EXPECT_EQ(label->FontSize, 14);
    EXPECT_FALSE(h.RedoEnabled());
    label->FontSize = 20;  // a second redo does nothing
    h.mnuRedo_Click();
    EXPECT_EQ(label->FontSize, 20);
    EXPECT_EQ(h.UndoPosition, 2);
}

// Each redo puts back what its step's change left, so redo after redo returns the card through
// the states the undos passed, to the card the undos began from.
TEST_F(Undo, EachRedoRetracesOneUndo) {
    Element* label = Make(ElementKind::TextLabel);
    Element* block = Make(ElementKind::ColorBlock);
    auto command = [&](Element* e, UndoAction action, void (*edit)(Element&)) {
        Select(e);
        CardChange change(card, action);
        edit(*e);
    };
    command(label, UndoAction::Changed, [](Element& e) { e.FontBold = true; });
    command(block, UndoAction::Changed, [](Element& e) { e.BackColor = 0x000000FF; });
    command(label, UndoAction::Changed, [](Element& e) { e.Caption = "A"; });
    command(label, UndoAction::Changed, [](Element& e) { e.Caption = "AB"; });
    command(block, UndoAction::Moved, [](Element& e) { e.Left = 600; });
    {
        CardChange dragGoesOn(card);  // the later events of a drag take no step of their own
        block->Left = 900;
    }
    // The card as a file would hold it, element by element.
    auto cardNow = [&] {
        std::vector<ElementRecord> out;
        for (const Element* e : card.AllElements()) {
            ElementRecord r;
            ElementFields::ToRecord(*e, r, FieldUse::FileWrite);
            out.push_back(r);
        }
        return out;
    };
    std::vector<std::vector<ElementRecord>> beforeEachUndo;
    while (h.UndoEnabled()) {
        beforeEachUndo.push_back(cardNow());
        h.mnuUndo_Click();
    }
    ASSERT_EQ(beforeEachUndo.size(), 6u);  // five steps and the state after the last
    EXPECT_FALSE(label->FontBold);
    EXPECT_EQ(block->BackColor, 0u);
    for (size_t i = beforeEachUndo.size(); i-- > 0;) {
        SCOPED_TRACE(testing::Message() << "redo " << beforeEachUndo.size() - i);
        ASSERT_TRUE(h.RedoEnabled());
        h.mnuRedo_Click();
        EXPECT_EQ(cardNow(), beforeEachUndo[i]);
    }
    EXPECT_FALSE(h.RedoEnabled());
    EXPECT_TRUE(label->FontBold);
    EXPECT_EQ(label->Caption, "AB");
    EXPECT_EQ(block->BackColor, 0x000000FFu);
    EXPECT_EQ(block->Left, 900);
}

TEST_F(Undo, UndoOfACreationUnloadsAndRedoBringsItBack) {
    Make(ElementKind::TextLabel);
    Element* e = Make(ElementKind::TextLabel);
    e->Caption = "新的";
    e->Left = 600;
    e->BackColor = 0x00112233;
    Select(e);
    h.RecordUndoStep(UndoKind::Elements, UndoAction::Added);
    h.mnuUndo_Click();
    EXPECT_EQ(card.Label.At(2), nullptr);
    EXPECT_EQ(card.Find(S.SelectedElement), nullptr);  // the reference is never followed
    EXPECT_EQ(card.ZOrderCount, 2);                       // undo leaves the z-order list alone
    h.mnuRedo_Click();
    Element* back = card.Label.At(2);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Caption, "新的");
    EXPECT_EQ(back->Left, 600);
    EXPECT_EQ(back->BackColor, 0x00112233u);
    EXPECT_EQ(back->Tag, "0");
    EXPECT_TRUE(back->Visible);
    EXPECT_EQ(back->LinkTimeout, 2);
    EXPECT_EQ(card.LabelCount, 2);
    EXPECT_EQ(h.UndoPosition, 2);
    // Redo again over a loaded element leaves it untouched.
    back->Left = 1234;
    h.UndoPosition = 1;
    h.ApplyUndoRedo(0);
    EXPECT_EQ(card.Label.At(2)->Left, 1234);
}

TEST_F(Undo, ColourBlockComesBackOpaque) {
    Element* block = Make(ElementKind::ColorBlock);
    Element* label = Make(ElementKind::TextLabel);
    block->BackStyle = 0;  // whatever the snapshot says
    label->BackStyle = 0;
    S.GroupSelection = {GroupMember{false, {}, block->Ref()}, GroupMember{false, {}, label->Ref()}};
    S.GroupSelected = true;
    S.SingleSelected = false;
    Edit(UndoAction::Changed, [&] { block->BackColor = 0xFF; label->BackColor = 0xFF; });
    h.mnuUndo_Click();
    EXPECT_EQ(block->BackStyle, 1);
    EXPECT_EQ(label->BackStyle, 0);
    EXPECT_EQ(block->BackColor, 0u);
}

TEST_F(Undo, UndoAndRedoEmptyTheElementClipboard) {
    Element* e = Make(ElementKind::Shape);
    Select(e);
    Edit(UndoAction::Changed, [&] { e->Width = 999; });
    for (bool undo : {true, false}) {
        S.GroupSelection = {GroupMember{true, {}, e->Ref()}, GroupMember{true, {}, e->Ref()}};
        S.GroupLastIndex = 1;
        S.GroupSelected = true;
        S.ClipboardFilled = true;
        undo ? h.mnuUndo_Click() : h.mnuRedo_Click();
        ASSERT_EQ(S.GroupSelection.size(), 1u);
        EXPECT_TRUE(S.GroupSelection[0].Element.isNull());
        EXPECT_FALSE(S.GroupSelection[0].Marked);
        EXPECT_EQ(S.GroupLastIndex, -1);
        EXPECT_FALSE(S.GroupSelected);
    }
}

TEST_F(Undo, CommandStatesFollowThePosition) {
    struct Case { int position, upper; bool undo, redo; };
    const Case kCases[] = {{0, 0, false, false}, {1, 1, true, false}, {0, 1, false, true}, {2, 5, true, true}};
    for (const Case& c : kCases) {
        h.UndoSteps.assign(size_t(c.upper) + 1, UndoStep{UndoKind::Elements, UndoAction::Changed});
        h.UndoPosition = int16_t(c.position);
        EXPECT_EQ(h.UndoEnabled(), c.undo) << c.position << "/" << c.upper;
        EXPECT_EQ(h.RedoEnabled(), c.redo) << c.position << "/" << c.upper;
    }
}

TEST_F(Undo, StepsOfEachActionRestoreTheirProperties) {
    Element* shape = Make(ElementKind::Shape);
    Element* line = Make(ElementKind::Line);
    shape->Left = 100; shape->Width = 300; shape->FillStyle = 1; shape->BorderColor = 5;
    line->X1 = 10; line->BorderWidth = 1;
    S.GroupSelection = {GroupMember{false, {}, shape->Ref()}, GroupMember{false, {}, line->Ref()}};
    S.GroupSelected = true;
    S.SingleSelected = false;
    h.RecordUndoStep(UndoKind::Elements, UndoAction::Moved);
    shape->Left = 200; shape->Width = 400; line->X1 = 20;
    h.ApplyUndoRedo(-1);  // to position 0: nothing restored
    EXPECT_EQ(shape->Left, 200);
    h.UndoPosition = 1;
    h.UndoSteps[1].Action = UndoAction::Moved;
    h.ApplyUndoRedo(-1);
    h.UndoPosition = 1;
    h.ApplyUndoRedo(0);  // redo from 1 is at the newest step: nothing
    EXPECT_EQ(shape->Left, 200);
    // Position 1 applied by undoing from 2: Moved gives back Left/Top only.
    h.UndoSteps.push_back(UndoStep{UndoKind::Elements, UndoAction::Changed});
    h.UndoPosition = 2;
    h.ApplyUndoRedo(-1);
    EXPECT_EQ(shape->Left, 100);
    EXPECT_EQ(shape->Width, 400);
    EXPECT_EQ(line->X1, 10);
    // Changed gives back the shape's box and border, not its fill style.
    h.UndoSteps[1].Action = UndoAction::Changed;
    shape->Width = 700; shape->FillStyle = 6; shape->BorderColor = 9; line->BorderWidth = 8;
    h.UndoPosition = 2;
    h.ApplyUndoRedo(-1);
    EXPECT_EQ(shape->Width, 300);
    EXPECT_EQ(shape->BorderColor, 5u);
    EXPECT_EQ(shape->FillStyle, 6);
    EXPECT_EQ(line->BorderWidth, 1);
}

TEST_F(Undo, DeletedElementOfAStepIsSkipped) {
    Element* a = Make(ElementKind::TextLabel);
    Element* b = Make(ElementKind::Picture);
    S.GroupSelection = {GroupMember{false, {}, a->Ref()}, GroupMember{false, {}, b->Ref()}};
    S.GroupSelected = true;
    S.SingleSelected = false;
    Edit(UndoAction::Resized, [&] { a->Width = 5000; b->Width = 5000; });
    const ElementRef gone = a->Ref();
    card.Unload(gone);  // deleted: deletion records no step
    // The selection still names the deleted element: recording it yields an empty snapshot.
    S.SingleSelected = true;
    S.SelectedElement = gone;
    h.mnuUndo_Click();
    EXPECT_EQ(card.Find(gone), nullptr);
    EXPECT_EQ(b->Width, 135);
    h.mnuRedo_Click();
    EXPECT_EQ(card.Find(gone), nullptr);
    // A later element at another index is not mistaken for it.
    Element* c = Make(ElementKind::TextLabel);
    EXPECT_EQ(c->Index, 2);
    h.UndoPosition = 2;
    h.ApplyUndoRedo(-1);
    EXPECT_NE(c->Width, 5000);
}

TEST_F(Undo, ReadingAFileOrANewCardEmptiesTheHistory) {
    Element* e = Make(ElementKind::Line);
    Select(e);
    h.RecordUndoStep(UndoKind::Elements, UndoAction::Changed);
    doc.OpenNewFile2();
    EXPECT_FALSE(h.UndoEnabled());
    EXPECT_EQ(h.UndoSnapshots.size(), 1u);
}

TEST_F(Undo, UndoOfAPasteRemovesEveryCopyAndRedoBringsThemBack) {
    Element* line = Make(ElementKind::Line);
    line->X1 = 15; line->X2 = 600; line->BorderWidth = 3;
    Element* shape = Make(ElementKind::Shape);
    shape->Left = 45; shape->Width = 300; shape->Shape = 4; shape->BackColor = 0x00AA00;
    Element* pic = Make(ElementKind::Picture);
    pic->Left = 900; pic->Width = 450;
    S.GroupSelection = {GroupMember{false, {}, line->Ref()}, GroupMember{false, {}, shape->Ref()},
                        GroupMember{false, {}, pic->Ref()}};
    S.GroupSelected = true;
    S.SingleSelected = false;
    h.RecordUndoStep(UndoKind::Elements, UndoAction::Added);
    h.mnuUndo_Click();
    EXPECT_TRUE(card.AllElements().empty());
    EXPECT_EQ(card.ZOrderCount, 3);
    h.mnuRedo_Click();
    ASSERT_TRUE(card.Lin.At(1) && card.Shape.At(1) && card.Img.At(1));
    EXPECT_EQ(card.Lin.At(1)->X2, 600);
    EXPECT_EQ(card.Lin.At(1)->BorderWidth, 3);
    EXPECT_EQ(card.Shape.At(1)->Shape, 4);
    EXPECT_EQ(card.Shape.At(1)->BackColor, 0x00AA00u);
    EXPECT_EQ(card.Img.At(1)->Width, 450);
    for (const Element* e : card.AllElements()) {
        EXPECT_EQ(e->Tag, "0");
        EXPECT_TRUE(e->Visible);
    }
    EXPECT_EQ(h.UndoPosition, 2);
    EXPECT_EQ(card.LinCount, 1);
}

// A change that changed nothing leaves the history as it found it, redo steps included; one
// that changed something cuts them off as any new step does.
TEST_F(Undo, AChangeThatChangedNothingLeavesTheHistoryAsItWas) {
    Element* shape = Make(ElementKind::Shape);
    Select(shape);
    shape->Left = 100;
    for (float left : {200.0f, 300.0f}) {
        CardChange change(card, UndoAction::Moved);
        shape->Left = left;
    }
    h.mnuUndo_Click();  // the pending move becomes a step; the shape is back at 200
    ASSERT_EQ(shape->Left, 200);
    Select(shape);
    const int16_t position = h.UndoPosition;
    const std::vector<UndoStep> steps = h.UndoSteps;
    const std::vector<UndoSnapshot> snapshots = h.UndoSnapshots;
    const bool pending = h.UndoPending;
    ASSERT_TRUE(h.RedoEnabled());

    struct Case {
        const char* what;
        void (*run)(CardSurface&);
    };
    const Case kCases[] = {
        {"cancelled",
         [](CardSurface& c) {
             CardChange change(c, UndoAction::Changed);
             change.Cancel();
         }},
        {"two steps, then found to change nothing",
         [](CardSurface& c) {
             CardChange change(c, UndoAction::Changed);
             change.Record(UndoAction::Moved);
             change.Keep(false);
         }},
        {"an outer change and the one within it, both changing nothing",
         [](CardSurface& c) {
             CardChange outer(c, UndoAction::Changed);
             {
                 CardChange inner(c, UndoAction::Moved);
                 inner.Cancel();
             }
             outer.Cancel();
         }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        S.DocumentSaved = true;
        c.run(card);
        EXPECT_TRUE(S.DocumentSaved);
        EXPECT_EQ(h.UndoPosition, position);
        ASSERT_EQ(h.UndoSteps.size(), steps.size());
        for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(h.UndoSteps[i].Action, steps[i].Action);
        ASSERT_EQ(h.UndoSnapshots.size(), snapshots.size());
        for (size_t i = 0; i < snapshots.size(); ++i) {
            EXPECT_EQ(h.UndoSnapshots[i].Step, snapshots[i].Step);
            EXPECT_EQ(h.UndoSnapshots[i].Element, snapshots[i].Element);
        }
        EXPECT_EQ(h.UndoPending, pending);
        EXPECT_TRUE(h.RedoEnabled());
    }
    // The redo steps the withdrawn ones had cut off still bring the move back.
    h.mnuRedo_Click();
    EXPECT_EQ(shape->Left, 300);
    h.mnuUndo_Click();
    ASSERT_EQ(shape->Left, 200);

    // A change that changed something is kept, and the redo branch goes as with any new step.
    Select(shape);
    {
        CardChange change(card, UndoAction::Changed);
        shape->Left = 250;
    }
    EXPECT_FALSE(h.RedoEnabled());
    EXPECT_EQ(h.UndoPosition, position + 1);
}

TEST_F(Undo, ACommandThatMovesNothingLeavesNoStep) {
    Element* line = Make(ElementKind::Line);
    line->X1 = 100; line->X2 = 900;
    Select(line);
    S.DocumentSaved = true;
    card.RunCardCommand(DesignCommand::Wider);  // a line has no width to grow
    EXPECT_EQ(h.UndoPosition, 0);
    EXPECT_FALSE(h.UndoEnabled());
    EXPECT_FALSE(h.UndoPending);
    EXPECT_TRUE(S.DocumentSaved);
    card.RunCardCommand(DesignCommand::NudgeRight);
    EXPECT_EQ(h.UndoPosition, 1);
    EXPECT_FALSE(S.DocumentSaved);
}
