#include "styling/PanelLayout.h"

#include <QLabel>

#include "platform/Units.h"

int PanelPx(float twips) { return Units::WholePixels(twips); }

QLabel* MakePanelCaption(QWidget* panel, int index, const QString& text, float top) {
    auto* label = new QLabel(text, panel);
    label->setObjectName(QStringLiteral("Label1(%1)").arg(index));
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    // Left unsized: Qt sizes a widget that was never resized to its text when it is first shown.
    // Measuring the bold text now would open the bold Chinese face, several megabytes, for
    // panels that are built hidden at start-up.
    label->move(PanelPx(90), PanelPx(top));
    return label;
}

void PlacePanel(QWidget* w, float left, float top) { w->move(PanelPx(left), PanelPx(top)); }
void PlacePanel(QWidget* w, float left, float top, float width, float height) {
    w->setGeometry(PanelPx(left), PanelPx(top), PanelPx(width), PanelPx(height));
}
