#pragma once
#include <QImage>
#include <QString>
#include <functional>

#include "card/CardTypes.h"
#include "platform/OleColor.h"

// The pointer shapes the card asks the designer window to show.
enum class PointerShape { Default, Tool, SizeAll, SizeNWSE, SizeNESW, SizeNS, SizeWE };

// Calls from the card surface up into the subsystems built on it (undo history, command
// states, panels, dialogs). The designer sets them; tests set recording fakes. An unset
// hook does nothing.
struct CardHooks {
    std::function<void(UndoKind, UndoAction)> RecordUndoStep;
    // A change to the card begins and ends (CardChange); at its end the steps recorded since
    // its beginning are withdrawn when it changed nothing, and otherwise the history takes the
    // states the change left. Changes nest.
    std::function<void()> OpenUndoChange;
    std::function<void(bool withdraw)> CloseUndoChange;
    std::function<void()> UpdateCommandStates;
    std::function<void()> ShowPanelForSelection;                       // show the panel that fits the selection
    std::function<void()> GetTextFormat;               // fill the text panel from the selection
    std::function<void()> GetLineShapeFormat;          // the line and shape panel's swatches from the selection
    std::function<void(PropertyPanel)> ShowPanel;      // hide every panel, show this one
    std::function<void()> HideAllPanels;
    std::function<void(ElementKind)> ShowElementMenu;  // context menu at the pointer
    std::function<void()> ShowSymbolDialog;            // after a new symbol field
    std::function<void(const QString&)> SetStatusText;
    std::function<void(DesignCommand)> RunDesignCommand;
    std::function<void()> RefreshLogoPreview;          // a picture element was made or chosen
    std::function<void()> Repaint;                     // the card's look changed
    // A picture element got a new picture from the user's clipboard: the logo panel's
    // rotation goes back to 0 and its preview takes the picture.
    std::function<void(const QImage&)> LogoPictureReplaced;
    std::function<void(float)> DrawRulers;             // redraw both rulers at this many mm per card mm
    std::function<void(bool zoomIn, bool original)> SetZoomCommandStates;  // enabled states
    std::function<void()> CardSizeChanged;             // the card's Width or Height changed: view, shadow
    // Makes the picture the card background (asks stretch or tile); marks the card modified.
    std::function<void(const QImage&)> ApplyBackgroundPicture;
    std::function<void(PointerShape, ElementKind)> SetPointer;  // the designer window's pointer (tool for Tool)
    std::function<bool()> AutoSizeTicked;              // the text panel's box "自动大小"
    std::function<void(OleColor)> SetColorBlockSwatch; // the colour-block panel's swatch
    std::function<void()> FocusCard;                   // keyboard focus back to the card
    std::function<void()> ShowCardSizeDialog;          // a double click on the card
    std::function<void()> RulerMarkersChanged;         // CardSurface::Marks changed
    std::function<void()> ToolChanged;                 // the palette's chosen tool changed

    template <typename F, typename... A>
    static void Call(const F& f, A&&... args) {
        if (f) f(std::forward<A>(args)...);
    }
};
