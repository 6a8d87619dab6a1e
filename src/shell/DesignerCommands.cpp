// The designer's command buttons, the dispatcher behind them, the commands it runs itself,
// and the command states and panel choice.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QMenu>
#include <QShortcut>
#include <cmath>

#include "card/CardPainter.h"
#include "card/widgets/CardView.h"
#include "controls/AccessibleHidden.h"
#include "controls/ToolbarSeparator.h"
#include "controls/ShapedButton.h"
#include "platform/AppFolder.h"
#include "platform/Guarded.h"
#include "platform/MessageBox.h"
#include "platform/Units.h"
#include "shell/CommandButton.h"
#include "shell/CommandStates.h"
#include "shell/Menus.h"
#include "shell/DesignerWindow.h"

namespace {

const QString kNotYetAvailable = QStringLiteral("该功能尚未提供");
}  // namespace

void DesignerWindow::BuildCommandButtons(CommandButtons which) {
    auto containerOf = [this](CommandContainer c) -> QWidget* {
        switch (c) {
            case CommandContainer::Toolbar: return toolbar_;
            case CommandContainer::TextPanel: return panels_[size_t(PropertyPanel::Text)];
            case CommandContainer::LineShapePanel: return panels_[size_t(PropertyPanel::LineShape)];
            case CommandContainer::LogoPanel: return panels_[size_t(PropertyPanel::Logo)];
            case CommandContainer::BackgroundPanel: return panels_[size_t(PropertyPanel::Background)];
            case CommandContainer::ColorBlockPanel: return panels_[size_t(PropertyPanel::ColorBlock)];
            case CommandContainer::PartsBox: return partsBox_;
        }
        return toolbar_;
    };
    for (const CommandRow& row : CommandTable()) {
        const bool inPanel = row.Container != CommandContainer::Toolbar && row.Container != CommandContainer::PartsBox;
        if (which == (inPanel ? CommandButtons::OutsidePanels : CommandButtons::InPanels)) continue;
        ShapedButton* b = MakeCommandButton(row, containerOf(row.Container));
        commandButtons_[size_t(row.Index)] = b;
        connect(b, &ShapedButton::Click, this, [this](int index) {
            int16_t i = int16_t(index);
            RunDesignCommand(i);
        });
    }
    if (which == CommandButtons::InPanels) return;
    int n = 0;
    for (const SeparatorPlace& place : ToolbarSeparators()) {
        auto* sep = new ToolbarSeparator(toolbar_);
        // 6 and 7 are the parts box's own.
        sep->setObjectName(QStringLiteral("ToolBarLine21(%1)").arg(n < 6 ? n : n + 2));
        ++n;
        sep->setGeometry(Units::WholePixels(place.Left), Units::WholePixels(place.Top), Units::WholePixels(SeparatorWidth), Units::WholePixels(SeparatorHeight));
    }
    // The row backdrops lie behind the buttons of their row, and are nothing to a screen reader.
    for (const DesignCommand backdrop : {DesignCommand::UpperRowBackdrop, DesignCommand::LowerRowBackdrop}) {
        commandButtons_[size_t(backdrop)]->lower();
        HideFromAccessibility(commandButtons_[size_t(backdrop)]);
    }
    for (const DesignerKeyRow& row : DesignerKeyTable()) {
        auto* key = new QShortcut(QKeySequence(QString::fromLatin1(row.Key)), this);
        connect(key, &QShortcut::activated, this, row.Handler);
    }
}

