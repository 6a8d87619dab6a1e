#include <array>

#include "CardFixture.h"

namespace {

using Geo = std::array<float, 4>;  // Left, Top, Width, Height; a line X1, Y1, X2, Y2

struct Start {
    ElementKind kind;
    Geo geo;
};

enum class Sel { None, Single, Group };

struct Case {
    const char* what;
    DesignCommand command;
    Sel sel;
    std::vector<Start> elements;  // the first is the current element
    std::vector<Geo> expected;
    int undoSteps;
    bool saved;
};

using D = DesignCommand;
constexpr float W = 5103.0f, H = 3061.8f;
constexpr auto L = ElementKind::TextLabel;
constexpr auto F = ElementKind::SymbolField;
constexpr auto B = ElementKind::ColorBlock;
constexpr auto P = ElementKind::Picture;
constexpr auto Sh = ElementKind::Shape;
constexpr auto Ln = ElementKind::Line;

const Case kCases[] = {
    // sizes
    {"narrower on 40", D::Narrower, Sel::Single, {{L, {100, 100, 40, 300}}}, {{100, 100, 11.65f, 300}}, 1, false},
    {"narrower on 20 keeps it", D::Narrower, Sel::Single, {{L, {100, 100, 20, 300}}}, {{100, 100, 20, 300}}, 1, false},
    {"narrower on one step keeps it", D::Narrower, Sel::Single, {{L, {100, 100, 28.35f, 300}}}, {{100, 100, 28.35f, 300}}, 1, false},
    {"wider", D::Wider, Sel::Single, {{P, {100, 100, 600, 300}}}, {{100, 100, 628.35f, 300}}, 1, false},
    {"taller", D::Taller, Sel::Single, {{Sh, {100, 100, 600, 300}}}, {{100, 100, 600, 328.35f}}, 1, false},
    {"shorter", D::Shorter, Sel::Single, {{B, {100, 100, 600, 300}}}, {{100, 100, 600, 271.65f}}, 1, false},
    {"wider on a lone line records only", D::Wider, Sel::Single, {{Ln, {0, 0, 500, 0}}}, {{0, 0, 500, 0}}, 1, true},
    {"wider on a group skips its line", D::Wider, Sel::Group,
     {{L, {100, 100, 600, 300}}, {Ln, {0, 0, 500, 0}}, {F, {0, 0, 135, 165}}},
     {{100, 100, 628.35f, 300}, {0, 0, 500, 0}, {0, 0, 163.35f, 165}}, 1, false},
    {"size with nothing selected", D::Wider, Sel::None, {{L, {100, 100, 600, 300}}}, {{100, 100, 600, 300}}, 0, true},
    // nudges
    {"nudge right", D::NudgeRight, Sel::Single, {{L, {100, 100, 600, 300}}}, {{128.35f, 100, 600, 300}}, 1, false},
    {"nudge left off the card", D::NudgeLeft, Sel::Single, {{L, {10, 100, 600, 300}}}, {{-18.35f, 100, 600, 300}}, 1, false},
    {"nudge a line up", D::NudgeUp, Sel::Single, {{Ln, {100, 200, 300, 400}}}, {{100, 171.65f, 300, 371.65f}}, 1, false},
    {"nudge a group down", D::NudgeDown, Sel::Group, {{Sh, {100, 100, 600, 300}}, {Ln, {100, 200, 300, 400}}},
     {{100, 128.35f, 600, 300}, {100, 228.35f, 300, 428.35f}}, 1, false},
    {"nudge with nothing selected", D::NudgeRight, Sel::None, {{L, {100, 100, 600, 300}}}, {{100, 100, 600, 300}}, 0, true},
    // stretch to the card
    {"stretch a label across", D::StretchToCardWidth, Sel::Single, {{L, {100, 100, 600, 300}}}, {{0, 100, W, 300}}, 1, false},
    {"stretch a block down", D::StretchToCardHeight, Sel::Single, {{B, {100, 100, 600, 300}}}, {{100, 0, 600, H}}, 1, false},
    {"stretch a picture: nothing", D::StretchToCardWidth, Sel::Single, {{P, {100, 100, 600, 300}}}, {{100, 100, 600, 300}}, 0, true},
    {"stretch a group: labels only", D::StretchToCardWidth, Sel::Group, {{Sh, {100, 100, 600, 300}}, {F, {50, 60, 100, 100}}},
     {{100, 100, 600, 300}, {0, 60, W, 100}}, 1, false},
    // alignment: the first element gives the reference box
    {"align left with a right-to-left line", D::AlignLeft, Sel::Group,
     {{L, {500, 100, 600, 300}}, {Ln, {600, 50, 200, 90}}, {P, {900, 700, 100, 100}}},
     {{500, 100, 600, 300}, {900, 50, 500, 90}, {500, 700, 100, 100}}, 1, false},
    {"align right", D::AlignRight, Sel::Group, {{L, {500, 100, 600, 300}}, {Ln, {600, 50, 200, 90}}, {P, {0, 0, 100, 100}}},
     {{500, 100, 600, 300}, {1100, 50, 700, 90}, {1000, 0, 100, 100}}, 1, false},
    {"align top to a line's upper end", D::AlignTop, Sel::Group, {{Ln, {100, 800, 900, 400}}, {Sh, {0, 0, 100, 100}}},
     {{100, 800, 900, 400}, {0, 400, 100, 100}}, 1, false},
    {"align bottom", D::AlignBottom, Sel::Group, {{L, {500, 100, 600, 300}}, {Ln, {0, 50, 10, 90}}, {B, {0, 0, 100, 100}}},
     {{500, 100, 600, 300}, {0, 360, 10, 400}, {0, 300, 100, 100}}, 1, false},
    {"align with one element: nothing", D::AlignLeft, Sel::Single, {{L, {500, 100, 600, 300}}}, {{500, 100, 600, 300}}, 0, true},
    // centring
    {"centre a label", D::CenterHorizontally, Sel::Single, {{L, {100, 100, 1000, 300}}}, {{2051.5f, 100, 1000, 300}}, 1, false},
    {"centre a line", D::CenterHorizontally, Sel::Single, {{Ln, {1300, 100, 1000, 100}}}, {{2701.5f, 100, 2401.5f, 100}}, 1, false},
    {"centre wider than the card", D::CenterHorizontally, Sel::Single, {{Sh, {0, 0, 6103, 300}}}, {{-500, 0, 6103, 300}}, 1, false},
    {"centre a group vertically", D::CenterVertically, Sel::Group, {{L, {100, 100, 1000, 300}}, {Ln, {0, 100, 0, 500}}},
     {{100, 1380.9f, 1000, 300}, {0, 1330.9f, 0, 1730.9f}}, 1, false},
    // same size: from the current element's box
    {"same width", D::SameWidth, Sel::Group, {{L, {100, 100, 600, 300}}, {Sh, {0, 0, 50, 50}}, {Ln, {0, 0, 10, 10}}},
     {{100, 100, 600, 300}, {0, 0, 600, 50}, {0, 0, 10, 10}}, 1, false},
    {"same height from a line", D::SameHeight, Sel::Group, {{Ln, {0, 200, 0, 700}}, {P, {0, 0, 50, 50}}},
     {{0, 200, 0, 700}, {0, 0, 50, 500}}, 1, false},
    {"same width alone: nothing", D::SameWidth, Sel::Single, {{L, {100, 100, 600, 300}}}, {{100, 100, 600, 300}}, 0, true},
    // straightening about the midpoint
    {"straighten horizontally", D::LineHorizontal, Sel::Single, {{Ln, {1000, 1000, 1300, 1400}}}, {{1400, 1200, 900, 1200}}, 1, false},
    {"straighten vertically", D::LineVertical, Sel::Single, {{Ln, {1000, 1000, 1300, 1400}}}, {{1150, 1450, 1150, 950}}, 1, false},
    {"straighten a zero-length line", D::LineHorizontal, Sel::Single, {{Ln, {500, 600, 500, 600}}}, {{500, 600, 500, 600}}, 1, false},
    {"straighten a shape: nothing moves", D::LineHorizontal, Sel::Single, {{Sh, {1, 2, 3, 4}}}, {{1, 2, 3, 4}}, 1, false},
    {"straighten a group: lines only", D::LineVertical, Sel::Group, {{Sh, {1, 2, 3, 4}}, {Ln, {1000, 1000, 1300, 1400}}},
     {{1, 2, 3, 4}, {1150, 1450, 1150, 950}}, 1, false},
    {"straighten with nothing selected", D::LineHorizontal, Sel::None, {{Ln, {1000, 1000, 1300, 1400}}}, {{1000, 1000, 1300, 1400}}, 0, true},
    // move to an edge
    {"line to the left edge", D::MoveToLeftEdge, Sel::Single, {{Ln, {600, 10, 200, 20}}}, {{400, 10, 0, 20}}, 1, false},
    {"line to the right edge", D::MoveToRightEdge, Sel::Single, {{Ln, {600, 10, 200, 20}}}, {{W - 56.7f, 10, W - 456.7f, 20}}, 1, false},
    {"vertical line to the left", D::MoveToLeftEdge, Sel::Single, {{Ln, {300, 10, 300, 90}}}, {{0, 10, 0, 90}}, 1, false},
    {"vertical line to the right", D::MoveToRightEdge, Sel::Single, {{Ln, {300, 10, 300, 90}}}, {{W - 56.7f, 10, W - 56.7f, 90}}, 1, false},
    {"lone horizontal line to the bottom", D::MoveToBottomEdge, Sel::Single, {{Ln, {0, 100, 500, 100}}}, {{0, H - 56.7f, 500, H - 56.7f}}, 1, false},
    {"group to the bottom: a member's edge at H", D::MoveToBottomEdge, Sel::Group,
     {{L, {10, 10, 600, 300}}, {Ln, {0, 100, 500, 100}}, {Ln, {0, 300, 0, 100}}},
     {{10, H - 300, 600, 300}, {0, H, 500, H}, {0, H, 0, H - 200}}, 1, false},
    {"group to the left", D::MoveToLeftEdge, Sel::Group, {{L, {10, 10, 600, 300}}, {P, {90, 80, 70, 60}}, {Ln, {900, 5, 700, 6}}},
     {{0, 10, 600, 300}, {0, 80, 70, 60}, {200, 5, 0, 6}}, 1, false},
    {"block to the right", D::MoveToRightEdge, Sel::Single, {{B, {10, 10, 600, 300}}}, {{W - 600, 10, 600, 300}}, 1, false},
    {"shape to the top", D::MoveToTopEdge, Sel::Single, {{Sh, {10, 10, 600, 300}}}, {{10, 0, 600, 300}}, 1, false},
    {"edge with nothing selected", D::MoveToLeftEdge, Sel::None, {{L, {10, 10, 600, 300}}}, {{10, 10, 600, 300}}, 0, true},
};

Geo GeoOf(const Element& e) {
    if (e.Kind == ElementKind::Line) return {e.X1, e.Y1, e.X2, e.Y2};
    return {e.Left, e.Top, e.Width, e.Height};
}

}  // namespace

