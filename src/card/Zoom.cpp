#include <cmath>

#include "card/CardSurface.h"
#include "platform/Units.h"

// Zooming rescales the card and every element on it; the stored card divides the factor
// out again. It is no change of the card: no undo step, DocumentSaved untouched.

void CardSurface::FitBackgroundTo(float width, float height) {
    if (Picture.isNull()) return;  // no background to fit
    if (OriginalPicture.isNull()) OriginalPicture = Picture;
    const QSize size = Units::PixelSizeOf(width, height);
    Picture = OriginalPicture.size() == size
                  ? OriginalPicture
                  : OriginalPicture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void CardSurface::FitBackgroundToZoom(bool sfm) {
    const float ZF = S.ZoomFactor;
    const float W = sfm ? Width * ZF : Width / ZF;
    const float H = sfm ? Height * ZF : Height / ZF;
    FitBackgroundTo(W, H);
}

void CardSurface::ScaleForZoom(bool zoomIn) {
    const float ZF = S.ZoomFactor;
    auto f = [&](float& v) { v = zoomIn ? v * ZF : v / ZF; };
    Width = zoomIn ? Width * ZF : Width / ZF;
    Height = zoomIn ? Height * ZF : Height / ZF;
    CardHooks::Call(Hooks.CardSizeChanged);
    // Cut elements waiting on the clipboard are loaded too, and keep the scale of the view.
    for (Element* e : Label.Loaded()) {
        e->AutoSize = true;
        f(e->Left), f(e->Top), f(e->FontSize);
        e->FitToCaption();
    }
    for (Element* e : Field.Loaded()) {
        e->AutoSize = true;
        f(e->Left), f(e->Top), f(e->Width), f(e->Height), f(e->FontSize);
        e->FitToCaption();
    }
    for (Element* e : Lin.Loaded()) f(e->X1), f(e->Y1), f(e->X2), f(e->Y2);
    for (ElementArray* a : {&BoundImg, &Img, &Shape})
        for (Element* e : a->Loaded()) f(e->Left), f(e->Top), f(e->Width), f(e->Height);
}

void CardSurface::ZoomIn_Click() {
    S.ZoomFactor = 1.5f;
    if (S.Zoomed) return;
    DeselectAll();
    CardHooks::Call(Hooks.ShowPanelForSelection);
    FitBackgroundToZoom(true);
    ScaleForZoom(true);
    CardHooks::Call(Hooks.DrawRulers, S.ZoomFactor);
    S.Zoomed = true;
    S.AtOriginalSize = false;
    CardHooks::Call(Hooks.SetZoomCommandStates, false, true);
    for (OverlayBox& g : Grip) {
        g.Width = g.Width * S.ZoomFactor;
        g.Height = g.Height * S.ZoomFactor;
    }
    S.DefaultFontSize = 14;
    Repaint();
}

void CardSurface::ActualSize_Click() {
    if (S.AtOriginalSize) return;
    DeselectAll();
    CardHooks::Call(Hooks.ShowPanelForSelection);
    FitBackgroundToZoom(false);
    ScaleForZoom(false);
    // The rulers go back to one tick per millimetre; the factor itself stays for the next zoom.
    S.ZoomFactor = 1;
    CardHooks::Call(Hooks.DrawRulers, S.ZoomFactor);
    S.ZoomFactor = 1.5f;
    S.AtOriginalSize = true;
    S.Zoomed = false;
    CardHooks::Call(Hooks.SetZoomCommandStates, true, false);
    for (OverlayBox& g : Grip) g.Width = g.Height = 75;
    S.DefaultFontSize = 9;
    Repaint();
}

