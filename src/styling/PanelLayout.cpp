#include "styling/PanelLayout.h"

#include <QLabel>
#include <algorithm>
#include <vector>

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

QWidget* ChainTabsByReading(QWidget* panel, QWidget* after) {
    struct Control { QWidget* w; QPoint at; };
    std::vector<Control> controls;
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        // a combo box's popup lies in a window of its own; a control's parts (a combo box's
        // line edit, a list's viewport) go with their control
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || w->window() != panel->window()) continue;
        bool part = false;
        for (QWidget* p = w->parentWidget(); p && p != panel && !part; p = p->parentWidget())
            part = (p->focusPolicy() & Qt::TabFocus) != 0;
        if (!part) controls.push_back({w, w->mapTo(panel, QPoint(0, 0))});
    }
    std::stable_sort(controls.begin(), controls.end(), [](const Control& a, const Control& b) { return a.at.y() < b.at.y(); });
    // tops a few pixels apart are one row
    const int rowTolerance = PanelPx(150);
    for (auto row = controls.begin(); row != controls.end();) {
        const int top = row->at.y();
        const auto end = std::find_if(row, controls.end(), [top, rowTolerance](const Control& c) { return c.at.y() > top + rowTolerance; });
        std::stable_sort(row, end, [](const Control& a, const Control& b) { return a.at.x() < b.at.x(); });
        row = end;
    }
    QWidget* last = after;
    for (const Control& c : controls) {
        if (last) QWidget::setTabOrder(last, c.w);
        last = c.w;
    }
    return last;
}
