// Every command of the table, run through the designer's own dispatcher with the real arms:
// those that change the card leave it unsaved, the others leave a saved card saved.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <set>

#include "card/CardFixture.h"
#include "document/CardDocument.h"
#include "shell/CommandWiring.h"
#include "shell/DesignCommand.h"
#include "shell/DesignerWindow.h"
#include "support/TestEnv.h"

namespace {

class ChangeFunnel : public testing::Test {
protected:
    TestEnv env;  // its desktop cancels every dialog
    DesignerState S;
    std::unique_ptr<DesignerWindow> d;

    void SetUp() override {
        S.AppTitle = QStringLiteral("【VexmoraV1.0】");
        d = std::make_unique<DesignerWindow>(S);
        d->Form_Load();
        // Windows and system services stay shut; the card's and the document's work is real.
        CommandWiring& a = d->Arms;
        a.ShowAbout = a.ShowTipWindow = a.ShowTemplateChooser = a.ShowFeedbackWindow = a.ShowFontDownload =
            a.ShowPrintPreview = a.ShowPictureEditor = a.StartAddPrinter = a.ShowJobTitleWindow =
                a.ShowCameraWindow = [] {};
        a.ShowSampleGallery = [](bool) {};
        a.ShowBackgroundGallery = [] {};
        a.PrinterCount = [] { return 1; };
        a.PopUpMenu = [](QMenu*) {};
        a.OpenUrl = [](const QUrl&) { return true; };
        d->ShowCardSizeDialog = [] {};
    }

    // A saved card of a label, a shape and a line, selected as a group that is also on the
    // element clipboard, with one step in the history.
    void FreshCard() {
        d->Document->OpenNewFile2();
        Element* label = AddElement(d->Card, ElementKind::TextLabel, 300, 200, 900, 300);
        Element* shape = AddElement(d->Card, ElementKind::Shape, 1500, 900, 600, 450);
        Element* line = AddElement(d->Card, ElementKind::Line, 150, 2000, 1200, 2300);
        S.GroupSelection.clear();
        for (Element* e : {label, shape, line}) S.GroupSelection.push_back(GroupMember{true, {}, e->Ref()});
        S.GroupLastIndex = 2;
        S.GroupSelected = true;
        S.SingleSelected = false;
        S.SelectedElement = label->Ref();
        S.ClipboardFilled = true;
        d->Card.StoreSelectionBounds();
        d->Card.RecordGestureStep(UndoAction::Moved);
        S.DocumentSaved = true;
    }
};

}  // namespace

TEST_F(ChangeFunnel, ChangingCommandsLeaveTheCardUnsavedAndNoOthers) {
    using D = DesignCommand;
    // Copying marks the card unsaved as well; zooming, saving and the windows do not. The text
    // commands mark the card only when the group's plain, captionless label takes them: its own
    // style, an empty caption to convert or lay out, and pinyin (which a group takes in the text
    // box alone) leave it saved.
    const std::set<D> kChanging{
        D::Undo, D::Redo, D::Cut, D::Copy, D::Paste, D::BringToFront, D::SendToBack, D::Delete,
        D::Wider, D::Narrower, D::Taller, D::Shorter, D::NudgeUp, D::NudgeDown, D::NudgeLeft, D::NudgeRight,
        D::AlignLeft, D::AlignRight, D::AlignTop, D::AlignBottom, D::LineHorizontal, D::LineVertical,
        D::CenterHorizontally, D::CenterVertically, D::SameWidth, D::SameHeight,
        D::MoveToLeftEdge, D::MoveToRightEdge, D::MoveToTopEdge, D::MoveToBottomEdge,
        D::StretchToCardWidth, D::StretchToCardHeight,
        D::FontSizeUp, D::FontSizeDown, D::StyleBold, D::StyleItalic, D::StyleBoldItalic, D::ToggleUnderline,
        D::ClearBackground, D::DotsRandomSize, D::DotsRandomColors, D::DotsRandomImageSize, D::DotsMixed,
    };
    std::vector<const CommandRow*> rows;
    for (const CommandRow& row : CommandTable())
        if (row.Index != int(D::ExitProgram)) rows.push_back(&row);
    rows.push_back(&CommandRowOf(D::ExitProgram));  // last: it closes the window
    for (const CommandRow* row : rows) {
        SCOPED_TRACE(row->Member());
        FreshCard();
        int16_t index = row->Index;
        d->RunDesignCommand(index);
        const bool changing = kChanging.count(DesignCommand(row->Index));
        EXPECT_EQ(S.DocumentSaved, !changing);
        // A change also refreshes the command states: Undo follows the history.
        if (changing) EXPECT_EQ(d->CommandButton(int(D::Undo))->isEnabled(), d->Document->Undo.UndoEnabled());
    }
}

TEST_F(ChangeFunnel, AddingAPrinterStartsTheDesktopsToolOrSaysThereIsNone) {
    ConnectCommandArms(*d);
    env.desktop.installedTools = {QStringLiteral("system-config-printer")};
    d->Arms.StartAddPrinter();
    ASSERT_EQ(env.desktop.started.size(), 1u);
    EXPECT_EQ(env.desktop.started[0].first, QStringLiteral("system-config-printer"));
    EXPECT_TRUE(env.asked().empty());
    env.desktop.installedTools.clear();
    d->Arms.StartAddPrinter();
    ASSERT_EQ(env.asked().size(), 1u);
    EXPECT_EQ(env.asked()[0].text, QStringLiteral("没有找到打印机设置程序,请用系统的打印机设置添加打印机."));
}
