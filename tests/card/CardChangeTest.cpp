#include <algorithm>
#include <string>

#include "CardFixture.h"

// A change to the card as one scope: its undo step on entry, its announcement on exit, and
// nothing at all when the command finds it changed nothing.
namespace {

class Change : public CardFixture {
protected:
    std::vector<std::string> log;  // the hooks in the order the scope calls them
    Element* label = nullptr;

    void SetUp() override {
        hooks.RecordUndoStep = [this, record = hooks.RecordUndoStep](UndoKind k, UndoAction a) {
            record(k, a);
            log.push_back("step" + std::to_string(int(a)));
        };
        hooks.OpenUndoChange = [this] { log.push_back("open"); };
        hooks.CloseUndoChange = [this](bool withdraw) { log.push_back(withdraw ? "withdraw" : "keep"); };
        hooks.UpdateCommandStates = [this] { log.push_back("states"); };
        hooks.Repaint = [this] { log.push_back("repaint"); };
        label = Make(ElementKind::TextLabel, 300, 300, 900, 400);
        SelectSingle(label);
        log.clear();
        S.DocumentSaved = true;
    }
    using Log = std::vector<std::string>;
};

TEST_F(Change, RecordsTheStepOnEntryAndAnnouncesOnExit) {
    {
        CardChange change(card, UndoAction::Changed);
        // The step is taken before the command changes anything, of the selection as it is.
        EXPECT_EQ(log, (Log{"open", "step4"}));
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].snapshot, std::vector<ElementRef>{label->Ref()});
        label->Left = 600;
        EXPECT_TRUE(S.DocumentSaved);  // not yet announced
    }
    EXPECT_FALSE(S.DocumentSaved);
    EXPECT_EQ(log, (Log{"open", "step4", "keep", "repaint", "states"}));
}

TEST_F(Change, NothingChangedLeavesTheCardSavedAndWithdrawsItsSteps) {
    struct Case {
        const char* what;
        void (*end)(CardChange&);
    };
    const Case kCases[] = {
        {"cancelled", [](CardChange& c) { c.Cancel(); }},
        {"kept only if changed, and it was not", [](CardChange& c) { c.Keep(false); }},
        {"a later step within it, then cancelled",
         [](CardChange& c) {
             c.Record(UndoAction::Moved);
             c.Cancel();
         }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        log.clear();
        S.DocumentSaved = true;
        {
            CardChange change(card, UndoAction::Changed);
            c.end(change);
            EXPECT_TRUE(change.Cancelled());
        }
        EXPECT_TRUE(S.DocumentSaved);
        EXPECT_EQ(log.back(), "withdraw");  // the history takes back every step of the change
        EXPECT_EQ(std::count(log.begin(), log.end(), "states"), 0);
        EXPECT_EQ(std::count(log.begin(), log.end(), "repaint"), 0);
    }
}

TEST_F(Change, AChangeWithoutAStepStillMarksTheCard) {
    // Deletion, a new size, a logo: roads that mark the card and record no undo step.
    { CardChange change(card); }
    EXPECT_FALSE(S.DocumentSaved);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(log, (Log{"open", "keep", "repaint", "states"}));
}

TEST_F(Change, KeptCommandStatesAreNotRefreshed) {
    {
        CardChange change(card);
        change.KeepCommandStates();
    }
    EXPECT_FALSE(S.DocumentSaved);
    EXPECT_EQ(log, (Log{"open", "keep", "repaint"}));
}

TEST_F(Change, ChangesWithinAChangeAreAnnouncedOnceByTheOutermost) {
    {
        CardChange outer(card);
        {
            CardChange inner(card, UndoAction::Changed);
        }
        EXPECT_TRUE(S.DocumentSaved);  // the inner one told the outer, not the card
        {
            CardChange unchanged(card, UndoAction::Moved);
            unchanged.Cancel();
        }
    }
    EXPECT_FALSE(S.DocumentSaved);
    EXPECT_EQ(log, (Log{"open", "open", "step4", "keep", "open", "step2", "withdraw", "keep", "repaint", "states"}));

    // The outer change's own command states follow an inner change that refreshes them.
    log.clear();
    {
        CardChange outer(card);
        outer.KeepCommandStates();
        { CardChange inner(card); }
    }
    EXPECT_EQ(log.back(), "states");
}

TEST_F(Change, AnInnerChangeKeptMakesTheOuterOneAChange) {
    // The outer command's own work came to nothing, but what it ran changed the card: every
    // step stays and the change is announced.
    {
        CardChange outer(card, UndoAction::Changed);
        { CardChange inner(card, UndoAction::Moved); }
        outer.Cancel();
    }
    EXPECT_FALSE(S.DocumentSaved);
    EXPECT_EQ(log, (Log{"open", "step4", "open", "step2", "keep", "keep", "repaint", "states"}));
}

// The card's own commands through the scope: the step they took is withdrawn when they moved
// nothing, and the card stays saved.
TEST_F(Change, CommandsThatChangeNothingWithdrawTheirStep) {
    Element* line = Make(ElementKind::Line, 100, 100, 900, 100);
    struct Case {
        const char* what;
        DesignCommand command;
        bool single;  // else nothing selected
        bool changes;
    };
    const Case kCases[] = {
        {"wider on a single line", DesignCommand::Wider, true, false},
        {"stretch on a single line", DesignCommand::StretchToCardWidth, true, false},
        {"align without a group", DesignCommand::AlignLeft, true, false},
        {"nudge with nothing selected", DesignCommand::NudgeUp, false, false},
        {"nudge a single line", DesignCommand::NudgeUp, true, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        S.SingleSelected = false;
        S.GroupSelected = false;
        if (c.single) SelectSingle(line);
        S.DocumentSaved = true;
        log.clear();
        card.RunCardCommand(c.command);
        EXPECT_EQ(S.DocumentSaved, !c.changes);
        ASSERT_FALSE(log.empty());
        const bool withdrawn = std::find(log.begin(), log.end(), "withdraw") != log.end();
        EXPECT_EQ(withdrawn, !c.changes);
    }
}

}  // namespace
