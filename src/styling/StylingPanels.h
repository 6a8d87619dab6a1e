#pragma once
#include <QObject>
#include <array>
#include <functional>

#include "card/CardTypes.h"
#include "styling/BackgroundPanel.h"
#include "styling/ColorPanels.h"
#include "styling/LineShapePanel.h"
#include "styling/LogoPanel.h"
#include "styling/TextPanel.h"

class QWidget;
class CardSurface;
struct CardHooks;

// The styling controls of the designer's property panels, built into the panels the
// designer window lays out.
class StylingPanels : public QObject {
    Q_OBJECT
public:
    StylingPanels(CardSurface& card, const std::array<QWidget*, PropertyPanelCount>& panels, QObject* parent = nullptr);

    ColorPanels Colors;
    TextPanel Text;
    LineShapePanel LineShape;
    BackgroundPanel Background;
    LogoPanel Logo;

    // The designer's loading: the stored palette in the four palette boxes, the logo library.
    void Form_Load(int16_t paletteNumber);
    // Makes the card call into the panels (text panel refresh, line and shape swatches, auto
    // size, colour-block swatch, logo preview).
    void InstallInto(CardHooks& hooks);
    // The same, through `panels`, which may build them when first asked and answers null while
    // they are being built (the card's calls then do nothing, as before the hooks are set).
    static void InstallInto(CardHooks& hooks, std::function<StylingPanels*()> panels);
};