void DesignerWindow::ConnectCommandHooks() {
    Hooks.RunDesignCommand = [this](DesignCommand command) {
        int16_t i = int16_t(command);
        RunDesignCommand(i);
    };
    Hooks.UpdateCommandStates = [this] { UpdateCommandStates(); };
    Hooks.ShowPanelForSelection = [this] { ShowPanelForSelection(); };
    Hooks.ShowElementMenu = [this](ElementKind) { PopUpElementMenu(); };
    Hooks.SetZoomCommandStates = [this](bool zoomIn, bool original) {
        MenuItem(QStringLiteral("fdxsmpk"))->setEnabled(zoomIn);
        commandButtons_[size_t(DesignCommand::ZoomIn)]->setEnabled(zoomIn);
        MenuItem(QStringLiteral("ysdxxs"))->setEnabled(original);
        commandButtons_[size_t(DesignCommand::ZoomOriginal)]->setEnabled(original);
    };
    Hooks.ShowCardSizeDialog = [this] { CardHooks::Call(ShowCardSizeDialog); };
}

QAbstractButton* DesignerWindow::CommandButton(int index) const {
    return IsDesignCommand(index) ? commandButtons_[size_t(index)] : nullptr;
}

void DesignerWindow::NotYetAvailable() { CardHooks::Call(Hooks.SetStatusText, kNotYetAvailable); }

void DesignerWindow::FocusCard() {
    if (cardView_) cardView_->setFocus(Qt::OtherFocusReason);
}

void DesignerWindow::RunDesignCommand(int16_t& index) {
    CommandEnd end = CommandEnd::FocusCard;
    if (HasCommand(index)) Guarded("design command", [&] { end = RunCommandArm(DesignCommand(index)); });
    if (end == CommandEnd::FocusCard) FocusCard();
}

DesignerWindow::CommandEnd DesignerWindow::RunCommandArm(DesignCommand command) {
    using D = DesignCommand;
    auto endsEarly = [](bool early) { return early ? CommandEnd::EndDispatch : CommandEnd::FocusCard; };
    switch (command) {
        case D::NewCard: Arms.PopUpMenu(Menu(QStringLiteral("jw"))); break;
        case D::OpenCard: OpenFile_Click(); break;
        case D::SaveCard: SaveFile_Click(); break;
        case D::PrintPreview: return PrintCapture();
        case D::HelpTopics: HelpTopics_Click(); break;
        case D::About: mnuAbout_Click(); break;
        case D::ExitProgram: ExitProg_Click(); return CommandEnd::EndDispatch;
        case D::Undo: mnuUndo_Click(); break;
        case D::Redo: mnuRedo_Click(); break;
        case D::Cut: CutObj_Click(); break;
        case D::Copy: CopyObj_Click(); break;
        case D::Paste: PasteObj_Click(); break;
        case D::BringToFront: BringFront_Click(); break;
        case D::SendToBack: SendBack_Click(); break;
        case D::Delete: DelObj_Click(); break;
        case D::ZoomOriginal: ActualSize_Click(); break;
        case D::ZoomIn: ZoomIn_Click(); break;
        case D::CardSize: CardSize_Click(); break;

        case D::ToTraditional: case D::ToSimplified: case D::ToPinyin: case D::LookUpJobTitle:
        case D::FontSizeUp: case D::FontSizeDown: case D::VerticalText: case D::HorizontalText:
        case D::StyleRegular: case D::StyleBold: case D::StyleItalic: case D::StyleBoldItalic:
        case D::ToggleUnderline:
            return endsEarly(Arms.TextCommand(command));

        case D::BackgroundLibrary: case D::BackgroundFromFile: case D::ClearBackground: case D::LogoFromFile:
        case D::LogoFromCamera: case D::SearchWebBackgrounds: case D::ProcessBackground: case D::ProcessLogo:
        case D::DotsRandomSize: case D::DotsRandomColors: case D::DotsRandomImageSize: case D::DotsMixed:
            return endsEarly(Arms.BackgroundCommand(command));

        case D::Wider: case D::Narrower: case D::Taller: case D::Shorter:
        case D::NudgeUp: case D::NudgeDown: case D::NudgeLeft: case D::NudgeRight:
        case D::AlignLeft: case D::AlignRight: case D::AlignTop: case D::AlignBottom:
        case D::CenterHorizontally: case D::CenterVertically: case D::SameWidth: case D::SameHeight:
        case D::MoveToLeftEdge: case D::MoveToRightEdge: case D::MoveToTopEdge: case D::MoveToBottomEdge:
        case D::LineHorizontal: case D::LineVertical: case D::StretchToCardWidth: case D::StretchToCardHeight:
            return endsEarly(Arms.CardCommand(command));

        case D::UpperRowBackdrop: case D::UpperRowGrip: case D::UpperRowOrnament: case D::LowerRowBackdrop:
        case D::LowerRowGrip: case D::PartsBoxTitle:
            break;
    }
    return CommandEnd::FocusCard;
}