class GeometryCommands : public CardFixture {};

TEST_F(GeometryCommands, TableOfCases) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CardBench fresh;  // one card per case
        std::vector<Element*> made;
        for (const Start& s : c.elements)
            made.push_back(fresh.Make(s.kind, s.geo[0], s.geo[1], s.geo[2], s.geo[3]));
        if (c.sel == Sel::Single) fresh.SelectSingle(made.front());
        if (c.sel == Sel::Group) fresh.SelectGroup(made);
        if (c.sel == Sel::None) fresh.S.SelectedElement = made.front()->Ref();
        ASSERT_TRUE(fresh.card.RunCardCommand(c.command));
        for (size_t i = 0; i < made.size(); ++i) {
            const Geo got = GeoOf(*made[i]);
            for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(got[k], c.expected[i][k], 2e-3) << "element " << i << " value " << k;
        }
        EXPECT_EQ(int(fresh.steps.size()), c.undoSteps);
        for (const auto& s : fresh.steps) EXPECT_EQ(s.action, UndoAction::Changed);
        EXPECT_EQ(fresh.S.DocumentSaved, c.saved);
    }
}

TEST_F(GeometryCommands, SingleNudgeRefreshesGripsButKeepsTheReferenceBox) {
    Element* e = Make(L, 100, 100, 600, 300);
    SelectSingle(e);
    card.RunCardCommand("NudgeRight");
    EXPECT_TRUE(card.Grip[0].Visible);
    EXPECT_NEAR(card.Grip[0].Left, 128.35 - 37.5, 1e-3);
    EXPECT_FLOAT_EQ(S.SelectionLeft, 100);  // a single nudge stores no new box
    card.RunCardCommand("Wider");
    EXPECT_NEAR(S.SelectionRight, 128.35 + 628.35, 1e-3);  // the size commands do
}

