#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card/CardSurface.h"
#include "card/CardFixture.h"

// A card of 5103 × 3061.8 twips with recording hooks: every undo step, menu and dialog
// the card asks for is written down in order.
class CardMouse : public testing::Test {
protected:
    DesignerState S;
    CardHooks hooks;
    CardSurface card{S, hooks};
    std::vector<UndoAction> undo;
    std::vector<ElementKind> menus;
    std::vector<PropertyPanel> panels;
    std::vector<std::string> log;
    bool autoSizeTicked = false;

    void SetUp() override {
        hooks.RecordUndoStep = [this](UndoKind k, UndoAction a) {
            EXPECT_EQ(k, UndoKind::Elements);
            undo.push_back(a);
            log.push_back("undo" + std::to_string(int(a)));
        };
        hooks.ShowElementMenu = [this](ElementKind k) { menus.push_back(k); };
        hooks.ShowSymbolDialog = [this] { log.push_back("symbol"); };
        hooks.ShowPanel = [this](PropertyPanel p) { panels.push_back(p); };
        hooks.AutoSizeTicked = [this] { return autoSizeTicked; };
    }

    Element* Add(ElementKind kind, float left, float top, float width, float height) {
        return AddElement(card, kind, left, top, width, height);
    }
    Element* AddLine(float x1, float y1, float x2, float y2) { return AddElement(card, ElementKind::Line, x1, y1, x2, y2); }
    void Select(Element* e) {
        S.SelectedElement = e->Ref();
        S.SingleSelected = true;
    }

    // Card gestures with the left button: a hover at the start, then press, moves, release.
    void Hover(float x, float y) { card.picSection_MouseMove(0, 0, 0, x, y); }
    void CardDrag(std::initializer_list<QPointF> path, int16_t shift = 0) {
        auto it = path.begin();
        const QPointF start = *it;
        Hover(float(start.x()), float(start.y()));
        card.picSection_MouseDown(0, 1, shift, float(start.x()), float(start.y()));
        QPointF last = start;
        for (++it; it != path.end(); ++it) {
            card.picSection_MouseMove(0, 1, shift, float(it->x()), float(it->y()));
            last = *it;
        }
        card.picSection_MouseUp(0, 1, shift, float(last.x()), float(last.y()));
    }
    // Element gestures; positions relative to the element, as its own events get them.
    void ElementClick(Element* e, int16_t shift = 0, int16_t button = 1) {
        const ElementRef r = e->Ref();
        card.ElementMouseDown(r, button, shift, 10, 10);
        if (button != 2) card.ElementMouseUp(r, button, shift, 10, 10);
    }
    // A left-button drag on an element along the path: press at the first point, move
    // through the others, release at the last.
    void ElementDrag(Element* e, std::initializer_list<QPointF> path) {
        const ElementRef r = e->Ref();
        auto it = path.begin();
        card.ElementMouseDown(r, 1, 0, float(it->x()), float(it->y()));
        QPointF last = *it;
        for (++it; it != path.end(); ++it) {
            card.ElementMouseMove(r, 1, 0, float(it->x()), float(it->y()));
            last = *it;
        }
        card.ElementMouseUp(r, 1, 0, float(last.x()), float(last.y()));
    }
    std::vector<ElementRef> Members() const {
        std::vector<ElementRef> out;
        for (int i = 0; i <= S.GroupLastIndex && i < int(S.GroupSelection.size()); ++i)
            out.push_back(S.GroupSelection[size_t(i)].Element);
        return out;
    }
};

struct Box {
    float L, T, W, H;
};
inline void ExpectBox(const Element& e, const Box& b) {
    EXPECT_FLOAT_EQ(e.Left, b.L);
    EXPECT_FLOAT_EQ(e.Top, b.T);
    EXPECT_FLOAT_EQ(e.Width, b.W);
    EXPECT_FLOAT_EQ(e.Height, b.H);
}
