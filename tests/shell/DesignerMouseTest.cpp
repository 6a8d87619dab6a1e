#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <map>

#include "card/CardFixture.h"
#include "card/ElementFields.h"
#include "card/ElementRecord.h"
#include "card/widgets/CardView.h"
#include "card/widgets/ToolPalette.h"
#include "sources/SymbolDialog.h"
#include <QCheckBox>

#include "document/CardDocument.h"
#include "styling/ColorPanels.h"
#include "styling/StylingPanels.h"
#include "shell/DesignerWindow.h"
#include "support/TestEnv.h"

// The designer with the card's mouse editing wired in, driven as a user would drive it.
// With VEXMORA_SHOTS set to a folder, each stage is also saved there as a PNG.
class DesignerMouse : public testing::Test {
protected:
    TestEnv env;
    DesignerState S;
    DesignerWindow designer{S};
    CardView* view = nullptr;

    void SetUp() override {
        designer.resize(1280, 860);
        designer.show();
        designer.Form_Load();
        view = designer.CardViewWidget();
        // The dialog's own buttons, without its modal loop.
        designer.Hooks.ShowSymbolDialog = [this] {
            SymbolDialog dialog(designer.Card, &designer);
            dialog.Preview(1);
            dialog.Ok_Click();
        };
    }

    void Send(QEvent::Type type, QPoint px, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent ev(type, QPointF(px), view->mapToGlobal(QPointF(px)), button, held, mods);
        QCoreApplication::sendEvent(view, &ev);
    }
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton, mods);
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, mods);
        const QPoint mid = (from + to) / 2;
        Send(QEvent::MouseMove, from + QPoint(1, 1), Qt::NoButton, Qt::LeftButton, mods);
        Send(QEvent::MouseMove, mid, Qt::NoButton, Qt::LeftButton, mods);
        Send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, mods);
    }
    void Release(QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, mods);
    }
    void Create(ElementKind kind, QPoint from, QPoint to) {
        designer.optAction()->Button(kind)->click();
        ASSERT_EQ(S.CurrentEditState, EditState::Insert);
        Drag(from, to);
        Release(to);
    }
    void Click(QPoint at) {
        Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
        Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        Release(at);
    }
    void Run(DesignCommand command) {
        int16_t index = int16_t(command);
        designer.RunDesignCommand(index);
    }
    // The card as a file would hold it, element by element, with what is shown and whether a
    // label's caption keeps to one line.
    std::map<QString, std::pair<bool, ElementRecord>> CardNow() {
        std::map<QString, std::pair<bool, ElementRecord>> out;
        for (const Element* e : designer.Card.AllElements()) {
            ElementRecord r;
            ElementFields::ToRecord(*e, r, FieldUse::FileWrite);
            r.AutoSize = e->AutoSize;
            out[e->Name() + QString::number(e->Index)] = {e->Visible, r};
        }
        return out;
    }
    void Shot(const char* name) {
        const QByteArray dir = qgetenv("VEXMORA_SHOTS");
        if (dir.isEmpty()) return;
        QDir().mkpath(QString::fromLocal8Bit(dir));
        const QString base = QString::fromLocal8Bit(dir) + "/" + name;
        designer.grab().save(base + ".png");
        const QImage card = view->grab().toImage();
        card.scaled(card.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(base + "-card.png");
    }
};