TEST_F(GeometryCommands, StraighteningHidesTheBoxAndStoresTheNewExtent) {
    Element* line = Make(Ln, 1000, 1000, 1300, 1400);
    SelectSingle(line);
    card.RunCardCommand(D::LineHorizontal);
    EXPECT_FALSE(card.SelectBox.Visible);
    EXPECT_TRUE(card.Grip[0].Visible);
    EXPECT_NEAR(card.Grip[0].Left, 1400 - 37.5, 1e-3);
    EXPECT_FLOAT_EQ(S.SelectionTop, S.SelectionBottom);
    EXPECT_FLOAT_EQ(S.SelectionLeft, 900);
}

TEST_F(GeometryCommands, GroupCommandsRedrawTheMarksAroundTheMembers) {
    Element* a = Make(L, 1000, 500, 600, 300);
    Element* b = Make(Ln, 0, 0, 100, 100);
    SelectGroup({a, b});
    card.RunCardCommand("NudgeDown");
    // eight marks for the label, two for the line
    ASSERT_EQ(card.GroupMarks.size(), 10u);
    EXPECT_NEAR(card.GroupMarks[0].top(), 528.35 - 30, 1e-3);
    EXPECT_NEAR(card.GroupMarks[8].top(), 28.35 - 15, 1e-3);
}