DesignerWindow::CommandEnd DesignerWindow::PrintCapture() {
    if (Arms.PrinterCount() < 1) {
        const MsgResult answer = MessageBox(QStringLiteral("系统没有安装打印机,是否现在添加?"), MsgButtons::YesNo,
                                            MsgIcon::Question, QStringLiteral("提示"));
        if (answer == MsgResult::Yes) Guarded("StartAddPrinter", [&] { Arms.StartAddPrinter(); });
        return CommandEnd::EndDispatch;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The capture is rendered from the card itself at zoom 1, whatever zoom the designer shows,
    // so the card keeps its zoom (and its selection) and no repaint has to run in between. It
    // serves the preview's layout and page and the sheet picture; printing paints the card anew
    // at the printer's resolution.
    Guarded("PrintCapture: HideSelectionMarks", [&] { Card.HideSelectionMarks(); });
    Guarded("PrintCapture: HideGuides", [&] { Arms.HideGuides(); });
    Guarded("PrintCapture: whole card", [&] {
        CardPainter::Options atZoomOne;
        atZoomOne.atZoomOne = true;
        PrintCaptureWhole = CardPainter::Render(Card, 1.0, atZoomOne);
    });
    Card.Repaint();
    Guarded("ShowPrintPreview", [&] { Arms.ShowPrintPreview(); });
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    return CommandEnd::FocusCard;
}

// ---- File menu ----

void DesignerWindow::NewBlankCard_Click() { Arms.OpenNewFile(); }

void DesignerWindow::NewFromTemplate_Click() {
    if (!S.DocumentSaved) {
        const MsgResult answer = MessageBox(QStringLiteral("您想保存当前名片吗?"), MsgButtons::YesNo,
                                            MsgIcon::Question, QStringLiteral("保存名片"));
        if (answer == MsgResult::Yes) SaveFile_Click();
    }
    Arms.ShowTemplateChooser();
}

void DesignerWindow::OpenFile_Click() { Arms.OpenCardFile(); }

void DesignerWindow::SaveFile_Click() {
    if (SaveCardFile)
        SaveCardFile(false);
    else
        NotYetAvailable();
}

void DesignerWindow::SaveFileAs_Click() {
    if (SaveCardFile)
        SaveCardFile(true);
    else
        NotYetAvailable();
}

void DesignerWindow::SaveAsPicture_Click() { Arms.SaveAsBitmap(); }
void DesignerWindow::mLastFile_Click(int index) { Arms.OpenRecentFile(index); }

// ---- Edit menu ----

void DesignerWindow::mnuUndo_Click() { Guarded("Undo", [&] { Arms.UndoCommand(); }); }
void DesignerWindow::mnuRedo_Click() { Guarded("Redo", [&] { Arms.RedoCommand(); }); }

void DesignerWindow::CutObj_Click() { Arms.CutObj(); }
void DesignerWindow::CopyObj_Click() { Arms.CopyObj(); }
void DesignerWindow::DelObj_Click() { Arms.DelObj(); }

void DesignerWindow::PasteObj_Click() { Guarded("Paste", [&] { Arms.PasteObj(); }); }

void DesignerWindow::BringFront_Click() { Arms.BringFront(); }
void DesignerWindow::SendBack_Click() { Arms.SendBack(); }

// ---- View, zoom and settings ----

void DesignerWindow::ShowToolbar_Click() {
    // The item's tick has already flipped.
    toolbar_->setVisible(MenuItem(QStringLiteral("gjl"))->isChecked());
    Form_Resize();
}

void DesignerWindow::ShowPartsBox_Click() {
    partsBox_->setVisible(MenuItem(QStringLiteral("gjx"))->isChecked());
    Form_Resize();
}

void DesignerWindow::ZoomIn_Click() { Arms.ZoomIn(); }
void DesignerWindow::ActualSize_Click() { Arms.ZoomOriginal(); }

void DesignerWindow::CardSize_Click() {
    if (ShowCardSizeDialog)
        ShowCardSizeDialog();
    else
        NotYetAvailable();
}

// ---- Support, downloads and help ----

void DesignerWindow::ShowFeedback(int16_t kind) {
    S.PresetFeedbackKind = kind;
    Arms.ShowFeedbackWindow();
}
void DesignerWindow::Feedback_Click() { ShowFeedback(0); }
void DesignerWindow::ReportError_Click() { ShowFeedback(1); }
void DesignerWindow::AskQuestion_Click() { ShowFeedback(2); }
void DesignerWindow::FontDownload_Click() { Arms.ShowFontDownload(); }
void DesignerWindow::Tips_Click() { Arms.ShowTipWindow(); }

void DesignerWindow::OpenShippedFile(const QString& path) {
    // The file lies in the program folder and opens in the desktop's browser or viewer; a missing
    // file or a desktop without one is said, never silently ignored.
    if (!QFileInfo::exists(path)) {
        MessageBox(QStringLiteral("找不到文件 ") + QDir::toNativeSeparators(path) + QStringLiteral(" ，请重新安装程序。"),
                   MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("提示"));
        return;
    }
    if (!Arms.OpenUrl(QUrl::fromLocalFile(path)))
        MessageBox(QStringLiteral("无法打开 ") + QDir::toNativeSeparators(path) +
                       QStringLiteral(" ：系统中没有可以打开它的浏览器或查看程序。"),
                   MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("提示"));
}

void DesignerWindow::HelpTopics_Click() { OpenShippedFile(QDir(HelpFile).filePath(QStringLiteral("index.html"))); }

void DesignerWindow::UpdateHistory_Click() { OpenShippedFile(AppFolder::File(QStringLiteral("gxls.log"))); }
void DesignerWindow::CreativeCards_Click() { Arms.ShowSampleGallery(Card.Width > Card.Height); }
void DesignerWindow::mnuAbout_Click() { Arms.ShowAbout(); }

// ---- Command states and panel choice ----

void DesignerWindow::UpdateCommandStates() {
    UndoStatus u;
    Guarded("UpdateCommandStates: undo status", [&] { u = Arms.Undo(); });
    const CommandStates states = ComputeCommandStates(CommandStateInput::From(S, u.UndoPosition, u.UndoUpperBound));
    for (const auto& [name, on] : states.MenuItems)
        if (QAction* a = MenuItem(name)) a->setEnabled(on);
    for (const auto& [command, on] : states.Buttons)
        if (QAbstractButton* b = CommandButton(int(command))) b->setEnabled(on);
}

void DesignerWindow::ShowPanelForSelection() {
    SetPanelsVisible(false);
    const std::optional<PropertyPanel> panel = ChoosePanel(S.SingleSelected, S.SelectedElement.kind, S.CurrentKind);
    if (!panel) return;
    BuildPanelContents();
    panels_[size_t(*panel)]->setVisible(true);
}

void DesignerWindow::ShowElementMenu(ElementKind kind) { Card.ShowElementMenu(kind); }

void DesignerWindow::PopUpElementMenu() {
    // The card has decided what the stacking items offer; the menu only shows it.
    for (const char* name : {"BringFront", "SendBack"}) {
        QAction* a = MenuItem(QString::fromLatin1(name));
        a->setVisible(S.ZOrderItemsVisible);
        a->setEnabled(S.ZOrderItemsEnabled);
    }
    Guarded("element menu", [&] { Arms.PopUpMenu(Menu(QStringLiteral("ReportObjectPopUp"))); });
}
