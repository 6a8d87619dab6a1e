#include "styling/PanelLayout.h"

#include <QLabel>

#include "platform/Units.h"

int PanelPx(float twips) { return Units::WholePixels(twips); }

namespace {

// Sized to its text when it is first shown: measuring the bold text opens the bold Chinese
// face, several megabytes, and the panels are built hidden at start-up.
class PanelCaption final : public QLabel {
public:
    PanelCaption(const QString& text, QWidget* parent) : QLabel(text, parent) {}

protected:
    void showEvent(QShowEvent* e) override {
        if (!sized_) adjustSize();
        sized_ = true;
        QLabel::showEvent(e);
    }

private:
    bool sized_ = false;
};

}  // namespace

QLabel* MakePanelCaption(QWidget* panel, int index, const QString& text, float top) {
    auto* label = new PanelCaption(text, panel);
    label->setObjectName(QStringLiteral("Label1(%1)").arg(index));
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    label->move(PanelPx(90), PanelPx(top));
    return label;
}

void PlacePanel(QWidget* w, float left, float top) { w->move(PanelPx(left), PanelPx(top)); }
void PlacePanel(QWidget* w, float left, float top, float width, float height) {
    w->setGeometry(PanelPx(left), PanelPx(top), PanelPx(width), PanelPx(height));
}