TEST_F(DesignerMouse, EveryKindIsDrawnSelectedMovedAndResized) {
    // With "自动大小" ticked a new label would fit its caption instead of the drawn box.
    designer.Styling->Text.autoSizeBox->setChecked(false);
    Create(ElementKind::TextLabel, {20, 20}, {110, 45});
    ASSERT_TRUE(designer.Card.Label.At(1));
    EXPECT_FLOAT_EQ(designer.Card.Label.At(1)->Width, 90 * 15);
    EXPECT_FLOAT_EQ(designer.Card.Label.At(1)->Height, 25 * 15);
    EXPECT_TRUE(designer.Panel(PropertyPanel::Text)->isVisible() || !S.SingleSelected);
    Create(ElementKind::SymbolField, {130, 20}, {160, 50});
    ASSERT_TRUE(designer.Card.Field.At(1));
    EXPECT_EQ(designer.Card.Field.At(1)->Caption, "★");
    Create(ElementKind::Line, {20, 120}, {150, 180});
    Create(ElementKind::Shape, {180, 90}, {260, 150});
    Create(ElementKind::Picture, {280, 20}, {330, 70});
    Create(ElementKind::ColorBlock, {200, 20}, {240, 40});
    EXPECT_EQ(designer.Card.AllElements().size(), 6u);
    EXPECT_TRUE(designer.optAction()->Button(ElementKind::None)->isChecked());
    EXPECT_TRUE(designer.Panel(PropertyPanel::ColorBlock)->isVisible());
    Shot("1-created");

    // Resize the colour block by its bottom-right grip, then move it by its outline.
    Drag({240, 40}, {255, 60});
    Shot("2-resizing");
    Release({255, 60});
    const Element* block = designer.Card.BoundImg.At(1);
    EXPECT_FLOAT_EQ(block->Width, 55 * 15);
    Drag({210, 30}, {230, 100});
    Shot("3-dragging-outline");
    Release({230, 100});
    EXPECT_FLOAT_EQ(block->Left, 220 * 15);

    // A band over the label and the symbol field, then Shift adds the shape.
    Drag({10, 10}, {170, 60});
    Shot("4-band");
    Release({170, 60});
    EXPECT_EQ(S.GroupLastIndex, 1);
    Send(QEvent::MouseMove, {190, 140}, Qt::NoButton, Qt::NoButton);
    Send(QEvent::MouseButtonPress, {190, 140}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    Release({190, 140}, Qt::ShiftModifier);
    EXPECT_EQ(S.GroupLastIndex, 2);
    EXPECT_FALSE(designer.Card.GroupMarks.empty());
    Shot("5-group");
    EXPECT_EQ(designer.Card.Pointer, PointerShape::Default);
    EXPECT_EQ(designer.cursor().shape(), Qt::ArrowCursor);
}

// An opened card's colour shows in the background panel's swatch, and the first click on one
// of its labels shows the label's colours in the text panel, however the panels were left.
TEST_F(DesignerMouse, AnOpenedCardShowsItsOwnColoursInTheSwatches) {
    designer.Styling->Text.autoSizeBox->setChecked(false);
    designer.Card.BackColor = 0xFFCC99;
    Element* label = AddElement(designer.Card, ElementKind::TextLabel, 300, 300, 1500, 450);
    label->Caption = QStringLiteral("总经理");
    label->ForeColor = 0x0000FF;
    label->BackStyle = 1;
    label->BackColor = 0x00FFFF;
    designer.Document->BuildCardRecord();
    const QString path = env.tempPath("colours.jvk");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(CardFileCodec::Write(designer.Document->CurrentCard));
    file.close();
    designer.Document->OpenNewFile2();

    ASSERT_TRUE(designer.Document->ReadCardFile(path));
    const ColorPanels& colours = designer.Styling->Colors;
    EXPECT_EQ(colours.SwatchColor(ColorSwatch::CardBackground), 0xFFCC99u);
    const QPoint on(40, 30);  // inside the label, in the view's pixels
    Send(QEvent::MouseMove, on, Qt::NoButton, Qt::NoButton);
    Send(QEvent::MouseButtonPress, on, Qt::LeftButton, Qt::LeftButton);
    Release(on);
    ASSERT_EQ(S.SelectedElement, designer.Card.Label.At(1)->Ref());
    EXPECT_EQ(colours.SwatchColor(ColorSwatch::TextColor), 0x0000FFu);
    EXPECT_EQ(colours.SwatchColor(ColorSwatch::TextBackground), 0x00FFFFu);
    EXPECT_TRUE(S.DocumentSaved);

    designer.Document->OpenNewFile2();
    EXPECT_EQ(colours.SwatchColor(ColorSwatch::CardBackground), 0xFFFFFFu);
}

TEST_F(DesignerMouse, RedoingEverythingUndoneGivesBackTheCard) {
    CardSurface& card = designer.Card;
    Create(ElementKind::TextLabel, {20, 20}, {110, 45});
    ASSERT_TRUE(card.Label.At(1) && S.SingleSelected);
    QPlainTextEdit* caption = designer.Styling->Text.captionBox;
    caption->moveCursor(QTextCursor::End);
    QTest::keyClicks(caption, QStringLiteral("AB"));  // two keystrokes, a step each
    Create(ElementKind::ColorBlock, {200, 20}, {240, 40});
    designer.Styling->Colors.ColorPicker_MouseDown(PaletteSlot::ColorBlock, 40, 10);
    ASSERT_NE(card.BoundImg.At(1)->BackColor, 0u);
    // A copy of the label, dragged off its original and made bold; then the original too.
    Click({25, 25});
    ASSERT_TRUE(S.SingleSelected);
    Run(DesignCommand::Copy);
    Run(DesignCommand::Paste);
    ASSERT_TRUE(card.Label.At(2));
    Drag({25, 25}, {60, 100});
    Release({60, 100});
    ASSERT_NE(card.Label.At(2)->Top, card.Label.At(1)->Top);
    Run(DesignCommand::StyleBold);
    Click({25, 25});
    Run(DesignCommand::StyleItalic);
    Shot("redo-1-edited");
    const auto edited = CardNow();
    ASSERT_TRUE(card.Label.At(2)->FontBold && card.Label.At(1)->FontItalic);

    const UndoHistory& h = designer.Document->Undo;
    int undos = 0;
    for (; h.UndoEnabled(); ++undos) designer.mnuUndo_Click();
    EXPECT_TRUE(card.AllElements().empty());
    int redos = 0;
    for (; h.RedoEnabled(); ++redos) designer.mnuRedo_Click();
    Shot("redo-2-redone");
    EXPECT_EQ(redos, undos);
    const auto redone = CardNow();
    ASSERT_EQ(redone.size(), edited.size());
    for (const auto& [name, was] : edited) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(redone.count(name));
        EXPECT_EQ(redone.at(name).first, was.first);
        const ElementRecord& now = redone.at(name).second;
        EXPECT_EQ(now.Caption, was.second.Caption);
        EXPECT_EQ(now.FontBold, was.second.FontBold);
        EXPECT_EQ(now.BackColor, was.second.BackColor);
        EXPECT_EQ(now.Top, was.second.Top);
        EXPECT_EQ(now.AutoSize, was.second.AutoSize);
        EXPECT_EQ(now, was.second);
    }
}

// Copying and undoing leave nothing selected; the panel shown is then the background's, so no
// panel stays up for an element it can no longer edit.
TEST_F(DesignerMouse, ThePanelShownBelongsToTheSelection) {
    Create(ElementKind::TextLabel, {20, 20}, {110, 45});
    const QWidget* text = designer.Panel(PropertyPanel::Text);
    const QWidget* background = designer.Panel(PropertyPanel::Background);
    struct Case {
        const char* what;
        std::vector<DesignCommand> commands;
    };
    const Case kCases[] = {
        {"copy, then paste", {DesignCommand::Copy, DesignCommand::Paste}},
        {"undo", {DesignCommand::Undo}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Click({25, 25});
        ASSERT_TRUE(S.SingleSelected);
        ASSERT_TRUE(text->isVisible());
        for (DesignCommand command : c.commands) {
            Run(command);
            EXPECT_FALSE(S.SingleSelected || S.GroupSelected);
            EXPECT_FALSE(text->isVisible());
            EXPECT_TRUE(background->isVisible());
        }
    }
}
