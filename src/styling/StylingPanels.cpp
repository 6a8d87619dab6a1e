#include "styling/StylingPanels.h"

#include "card/CardHooks.h"

StylingPanels::StylingPanels(CardSurface& card, const std::array<QWidget*, PropertyPanelCount>& panels, QObject* parent)
    : QObject(parent),
      Colors(card, panels),
      Text(card, Colors, panels[size_t(PropertyPanel::Text)]),
      LineShape(card, Colors, panels[size_t(PropertyPanel::LineShape)]),
      Background(card, Colors, panels[size_t(PropertyPanel::Background)]),
      Logo(card, Colors, panels[size_t(PropertyPanel::Logo)]) {}

void StylingPanels::Form_Load(int16_t paletteNumber) {
    Colors.LoadPalette(paletteNumber);
    Logo.Form_Load();
}

void StylingPanels::InstallInto(CardHooks& hooks) {
    InstallInto(hooks, [this] { return this; });
}

void StylingPanels::InstallInto(CardHooks& hooks, std::function<StylingPanels*()> panels) {
    hooks.GetTextFormat = [panels] {
        if (StylingPanels* s = panels()) s->Text.GetTextFormat();
    };
    hooks.GetLineShapeFormat = [panels] {
        if (StylingPanels* s = panels()) s->LineShape.GetLineShapeFormat();
    };
    hooks.AutoSizeTicked = [panels] {
        StylingPanels* s = panels();
        return s && s->Text.AutoSizeTicked();
    };
    hooks.SetColorBlockSwatch = [panels](OleColor c) {
        if (StylingPanels* s = panels()) s->Colors.SetSwatch(ColorSwatch::ColorBlock, c);
    };
    hooks.RefreshLogoPreview = [panels] {
        if (StylingPanels* s = panels()) s->Logo.RefreshLogoPreview();
    };
    hooks.LogoPictureReplaced = [panels](const QImage& picture) {
        if (StylingPanels* s = panels()) s->Logo.LogoPictureReplaced(picture);
    };
}
