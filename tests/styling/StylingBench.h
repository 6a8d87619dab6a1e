#pragma once
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "card/CardFixture.h"
#include "styling/StylingPanels.h"

// The card bench with every styling panel built into bare panel boxes. undoSteps counts
// the steps the panels ask for; StartClean begins a case from a saved card.
struct StylingBench : CardBench {
    QWidget window;
    std::array<QWidget*, PropertyPanelCount> panels{};
    std::unique_ptr<StylingPanels> styling;
    int undoSteps = 0;

    StylingBench() {
        for (int i = 0; i < PropertyPanelCount; ++i) panels[size_t(i)] = new QWidget(&window);
        styling = std::make_unique<StylingPanels>(card, panels);
        styling->InstallInto(hooks);
        hooks.RecordUndoStep = [this, record = hooks.RecordUndoStep](UndoKind k, UndoAction a) {
            record(k, a);
            ++undoSteps;
        };
    }

    ColorPanels& colors() { return styling->Colors; }
    TextPanel& text() { return styling->Text; }
    LineShapePanel& lineShape() { return styling->LineShape; }

    // A visible element; a label-based one has a two-character caption.
    Element* Add(ElementKind kind, float a = 300, float b = 300, float c = 900, float d = 400) {
        Element* e = Make(kind, a, b, c, d);
        if (IsLabelBased(kind)) e->Caption = QStringLiteral("标签");
        return e;
    }

    // As a click on the element leaves it: selected, and its kind the current one.
    void SelectSingle(Element* e) {
        CardBench::SelectSingle(e);
        S.CurrentKind = e->Kind;
    }

    void StartClean() {
        S.DocumentSaved = true;
        undoSteps = 0;
    }
};
