#pragma once
#include <QRectF>
#include <array>

#include "card/CardTypes.h"

// The designer window's layout rules, a pure function of its inner size and strips (twips).
struct DesignerLayoutInput {
    float W = 15240, H = 10710;  // inner width and height
    float T = 795;               // toolbar strip height, 0 when hidden
    float P = 795;               // parts box width, 0 when hidden
    float partsBoxWidth = 795;   // the box's own width, shown or not
    float partsBoxHeight = 9915;
    float hRulerHeight = 285, vRulerWidth = 285;
    float cardWidth = DefaultCardWidth, cardHeight = DefaultCardHeight;
    std::array<float, PropertyPanelCount> panelWidths{3285, 3315, 3315, 3315, 3315};
    float statusHeight = 375;
    float statusLabelWidth = 0;
};

struct DesignerLayout {
    QRectF hRuler, vRuler, card, shadow, overlay, status;
    std::array<QRectF, PropertyPanelCount> panels;
    float workPictureLeft = 0;  // the hidden work pictures' left edge
    QRectF separators;          // the parts box's two separators (left/width kept by the caller)
    float statusLabelLeft = 0;
};

DesignerLayout ComputeDesignerLayout(const DesignerLayoutInput& in);
