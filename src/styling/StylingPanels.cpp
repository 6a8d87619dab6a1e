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
    hooks.GetTextFormat = [this] { Text.GetTextFormat(); };
    hooks.AutoSizeTicked = [this] { return Text.AutoSizeTicked(); };
    hooks.SetColorBlockSwatch = [this](OleColor c) { Colors.SetSwatch(ColorSwatch::ColorBlock, c); };
    hooks.RefreshLogoPreview = [this] { Logo.RefreshLogoPreview(); };
    hooks.LogoPictureReplaced = [this](const QImage& picture) { Logo.LogoPictureReplaced(picture); };
}
