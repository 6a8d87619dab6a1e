#pragma once
#include <QImage>
#include <QString>
#include <functional>

#include "card/CardTypes.h"

// Calls from the card surface up into the subsystems built on it (undo history, command
// states, panels, dialogs). The designer sets them; tests set recording fakes. An unset
// hook does nothing.
struct CardHooks {
    std::function<void(UndoKind, UndoAction)> RecordUndoStep;
    std::function<void()> UpdateCommandStates;
    std::function<void()> ycGJs;                       // show the panel that fits the selection
    std::function<void()> GetTextFormat;               // fill the text panel from the selection
    std::function<void(PropertyPanel)> ShowPanel;      // hide every panel, show this one
    std::function<void()> HideAllPanels;
    std::function<void(ElementKind)> ShowElementMenu;  // context menu at the pointer
    std::function<void()> ShowSymbolDialog;            // after a new symbol field
    std::function<void(const QString&)> SetStatusText;
    std::function<void(int)> RunDesignCommand;
    std::function<void()> RefreshLogoPreview;          // a picture element was made or chosen
    std::function<void()> Repaint;                     // the card's look changed
    std::function<void()> SelectPointerTool;           // the palette shows the pointer tool chosen
    // A picture element got a new picture from the user's clipboard: the logo panel's
    // rotation goes back to 0 and its preview takes the picture.
    std::function<void(const QImage&)> LogoPictureReplaced;
    std::function<void(float)> DrawRulers;             // redraw both rulers at this many mm per card mm
    std::function<void(bool zoomIn, bool original)> SetZoomCommandStates;  // enabled states
    std::function<void()> CardSizeChanged;             // the card's Width or Height changed: view, shadow
    std::function<void(double xMm, double yMm)> PlacePointerMarkers;  // shows Label6(0) and Label6(1)
    // Makes the picture the card background (asks stretch or tile); marks the card modified.
    std::function<void(const QImage&)> ApplyBackgroundPicture;

    template <typename F, typename... A>
    static void Call(const F& f, A&&... args) {
        if (f) f(std::forward<A>(args)...);
    }
};
