#pragma once
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "card/picSection.h"
#include "styling/StylingPanels.h"

// A card with every styling panel built into bare panel boxes, and a record of the undo
// steps the panels ask for. Elements are added on side 0 and selected directly.
struct StylingBench {
    DesignerState S;
    CardHooks hooks;
    picSection card{S, hooks};
    QWidget window;
    std::array<QWidget*, PropertyPanelCount> panels{};
    std::unique_ptr<StylingPanels> styling;
    int undoSteps = 0;
    int focusMoves = 0;

    StylingBench() {
        for (int i = 0; i < PropertyPanelCount; ++i) panels[size_t(i)] = new QWidget(&window);
        styling = std::make_unique<StylingPanels>(card, panels);
        styling->InstallInto(hooks);
        hooks.RecordUndoStep = [this](UndoKind, UndoAction) { ++undoSteps; };
        hooks.FocusCard = [this] { ++focusMoves; };
        S.GroupLastIndex = -1;
    }

    ColorPanels& colors() { return styling->Colors; }
    TextPanel& text() { return styling->Text; }
    LineShapePanel& lineShape() { return styling->LineShape; }

    // A visible element; a line's box is its end points.
    Element* Add(ElementKind kind, float a = 300, float b = 300, float c = 900, float d = 400) {
        Element* e = card.LoadNext(kind);
        e->Tag = QStringLiteral("0");
        e->Visible = true;
        if (kind == ElementKind::Line) {
            e->X1 = a, e->Y1 = b, e->X2 = c, e->Y2 = d;
        } else {
            e->Left = a, e->Top = b, e->Width = c, e->Height = d;
        }
        if (IsLabelBased(kind)) {
            e->LinkTimeout = int16_t(kind);
            e->Caption = QStringLiteral("标签");
        }
        return e;
    }

    void SelectSingle(Element* e) {
        S.SelectedElement = e->Ref();
        S.SingleSelected = true;
        S.GroupSelected = false;
        S.CurrentKind = e->Kind;
    }

    void SelectGroup(const std::vector<Element*>& members) {
        S.GroupSelection.clear();
        for (Element* e : members) {
            GroupMember m;
            m.Element = e->Ref();
            S.GroupSelection.push_back(m);
        }
        S.GroupLastIndex = int16_t(members.size() - 1);
        S.SingleSelected = false;
        S.GroupSelected = true;
        S.SelectedElement = members.front()->Ref();
    }

    void SelectNothing() {
        S.SingleSelected = false;
        S.GroupSelected = false;
    }

    // The card as saved, with no steps recorded yet.
    void StartClean() {
        S.DocumentSaved = true;
        undoSteps = 0;
    }
};
