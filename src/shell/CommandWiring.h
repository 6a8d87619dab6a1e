#pragma once
#include <QString>
#include <QUrl>
#include <functional>

#include "card/CardTypes.h"
#include "shell/DesignCommand.h"
#include "shell/AfterEditMarks.h"

class DesignerWindow;
class QMenu;

// Where the undo history stands, as the command states and the undo command read it.
struct UndoStatus {
    int UndoPosition = 0;
    int UndoUpperBound = 0;
    bool UndoPending = false;
    UndoAction LastUndoAction = UndoAction::None;
};

// The work that the designer's commands hand to other parts of the program: the card's
// editing commands, the card file and undo history, the other windows, and the few
// services of the system. ConnectCommandArms sets each one; tests replace them with
// recorders. A command whose work is not there yet says so in the status line.
struct CommandWiring {
    // Card file and undo history.
    std::function<void()> OpenCardFile;
    std::function<void()> OpenNewFile;
    std::function<void()> SaveAsBitmap;
    std::function<void(int)> OpenRecentFile;  // entry 0 … 8 of the recent-file list
    std::function<UndoStatus()> Undo;         // the history's position and state
    std::function<void()> UndoCommand, RedoCommand;  // the history's Undo and Redo

    // The card's editing commands.
    std::function<void()> CutObj, CopyObj, DelObj, PasteObj, BringFront, SendBack;
    std::function<void()> ZoomIn, ZoomOriginal;
    std::function<void()> HideGuides;       // the two dotted guide labels
    std::function<void()> ReHiliteObjects;  // redraw the group marks
    std::function<void()> FitSelectBox;     // SelectBox around the current element
    std::function<void()> ShowGrips;        // the grips of the current element, on its side
    // Size, nudge, alignment, edges, stretch, straighten; true ends the dispatch early.
    std::function<bool(DesignCommand)> CardCommand;
    // The text panel's commands; true ends the dispatch early.
    std::function<bool(DesignCommand)> TextCommand;
    // The background and logo commands; true ends the dispatch early.
    std::function<bool(DesignCommand)> BackgroundCommand;

    // Other windows.
    std::function<void()> ShowAbout;
    std::function<void()> ShowTipWindow;
    std::function<void()> ShowTemplateChooser;
    std::function<void(bool landscape)> ShowSampleGallery;
    // The background gallery: its OK makes the chosen picture the card background.
    std::function<void()> ShowBackgroundGallery;
    std::function<void()> ShowFeedbackWindow;  // opens with PresetFeedbackKind selected
    std::function<void()> ShowFontDownload;
    std::function<void()> ShowJobTitleWindow;  // modal; a chosen title goes into the text panel's caption box
    std::function<void()> ShowPrintPreview;    // modal; reads the designer's two captures
    std::function<void()> ShowPictureEditor;   // modal, on the job EditingBackground names
    std::function<void()> ShowCameraWindow;    // modal; its photo goes into the selected picture elements

    // System services.
    std::function<int()> PrinterCount;
    std::function<void()> StartAddPrinter;
    std::function<void(QMenu*)> PopUpMenu;     // at the pointer, returns when it closes
    std::function<bool(const QUrl&)> OpenUrl;

    // The mark refreshes of the editing frame.
    EditingFrameMarks Marks() const { return {FitSelectBox, ShowGrips, ReHiliteObjects}; }
};

// Sets every arm of the designer: the real work where it exists, the status-line notice elsewhere.
void ConnectCommandArms(DesignerWindow& designer);
// The arms of the panels' own controls, set when the panels' contents are built.
void ConnectPanelArms(DesignerWindow& designer);
// The picture editor over the designer, on the job EditingBackground names; returns when it closes.
void ShowPictureEditor(DesignerWindow& designer);
// The template chooser over the designer, its two buttons opening into the designer's card.
void ShowTemplateChooser(DesignerWindow& designer);
