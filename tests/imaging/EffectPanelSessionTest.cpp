#include <gtest/gtest.h>

#include "PictureHelpers.h"
#include "imaging/editor/EffectPanelSession.h"

namespace {

struct Panel {
    PixelPipeline P;
    ImageState S{P};
    EffectPanelSession E{S};
    int hidden = 0;
    bool applyShown = true;
    Panel() {
        S.Open(FilledPicture(4, 4, Rgb(100, 100, 100)));
        E.hooks.HidePanel = [this] { ++hidden; };
        E.hooks.SetApplyEnabled = [this](bool b) { applyShown = b; };
        E.Activate();
    }
    // Adds amount to the red of pixel (0, 0), so results accumulating would show.
    std::function<void()> brighten(int amount) {
        return [this, amount] { P.SetPixel(0, 0, P.GetPixel(0, 0) + amount); };
    }
};

}  // namespace

TEST(EffectPanelSession, CancelAtOnceChangesNothing) {
    Panel p;
    EXPECT_FALSE(p.applyShown);
    p.P.SetPixel(1, 1, 0);  // whatever was drawn meanwhile
    p.E.CancelEffect();
    EXPECT_EQ(p.P.GetPixel(1, 1), Rgb(100, 100, 100));
    EXPECT_EQ(p.S.UndoCount, 0);
    EXPECT_EQ(p.hidden, 1);
}

TEST(EffectPanelSession, PreviewsStartFromTheBaseAndApplyKeepsTheLast) {
    Panel p;
    p.E.PreviewEffect(p.brighten(5));
    p.E.PreviewEffect(p.brighten(7));
    EXPECT_EQ(p.P.GetPixel(0, 0), Rgb(107, 100, 100));
    EXPECT_TRUE(p.applyShown);
    ASSERT_TRUE(p.E.ApplyEffect());
    EXPECT_EQ(p.P.GetPixel(0, 0), Rgb(107, 100, 100));
    EXPECT_EQ(p.S.UndoCount, 1);
    EXPECT_EQ(p.hidden, 1);
    ASSERT_TRUE(p.S.PopImageUndo());
    EXPECT_EQ(p.P.GetPixel(0, 0), Rgb(100, 100, 100));
}

TEST(EffectPanelSession, EmptyPreviewStillAllowsApplyOfTheUnchangedPicture) {
    Panel p;
    p.E.PreviewEffect(nullptr);
    ASSERT_TRUE(p.E.ApplyEffect());
    EXPECT_EQ(p.S.UndoCount, 1);
    EXPECT_EQ(p.P.GetPixel(0, 0), Rgb(100, 100, 100));
}

TEST(EffectPanelSession, ApplyWithoutPreviewOfThisShowingDoesNothing) {
    Panel p;
    p.E.PreviewEffect(p.brighten(9));
    p.E.CancelEffect();
    p.E.Activate();
    EXPECT_FALSE(p.E.ApplyEffect());
    EXPECT_EQ(p.P.GetPixel(0, 0), Rgb(100, 100, 100));
    EXPECT_EQ(p.S.UndoCount, 0);
}
