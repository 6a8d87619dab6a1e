#include "CardFixture.h"

// Four labels A, B, C, D, A backmost.
class ZOrder : public CardFixture {
protected:
    std::vector<Element*> e;
    void SetUp() override {
        for (int i = 0; i < 4; ++i) e.push_back(Make(ElementKind::TextLabel, 0, 0, 10, 10));
    }
    std::vector<QString> Order() {
        std::vector<QString> out;
        for (const QString& n : ZOrderNames()) out.push_back(QString(QChar('A' + n.mid(5).toInt() - 1)));
        return out;
    }
};

TEST_F(ZOrder, BringToFrontAndSendToBack) {
    struct Case {
        DesignCommand command;
        int current;
        std::vector<QString> after;
    };
    const Case kCases[] = {
        {DesignCommand::BringToFront, 2, {"A", "B", "D", "C"}}, {DesignCommand::SendToBack, 2, {"C", "A", "B", "D"}}, {DesignCommand::BringToFront, 0, {"B", "C", "D", "A"}},
        {DesignCommand::SendToBack, 3, {"D", "A", "B", "C"}}, {DesignCommand::BringToFront, 3, {"A", "B", "C", "D"}}, {DesignCommand::SendToBack, 0, {"A", "B", "C", "D"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(int(c.command) * 10 + c.current);
        card.ClearZOrderList();
        for (Element* x : e) {
            S.SelectedElement = x->Ref();
            card.AddToZOrderList();
        }
        steps.clear();
        S.DocumentSaved = true;
        S.SelectedElement = e[size_t(c.current)]->Ref();
        card.RunCardCommand(c.command);
        EXPECT_EQ(Order(), c.after);
        EXPECT_EQ(card.ZOrderCount, 4);
        EXPECT_EQ(card.ZOrderList.size(), 4u);
        ASSERT_EQ(steps.size(), 1u);  // also when nothing moves
        EXPECT_EQ(steps[0].action, UndoAction::Changed);
        EXPECT_FALSE(S.DocumentSaved);
    }
}

TEST_F(ZOrder, WithAGroupOnlyTheCurrentElementMoves) {
    SelectGroup({e[1], e[0], e[3]});
    card.BringFront_Click();
    EXPECT_EQ(Order(), (std::vector<QString>{"A", "C", "D", "B"}));
    EXPECT_EQ(steps[0].snapshot.size(), 3u);
}

TEST_F(ZOrder, AnElementWithoutAnEntryOverwritesNothing) {
    Element* stray = card.LoadNext(ElementKind::Shape);
    stray->Tag = "0";
    S.SelectedElement = stray->Ref();
    card.SendBack_Click();
    card.BringFront_Click();
    EXPECT_EQ(Order(), (std::vector<QString>{"A", "B", "C", "D"}));
}

TEST_F(ZOrder, ADeletedCurrentElementIsNeverReached) {
    SelectSingle(e[2]);
    card.DeleteSelectedCtlObject();
    EXPECT_EQ(Order(), (std::vector<QString>{"A", "B", "D"}));
    steps.clear();
    S.DocumentSaved = true;
    card.BringFront_Click();
    card.SendBack_Click();
    EXPECT_EQ(Order(), (std::vector<QString>{"A", "B", "D"}));
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(S.DocumentSaved);
}

TEST_F(ZOrder, DeletionKeepsTheListExact) {
    struct Case {
        std::vector<int> deleted;
        std::vector<QString> after;
    };
    const Case kCases[] = {{{1}, {"A", "C", "D"}}, {{3}, {"A", "B", "C"}}, {{0, 1}, {"C", "D"}}, {{0, 1, 2, 3}, {}}};
    for (const Case& c : kCases) {
        CardBench b;
        std::vector<Element*> made;
        for (int i = 0; i < 4; ++i) made.push_back(b.Make(ElementKind::TextLabel, 0, 0, 10, 10));
        std::vector<Element*> sel;
        for (int i : c.deleted) sel.push_back(made[size_t(i)]);
        if (sel.size() == 1)
            b.SelectSingle(sel[0]);
        else
            b.SelectGroup(sel);
        b.card.DeleteSelectedCtlObject();
        std::vector<QString> names;
        for (const QString& n : b.ZOrderNames()) names.push_back(QString(QChar('A' + n.mid(5).toInt() - 1)));
        EXPECT_EQ(names, c.after);
        EXPECT_EQ(int(b.card.ZOrderCount), int(names.size()));
        EXPECT_EQ(b.card.ZOrderList.size(), std::max<size_t>(1, names.size()));
        EXPECT_TRUE(b.steps.empty());  // deletion records no undo step
    }
}
