// The one place where the designer's commands meet the work of other parts of the program.
// Each arm below that only calls NotYetAvailable is waiting for its subsystem.
#include "shell/CommandWiring.h"

#include <QCursor>
#include <QMenu>

#include <QComboBox>

#include "document/CardDocument.h"
#include "imaging/editor/PictureEditorWindow.h"
#include "online/FeedbackWindow.h"
#include "online/FontDownloadWindow.h"
#include "platform/Desktop.h"
#include "platform/MessageBox.h"
#include "platform/desktop/Printers.h"
#include "print/preview/PrintPreviewWindow.h"
#include "shell/HoverHelp.h"
#include "shell/AboutBox.h"
#include "shell/DesignerWindow.h"
#include "shell/TextCommands.h"
#include "shell/TipOfTheDay.h"
#include "sources/ScreenColorPicker.h"
#include "sources/CameraWindow.h"
#include "sources/JobTitleWindow.h"
#include "styling/StylingPanels.h"
#include "templates/SampleGallery.h"
#include "templates/TemplateChooser.h"

void ConnectCommandArms(DesignerWindow& d) {
    CommandWiring& a = d.Arms;

    // Card file and undo history.
    a.OpenCardFile = [&d] { d.Document->OpenCardFile(); };
    a.OpenNewFile = [&d] { d.Document->OpenNewFile(); };
    a.SaveAsBitmap = [&d] { d.Document->ExportBitmap(); };
    a.OpenRecentFile = [&d](int i) { d.Document->mLastFile_Click(int16_t(i)); };
    a.Undo = [&d] {
        const UndoHistory& u = d.Document->Undo;
        return UndoStatus{u.UndoPosition, int(u.UndoSteps.size()) - 1, u.UndoPending, u.LastUndoAction};
    };
    a.UndoCommand = [&d] { d.Document->Undo.mnuUndo_Click(); };
    a.RedoCommand = [&d] { d.Document->Undo.mnuRedo_Click(); };

    // The card's editing commands.
    a.CutObj = [&d] { d.Card.CutObj_Click(); };
    a.CopyObj = [&d] { d.Card.CopyObj_Click(); };
    a.DelObj = [&d] { d.Card.DelObj_Click(); };
    a.PasteObj = [&d] { d.Card.PasteObj_Click(); };
    a.BringFront = [&d] { d.Card.BringFront_Click(); };
    a.SendBack = [&d] { d.Card.SendBack_Click(); };
    a.ZoomIn = [&d] { d.Card.ZoomIn_Click(); };
    a.ZoomOriginal = [&d] { d.Card.ActualSize_Click(); };
    a.HideGuides = [] {};  // the guides are drawn by the card view only while a drag is on
    a.ReHiliteObjects = [&d] { d.Card.ReHiliteObjects(-1); };
    a.FitSelectBox = [&d] { d.Card.FitSelectBox(); };
    a.ShowGrips = [&d] {
        if (const Element* e = d.Card.Selected()) d.Card.ShowGrips(e->Tag.toShort());
    };
    // The card's own commands; false for an index it has none for, so the dispatch goes on.
    a.CardCommand = [&d](DesignCommand c) {
        d.Card.RunCardCommand(c);
        return false;
    };

    // The designer's own text, background and logo commands.
    a.TextCommand = [&d](DesignCommand c) {
        TextCommandContext context{d.Card, d.Styling->Text, d.PinyinConverter, d.Arms.ShowJobTitleWindow};
        return RunTextCommand(c, context);
    };
    a.BackgroundCommand = [&d](DesignCommand c) {
        BackgroundPanel& panel = d.Styling->Background;
        using D = DesignCommand;
        switch (c) {
            case D::ClearBackground: panel.ClearBackground(); break;
            case D::BackgroundFromFile: panel.BackgroundFromFile(); break;
            case D::SearchWebBackgrounds: d.Arms.OpenUrl(BackgroundPanel::SearchWebBackgroundsUrl()); break;
            case D::BackgroundLibrary: d.Arms.ShowBackgroundGallery(); break;
            case D::LogoFromCamera: d.Arms.ShowCameraWindow(); break;
            case D::DotsRandomSize: panel.GenerateDotBackground(DotPatternMode::RandomDotSize); break;
            case D::DotsRandomColors: panel.GenerateDotBackground(DotPatternMode::RandomColors); break;
            case D::DotsRandomImageSize: panel.GenerateDotBackground(DotPatternMode::RandomImageSize); break;
            case D::DotsMixed: panel.GenerateDotBackground(DotPatternMode::Mixed); break;
            case D::ProcessBackground:
                d.S.EditingBackground = true;
                d.Arms.ShowPictureEditor();
                break;
            case D::LogoFromFile:
                d.Styling->Logo.LogoFromFile();
                return true;  // the focus stays where the dialog left it
            case D::ProcessLogo:
                // Only for exactly one element; the editor itself tells whether it is a picture.
                // A group ends the command where it is, the focus left alone.
                if (d.S.GroupSelected) return true;
                if (!d.S.SingleSelected) break;
                d.S.EditingBackground = false;
                d.Arms.ShowPictureEditor();
                break;
            default: d.NotYetAvailable(); break;
        }
        return false;
    };

    // Other windows.
    a.ShowAbout = [&d] {
        AboutBox about(VEXMORA_VERSION_MAJOR, VEXMORA_VERSION_MINOR, VEXMORA_VERSION_PATCH, &d.S, &d);
        about.exec();
    };
    a.ShowTipWindow = [&d] {
        TipOfTheDay tip(d.S.SettingsAppName, &d.S, &d);
        tip.Form_Load();
        tip.exec();
    };
    a.ShowTemplateChooser = [&d] { ShowTemplateChooser(d); };
    a.ShowBackgroundGallery = [&d] {
        d.S.BackgroundPickMode = true;
        SampleGallery gallery(d.S, d.Card, &d);
        gallery.setWindowTitle(QStringLiteral("背景图片"));
        gallery.Form_Load();
        gallery.exec();
    };
    a.ShowSampleGallery = [&d](bool landscape) {
        SampleGallery gallery(d.S, d.Card, &d);
        gallery.Form_Load();
        gallery.CategoryList()->setCurrentIndex(landscape ? 0 : 1);
        gallery.exec();
    };
    a.ShowFeedbackWindow = [&d] {
        FeedbackWindow feedback(QStringLiteral("%1.%2.%3").arg(VEXMORA_VERSION_MAJOR).arg(VEXMORA_VERSION_MINOR).arg(VEXMORA_VERSION_PATCH), &d);
        feedback.Form_Load(d.S.PresetFeedbackKind);
        feedback.exec();
    };
    a.ShowJobTitleWindow = [&d] {
        TextPanel& panel = d.Styling->Text;
        ShowJobTitleWindow(&d, panel.CaptionText(), [&panel](const QString& title) { panel.SetCaptionText(title); });
    };
    a.ShowFontDownload = [&d] {
        FontDownloadWindow fonts(&d);
        // a font installed here is offered by the text panel at once, under its Chinese-only choice
        fonts.FontsInstalled = [&d](const QStringList&) { d.Styling->Text.chineseOnlyBox_Click(); };
        fonts.Form_Load();
        fonts.exec();
    };
    a.ShowPictureEditor = [&d] { ShowPictureEditor(d); };
    a.ShowCameraWindow = [&d] { ShowCameraWindow(&d, d.Card); };
    a.ShowPrintPreview = [&d, session = std::make_shared<PrintSession>()] {
        PreviewCard card;
        card.WholeCardCapture = d.PrintCaptureWhole;
        card.CardWidth = d.Card.UnzoomedWidth();
        card.CardHeight = d.Card.UnzoomedHeight();
        card.Card = &d.Card;
        HoverHelp hover(d.S, {});
        PreviewHost host;
        host.SettingsAppName = d.S.SettingsAppName;
        host.AttachHover = [&hover](QWidget* w, const QString& title) {
            HoverText t;
            t.hasBalloon = true;
            t.balloon = title;
            t.icon = 2;
            hover.Attach(w, t);
        };
        host.AttachHoverBackground = [&hover](QWidget* w) { hover.AttachBackground(w); };
        PrintPreviewWindow preview(card, *session, host, &d);
        preview.Form_Load();
        preview.exec();
    };

    // System services.
    a.PrinterCount = [] { return int(Printers::System().PrinterNames().size()); };
    a.StartAddPrinter = [] {
        // the desktop's printer settings tool, when one is installed
        if (!Desktop::Current().StartTool(QStringLiteral("system-config-printer"), {}))
            MessageBox(QStringLiteral("没有找到打印机设置程序,请用系统的打印机设置添加打印机."), MsgButtons::OK,
                       MsgIcon::Information, QStringLiteral("提示"));
    };
    a.PopUpMenu = [](QMenu* menu) { menu->exec(QCursor::pos()); };
    a.OpenUrl = [](const QUrl& url) { return Desktop::Current().OpenUrl(url); };
}

void ShowPictureEditor(DesignerWindow& d) {
    // One editor for the designer's lifetime: its panels keep their settings between jobs.
    auto* editor = d.findChild<PictureEditorWindow*>(QStringLiteral("FMain"), Qt::FindDirectChildrenOnly);
    if (!editor) editor = new PictureEditorWindow(d.S, d.Card, &d);
    editor->ShowModal();
}

void ShowTemplateChooser(DesignerWindow& d) {
    TemplateChooser chooser(d.S, &d);
    chooser.OpenChosenTemplate = [&d] { d.Document->OpenChosenTemplate(); };
    chooser.OpenNewFile2 = [&d] { d.Document->OpenNewFile2(); };
    chooser.exec();
}

void ConnectPanelArms(DesignerWindow& d) {
    // The panels' eyedropper icons pick from the screen over the minimised designer.
    d.Styling->Colors.EyedropperRequested = [&d](PaletteSlot slot) {
        Eyedropper::OpenPicker(d.Styling->Colors, &d, slot);
    };
}
