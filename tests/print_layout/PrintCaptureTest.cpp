#include <gtest/gtest.h>

#include "card/picSection.h"
#include "print/layout/PrintCapture.h"

using PrintCapture::CollectedText;

namespace {

class PrintCaptureTest : public testing::Test {
protected:
    DesignerState S;
    CardHooks hooks;
    picSection card{S, hooks};

    // Loads one element per entry, visible as the entry says.
    void Make(ElementKind kind, std::initializer_list<bool> visible) {
        for (const bool v : visible) {
            Element* e = card.LoadNext(kind);
            ASSERT_TRUE(e);
            e->Visible = v;
        }
    }
};

}  // namespace

TEST_F(PrintCaptureTest, CollectsVisibleLabelsThenFieldsInIndexOrder) {
    Make(ElementKind::TextLabel, {true, false, true});
    Make(ElementKind::SymbolField, {false, true});
    Make(ElementKind::Line, {true});
    card.Label.Template().Visible = true;  // the template is never a text of the card
    const CollectedText c = PrintCapture::CollectVisibleTextElements(card);
    EXPECT_EQ(c.VisibleLabelIndexes, (std::vector<int16_t>{1, 3}));
    EXPECT_EQ(c.VisibleFieldIndexes, (std::vector<int16_t>{2}));
}

TEST_F(PrintCaptureTest, UnloadedIndexesAreSkipped) {
    Make(ElementKind::TextLabel, {true, true, true});
    card.Label.Unload(2);
    EXPECT_EQ(PrintCapture::CollectVisibleTextElements(card).VisibleLabelIndexes, (std::vector<int16_t>{1, 3}));
}

TEST_F(PrintCaptureTest, HidingAndShowingTouchesOnlyCollectedElements) {
    Make(ElementKind::TextLabel, {true, false});
    Make(ElementKind::SymbolField, {true});
    const CollectedText c = PrintCapture::CollectVisibleTextElements(card);
    PrintCapture::SetCollectedTextVisible(card, c, false);
    EXPECT_FALSE(card.Label.At(1)->Visible);
    EXPECT_FALSE(card.Field.At(1)->Visible);
    PrintCapture::SetCollectedTextVisible(card, c, true);
    EXPECT_TRUE(card.Label.At(1)->Visible);
    EXPECT_FALSE(card.Label.At(2)->Visible);  // hidden before, hidden after
    EXPECT_TRUE(card.Field.At(1)->Visible);
}

TEST_F(PrintCaptureTest, ElementUnloadedBetweenCollectAndRestoreIsPassedOver) {
    Make(ElementKind::TextLabel, {true, true});
    const CollectedText c = PrintCapture::CollectVisibleTextElements(card);
    card.Label.Unload(1);
    PrintCapture::SetCollectedTextVisible(card, c, false);
    EXPECT_FALSE(card.Label.At(2)->Visible);
}

TEST_F(PrintCaptureTest, NothingCollectedOnACardWithoutTexts) {
    EXPECT_EQ(PrintCapture::CollectVisibleTextElements(card), CollectedText{});
}
