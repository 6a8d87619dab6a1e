#include "shell/DesignerLayout.h"

#include "platform/Runtime.h"

DesignerLayout ComputeDesignerLayout(const DesignerLayoutInput& in) {
    DesignerLayout out;
    // 1, 2: the rulers.
    out.hRuler = QRectF(in.P, in.T, Runtime::RoundHalfEven(in.W), in.hRulerHeight);
    out.vRuler = QRectF(in.P, in.T + 210, in.vRulerWidth, in.H);
    // 3: the card, 225 twips past both rulers.
    out.card = QRectF(out.vRuler.left() + out.vRuler.width() + 225, out.hRuler.top() + out.hRuler.height() + 225,
                      in.cardWidth, in.cardHeight);
    // 4: panels hug the right edge; a window narrower than a panel gives a negative left.
    for (int i = 0; i < PropertyPanelCount; ++i) {
        const float height = in.H - out.hRuler.height() - in.T;
        const float top = in.H - height - out.hRuler.height() - 50;
        out.panels[size_t(i)] = QRectF(in.W - in.panelWidths[size_t(i)], top, in.panelWidths[size_t(i)], height);
    }
    // 5: the status strip.
    out.status = QRectF(0, in.H - in.statusHeight, in.W + 30, in.statusHeight);
    // 7: the shadow, 100 twips below and right of the card.
    out.shadow = QRectF(out.card.left() + 100, out.card.top() + 100, out.card.width(), out.card.height());
    // 8: the work pictures, just past the parts box's visible part.
    out.workPictureLeft = float(Runtime::RoundHalfEven(in.partsBoxWidth + 30));
    // 9: the overlay covers the card's size.
    out.overlay = QRectF(out.card.left(), out.card.top(), out.card.width(), out.card.height());
    // 10: the separators run the parts box's height.
    out.separators = QRectF(0, 0, 0, in.partsBoxHeight);
    // 11: the status text centred in its strip.
    out.statusLabelLeft = (out.status.width() - in.statusLabelWidth) / 2;
    return out;
}
