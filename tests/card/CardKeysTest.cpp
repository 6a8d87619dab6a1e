#include "CardFixture.h"
#include "support/FakeDesktop.h"

class CardKeys : public CardFixture {
protected:
    std::vector<QImage> logoPictures;
    std::vector<QImage> backgrounds;
    FakeDesktop desktop;
    void SetUp() override {
        hooks.LogoPictureReplaced = [this](const QImage& i) { logoPictures.push_back(i); };
        hooks.ApplyBackgroundPicture = [this](const QImage& i) { backgrounds.push_back(i); };
    }
    static QImage Red() {
        QImage i(8, 6, QImage::Format_RGB32);
        i.fill(Qt::red);
        return i;
    }
};

TEST_F(CardKeys, ArrowsAndModifiersGiveTheirCommands) {
    enum { Left = 37, Up = 38, Right = 39, Down = 40 };
    struct Case {
        int key, shift;
        DesignCommand command;
    };
    using D = DesignCommand;
    const Case kCases[] = {
        {Left, 0, D::NudgeLeft},         {Right, 0, D::NudgeRight},      {Up, 0, D::NudgeUp},
        {Down, 0, D::NudgeDown},         {Right, 3, D::NudgeRight},      {Up, 6, D::NudgeUp},
        {Left, 5, D::NudgeLeft},         {Down, 7, D::NudgeDown},        {Right, 1, D::Wider},
        {Left, 1, D::Narrower},          {Up, 1, D::Taller},             {Down, 1, D::Shorter},
        {Left, 2, D::MoveToLeftEdge},    {Right, 2, D::MoveToRightEdge}, {Up, 2, D::MoveToTopEdge},
        {Down, 2, D::MoveToBottomEdge},  {Left, 4, D::AlignLeft},        {Right, 4, D::AlignRight},
        {Up, 4, D::AlignTop},            {Down, 4, D::AlignBottom},      {80, 4, D::PrintPreview},
    };
    for (const Case& c : kCases) {
        commands.clear();
        card.picSection_KeyDown(c.key, c.shift);
        EXPECT_EQ(commands, std::vector<DesignCommand>{c.command}) << c.key << " with " << c.shift;
    }
    for (auto [key, shift] : {std::pair{80, 0}, {80, 5}, {80, 2}, {65, 0}, {13, 0}}) {
        commands.clear();
        card.picSection_KeyDown(key, shift);
        EXPECT_TRUE(commands.empty()) << key << " with " << shift;
    }
}

TEST_F(CardKeys, QtKeysMapToWindowsCodes) {
    EXPECT_EQ(CardSurface::VirtualKeyFromQt(Qt::Key_Left), 37);
    EXPECT_EQ(CardSurface::VirtualKeyFromQt(Qt::Key_Delete), 46);
    EXPECT_EQ(CardSurface::VirtualKeyFromQt(Qt::Key_P), 80);
    EXPECT_EQ(CardSurface::VirtualKeyFromQt(Qt::Key_Space), 32);
    EXPECT_EQ(CardSurface::ShiftMaskFromQt(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(CardSurface::ShiftMaskFromQt(Qt::ControlModifier), 2);
}

TEST_F(CardKeys, SpacePastesTheClipboardPictureIntoSelectedPictures) {
    Element* a = Make(ElementKind::Picture, 0, 0, 100, 100);
    Element* b = Make(ElementKind::Picture, 0, 0, 100, 100);
    Element* label = Make(ElementKind::TextLabel, 0, 0, 100, 100);
    SelectGroup({a, label, b});
    desktop.clipboardImage = Red();
    card.picSection_KeyDown(32, 2);  // Ctrl+Space pastes like Space
    EXPECT_EQ(a->Picture.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(b->Picture.size(), QSize(8, 6));
    EXPECT_EQ(logoPictures.size(), 2u);
    EXPECT_TRUE(desktop.clipboardImage.isNull());
    EXPECT_FALSE(S.DocumentSaved);
    EXPECT_TRUE(steps.empty());
}

TEST_F(CardKeys, SpaceWithTextOnTheClipboardChangesNothing) {
    Element* a = Make(ElementKind::Picture, 0, 0, 100, 100);
    SelectSingle(a);
    desktop.clipboardText = QStringLiteral("文字");
    const QImage before = a->Picture;
    card.picSection_KeyDown(32, 0);
    EXPECT_EQ(a->Picture, before);
    EXPECT_EQ(desktop.clipboardText, QStringLiteral("文字"));
    EXPECT_TRUE(S.DocumentSaved);
}

TEST_F(CardKeys, SpaceOnATextLabelEmptiesTheClipboard) {
    Element* label = Make(ElementKind::TextLabel, 0, 0, 100, 100);
    SelectSingle(label);
    desktop.clipboardImage = Red();
    card.picSection_KeyDown(32, 0);
    EXPECT_TRUE(desktop.clipboardImage.isNull());
    EXPECT_TRUE(logoPictures.empty());
    EXPECT_TRUE(backgrounds.empty());
}

TEST_F(CardKeys, SpaceWithNothingSelectedMakesTheBackground) {
    desktop.clipboardImage = Red();
    card.picSection_KeyDown(32, 1);
    ASSERT_EQ(backgrounds.size(), 1u);
    EXPECT_EQ(backgrounds[0].size(), QSize(8, 6));
    EXPECT_TRUE(desktop.clipboardImage.isNull());
    backgrounds.clear();
    card.picSection_KeyDown(32, 0);  // no picture any more: nothing
    EXPECT_TRUE(backgrounds.empty());
}

TEST_F(CardKeys, DeleteKeyDeletesOnly) {
    Element* a = Make(ElementKind::Shape, 0, 0, 100, 100);
    SelectSingle(a);
    S.ClipboardFilled = true;
    int refreshes = 0;
    hooks.UpdateCommandStates = [&] { ++refreshes; };
    card.picSection_KeyDown(46, 0);
    EXPECT_FALSE(card.Shape.IsLoaded(1));
    EXPECT_TRUE(S.ClipboardFilled);
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(commands.empty());
}
