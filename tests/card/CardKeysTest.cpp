#include <QClipboard>
#include <QGuiApplication>

#include "CardFixture.h"

class CardKeys : public CardFixture {
protected:
    std::vector<QImage> logoPictures;
    std::vector<QImage> backgrounds;
    void SetUp() override {
        hooks.LogoPictureReplaced = [this](const QImage& i) { logoPictures.push_back(i); };
        hooks.ApplyBackgroundPicture = [this](const QImage& i) { backgrounds.push_back(i); };
    }
    static QImage Red() {
        QImage i(8, 6, QImage::Format_RGB32);
        i.fill(Qt::red);
        return i;
    }
    static QClipboard* Clip() { return QGuiApplication::clipboard(); }
};

TEST_F(CardKeys, ArrowsAndModifiersGiveTheirCommands) {
    enum { Left = 37, Up = 38, Right = 39, Down = 40 };
    struct Case {
        int key, shift, command;
    };
    const Case kCases[] = {
        {Left, 0, 26},  {Right, 0, 27}, {Up, 0, 24},    {Down, 0, 25},  {Right, 3, 27}, {Up, 6, 24},
        {Left, 5, 26},  {Down, 7, 25},  {Right, 1, 20}, {Left, 1, 21},  {Up, 1, 22},    {Down, 1, 23},
        {Left, 2, 47},  {Right, 2, 48}, {Up, 2, 49},    {Down, 2, 50},  {Left, 4, 28},  {Right, 4, 38},
        {Up, 4, 39},    {Down, 4, 40},  {80, 4, 3},
    };
    for (const Case& c : kCases) {
        commands.clear();
        card.picSection_KeyDown(c.key, c.shift);
        EXPECT_EQ(commands, std::vector<int>{c.command}) << c.key << " with " << c.shift;
    }
    for (auto [key, shift] : {std::pair{80, 0}, {80, 5}, {80, 2}, {65, 0}, {13, 0}}) {
        commands.clear();
        card.picSection_KeyDown(key, shift);
        EXPECT_TRUE(commands.empty()) << key << " with " << shift;
    }
}

TEST_F(CardKeys, QtKeysMapToWindowsCodes) {
    EXPECT_EQ(picSection::VirtualKeyFromQt(Qt::Key_Left), 37);
    EXPECT_EQ(picSection::VirtualKeyFromQt(Qt::Key_Delete), 46);
    EXPECT_EQ(picSection::VirtualKeyFromQt(Qt::Key_P), 80);
    EXPECT_EQ(picSection::VirtualKeyFromQt(Qt::Key_Space), 32);
    EXPECT_EQ(picSection::ShiftMaskFromQt(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(picSection::ShiftMaskFromQt(Qt::ControlModifier), 2);
}

TEST_F(CardKeys, SpacePastesTheClipboardPictureIntoSelectedPictures) {
    Element* a = Make(ElementKind::Picture, 0, 0, 100, 100);
    Element* b = Make(ElementKind::Picture, 0, 0, 100, 100);
    Element* label = Make(ElementKind::TextLabel, 0, 0, 100, 100);
    SelectGroup({a, label, b});
    Clip()->setImage(Red());
    card.picSection_KeyDown(32, 2);  // Ctrl+Space pastes like Space
    EXPECT_EQ(a->Picture.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(b->Picture.size(), QSize(8, 6));
    EXPECT_EQ(logoPictures.size(), 2u);
    EXPECT_TRUE(Clip()->image().isNull());
    EXPECT_FALSE(S.DocumentSaved);
    EXPECT_TRUE(steps.empty());
}

TEST_F(CardKeys, SpaceWithTextOnTheClipboardChangesNothing) {
    Element* a = Make(ElementKind::Picture, 0, 0, 100, 100);
    SelectSingle(a);
    Clip()->setText(QStringLiteral("文字"));
    const QImage before = a->Picture;
    card.picSection_KeyDown(32, 0);
    EXPECT_EQ(a->Picture, before);
    EXPECT_EQ(Clip()->text(), QStringLiteral("文字"));
    EXPECT_TRUE(S.DocumentSaved);
}

TEST_F(CardKeys, SpaceOnATextLabelEmptiesTheClipboard) {
    Element* label = Make(ElementKind::TextLabel, 0, 0, 100, 100);
    SelectSingle(label);
    Clip()->setImage(Red());
    card.picSection_KeyDown(32, 0);
    EXPECT_TRUE(Clip()->image().isNull());
    EXPECT_TRUE(logoPictures.empty());
    EXPECT_TRUE(backgrounds.empty());
}

TEST_F(CardKeys, SpaceWithNothingSelectedMakesTheBackground) {
    Clip()->setImage(Red());
    card.picSection_KeyDown(32, 1);
    ASSERT_EQ(backgrounds.size(), 1u);
    EXPECT_EQ(backgrounds[0].size(), QSize(8, 6));
    EXPECT_TRUE(Clip()->image().isNull());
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