TEST_F(GeometryCommands, ZoomedCardUsesTheDisplayedSize) {
    card.Width = 7654.5f;
    card.Height = 4592.7f;
    Element* b = Make(B, 10, 10, 600, 300);
    SelectSingle(b);
    card.RunCardCommand("MoveToRightEdge");
    EXPECT_NEAR(b->Left, 7654.5 - 600, 1e-3);
    card.RunCardCommand("StretchToCardHeight");
    EXPECT_NEAR(b->Height, 4592.7, 1e-3);
}

TEST_F(GeometryCommands, MembersThatAreGoneOrTwiceAreSafe) {
    Element* a = Make(L, 100, 100, 600, 300);
    Element* b = Make(Sh, 0, 0, 50, 50);
    SelectGroup({a, b, a});
    card.Unload(b->Ref());
    for (D c : {D::Wider, D::Narrower, D::NudgeUp, D::AlignLeft, D::CenterHorizontally, D::SameWidth,
                D::MoveToLeftEdge, D::MoveToRightEdge, D::MoveToBottomEdge, D::StretchToCardWidth, D::LineHorizontal})
        EXPECT_TRUE(card.RunCardCommand(c));
    EXPECT_FLOAT_EQ(a->Left, 0);
    EXPECT_FLOAT_EQ(a->Width, 5103);
}

TEST(CardCommandNames, EveryNameRunsItsIndex) {
    EXPECT_EQ(DesignCommandNamed("Narrower"), D::Narrower);
    EXPECT_EQ(DesignCommandNamed("MoveToBottomEdge"), D::MoveToBottomEdge);
    EXPECT_EQ(int(*DesignCommandNamed("StretchToCardHeight")), 62);
    EXPECT_EQ(DesignCommandNamed("NoSuchCommand"), std::nullopt);
    for (int i = 0; i < DesignCommandCount; ++i) EXPECT_EQ(DesignCommandNamed(DesignCommandName(D(i))), D(i)) << i;
    EXPECT_STREQ(DesignCommandName(D(DesignCommandCount)), "");
    DesignerState S;
    CardHooks hooks;
    CardSurface card{S, hooks};
    EXPECT_FALSE(card.RunCardCommand(D::PrintPreview));  // the shell's own
    EXPECT_FALSE(card.RunCardCommand(DesignCommand(-1)));
    EXPECT_FALSE(card.RunCardCommand(QStringLiteral("PrintPreview")));
    EXPECT_FALSE(card.RunCardCommand(QStringLiteral("NoSuchCommand")));
}
