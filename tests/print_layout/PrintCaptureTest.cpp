#include <gtest/gtest.h>

#include "card/CardPainter.h"
#include "card/CardSurface.h"
#include "print/layout/PrintCapture.h"

using PrintCapture::CollectedText;

namespace {

class PrintCaptureTest : public testing::Test {
protected:
    DesignerState S;
    CardHooks hooks;
    CardSurface card{S, hooks};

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

TEST_F(PrintCaptureTest, TheTextlessCaptureLeavesOutExactlyTheCollectedTexts) {
    // Opaque red texts and a blue colour block, each 300 twips square at its own place.
    Make(ElementKind::TextLabel, {true, false});
    Make(ElementKind::SymbolField, {true});
    Make(ElementKind::ColorBlock, {true});
    const std::pair<Element*, float> placed[] = {
        {card.Label.At(1), 0}, {card.Label.At(2), 600}, {card.Field.At(1), 1200}, {card.BoundImg.At(1), 1800}};
    for (auto [e, left] : placed) {
        e->Tag = QStringLiteral("0");
        e->Left = left, e->Top = 0, e->Width = 300, e->Height = 300;
        e->BackStyle = 1;
        e->BackColor = e->Kind == ElementKind::ColorBlock ? 0x00FF0000 : 0x000000FF;
    }
    const CollectedText c = PrintCapture::CollectVisibleTextElements(card);
    EXPECT_EQ(c.VisibleLabelIndexes, std::vector<int16_t>{1});
    EXPECT_EQ(c.VisibleFieldIndexes, std::vector<int16_t>{1});
    CardPainter::Options withoutText;
    withoutText.text = false;
    const QImage textless = CardPainter::Render(card, 1.0, withoutText);
    const QImage whole = CardPainter::Render(card);
    auto at = [](const QImage& img, float leftTwips) { return QColor(img.pixel(int(leftTwips / 15) + 10, 10)); };
    EXPECT_EQ(at(whole, 0), QColor(Qt::red));
    EXPECT_EQ(at(whole, 1200), QColor(Qt::red));
    EXPECT_EQ(at(textless, 0), QColor(Qt::white));     // collected: left out
    EXPECT_EQ(at(textless, 1200), QColor(Qt::white));
    EXPECT_EQ(at(whole, 600), QColor(Qt::white));      // hidden before: in neither
    EXPECT_EQ(at(textless, 1800), QColor(Qt::blue));   // no text: kept
    // Capturing changes no element.
    EXPECT_TRUE(card.Label.At(1)->Visible);
    EXPECT_FALSE(card.Label.At(2)->Visible);
    EXPECT_TRUE(card.Field.At(1)->Visible);
}

TEST_F(PrintCaptureTest, ElementUnloadedAfterCollectingIsPassedOver) {
    Make(ElementKind::TextLabel, {true, true});
    const CollectedText c = PrintCapture::CollectVisibleTextElements(card);
    card.Label.Unload(1);
    EXPECT_EQ(c.VisibleLabelIndexes, (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(PrintCapture::CollectVisibleTextElements(card).VisibleLabelIndexes, std::vector<int16_t>{2});
}

TEST_F(PrintCaptureTest, NothingCollectedOnACardWithoutTexts) {
    EXPECT_EQ(PrintCapture::CollectVisibleTextElements(card), CollectedText{});
}
