// The one place where the designer's commands meet the work of other parts of the program.
// Each arm below that only calls NotYetAvailable is waiting for its subsystem.
#include "shell/CommandArms.h"

#include <QCursor>
#include <QDesktopServices>
#include <QMenu>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>

#include <QComboBox>

#include "shell/Form2.h"
#include "shell/frmAbout.h"
#include "shell/frmDesign.h"
#include "shell/frmTip.h"
#include "templates/Form3.h"
#include "templates/frmAbout4.h"

void ConnectCommandArms(frmDesign& d) {
    CommandArms& a = d.Arms;
    auto notYet = [&d] { d.NotYetAvailable(); };
    auto notYetCommand = [&d](DesignCommand) {
        d.NotYetAvailable();
        return false;
    };

    // Card file and undo history.
    a.OpenCardFile = notYet;    // OpenCardFile
    a.OpenNewFile = notYet;     // OpenNewFile
    a.SaveAsBitmap = notYet;    // bcwtp: the card as a bitmap file
    a.OpenRecentFile = [&d](int) { d.NotYetAvailable(); };  // mLastFile(i)
    a.Undo = [] { return UndoStatus{}; };                   // UndoPosition, UndoSteps, UndoPending, LastUndoAction
    a.ApplyUndoRedo = [&d](int) { d.NotYetAvailable(); };   // ApplyUndoRedo(direction)

    // The card's editing commands.
    a.CutObj = notYet;          // CutObj_Click
    a.CopyObj = notYet;         // CopyObj_Click
    a.DelObj = notYet;          // DelObj_Click
    a.PasteSelection = notYet;  // PasteSelection
    a.BringFront = notYet;      // BringFront_Click
    a.SendBack = notYet;        // SendBack_Click
    a.ZoomIn = notYet;          // fdxsmpk_Click
    a.ZoomOriginal = notYet;    // ysdxxs_Click
    a.HideGuides = [] {};       // Label3(0), Label3(1) hidden; the captures never draw them
    a.ReHiliteObjects = [&d] { d.Card.Repaint(); };  // ReHiliteObjects(-1)
    a.FitSelectBox = [&d] { d.Card.Repaint(); };     // FitSelectBox
    a.ShowGrips = [&d] { d.Card.Repaint(); };        // ShowGrips(Tag of SelectedElement)
    a.CardCommand = notYetCommand;                   // the size, nudge, alignment, edge, stretch and straighten commands

    // The designer's own text, background and logo commands.
    a.TextCommand = notYetCommand;
    a.BackgroundCommand = notYetCommand;

    // Other windows.
    a.ShowAbout = [&d] {
        frmAbout about(VEXMORA_VERSION_MAJOR, VEXMORA_VERSION_MINOR, VEXMORA_VERSION_PATCH, &d.S, &d);
        about.exec();
    };
    a.ShowTipWindow = [&d] {
        frmTip tip(d.S.SettingsAppName, &d.S, &d);
        tip.Form_Load();
        tip.exec();
    };
    a.ShowTemplateChooser = [&d] {
        frmAbout4 chooser(d.S, &d);
        chooser.exec();
    };
    a.ShowSampleGallery = [&d](bool landscape) {
        Form3 gallery(d.S, d.Card, &d);
        gallery.Form_Load();
        gallery.Combo1()->setCurrentIndex(landscape ? 0 : 1);
        gallery.exec();
    };
    a.ShowFeedbackWindow = notYet;  // Dialog3
    a.ShowFontDownload = notYet;    // mmmmmss
    a.ShowPrintPreview = [&d] {
        Form2 preview(d.PrintCaptureWhole, d.PrintCaptureNoText, &d);
        preview.exec();
    };

    // System services.
    a.PrinterCount = [] { return int(QPrinterInfo::availablePrinterNames().size()); };
    a.StartAddPrinter = [a = &a] {
        // The desktop's printer settings where installed, else the print server's own pages.
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("system-config-printer"));
        if (!tool.isEmpty())
            QProcess::startDetached(tool, {});
        else
            a->OpenUrl(QUrl(QStringLiteral("http://localhost:631/admin")));
    };
    a.PopUpMenu = [](QMenu* menu) { menu->exec(QCursor::pos()); };
    a.OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}
