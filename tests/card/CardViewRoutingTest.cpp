#include <QCoreApplication>
#include <QMouseEvent>

#include "CardMouseFixture.h"
#include "card/widgets/CardView.h"

// The view turns Qt's events into the handlers: pixels of 15 twips, the frontmost element
// with events of its own, held until every button is up.
class CardViewRouting : public CardMouse {
protected:
    CardView view{card};

    void Send(QEvent::Type type, QPoint px, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent ev(type, QPointF(px), view.mapToGlobal(QPointF(px)), button, held, mods);
        QCoreApplication::sendEvent(&view, &ev);
    }
    void Press(QPoint px, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier) {
        Send(QEvent::MouseButtonPress, px, b, b, m);
    }
    void MoveTo(QPoint px, Qt::MouseButtons held = Qt::LeftButton) { Send(QEvent::MouseMove, px, Qt::NoButton, held); }
    void Release(QPoint px, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseButtonRelease, px, b, Qt::NoButton); }
};

TEST_F(CardViewRouting, ALabelGetsItsOwnEventsUntilTheRelease) {
    Element* back = Add(ElementKind::Shape, 0, 0, 3000, 3000);
    back->BackStyle = 1;
    Element* label = Add(ElementKind::TextLabel, 1500, 750, 600, 300);  // pixels 100,50 .. 140,70
    Press({110, 60});
    EXPECT_EQ(S.SelectedElement, label->Ref());
    EXPECT_FLOAT_EQ(S.Gesture.GrabOffsetX, 150);  // relative to the label
    EXPECT_FLOAT_EQ(S.Gesture.GrabOffsetY, 150);
    MoveTo({200, 120});  // far outside the label: it still drags
    EXPECT_FLOAT_EQ(card.SelectBox.Left, 1500 + 90 * 15);
    Release({200, 120});
    EXPECT_FLOAT_EQ(label->Left, 2850);
    EXPECT_FLOAT_EQ(label->Top, 1650);
    EXPECT_EQ(undo, std::vector<UndoAction>{UndoAction::Moved});
    // After the release the card gets the pointer again: the shape behind is found by the hover test.
    MoveTo({20, 20}, Qt::NoButton);
    EXPECT_EQ(S.CurrentEditState, EditState::OverElement);
    EXPECT_EQ(S.ScanControl, back->Ref());
}

TEST_F(CardViewRouting, TheFrontmostElementWinsAndLinesLetTheCardSeeThePointer) {
    Element* lower = Add(ElementKind::Picture, 1500, 750, 600, 300);
    Element* upper = Add(ElementKind::ColorBlock, 1800, 900, 600, 300);
    Element* line = AddLine(0, 1500, 3000, 1500);  // pixel row 100, in front of both
    Press({130, 65});
    Release({130, 65});
    EXPECT_EQ(S.SelectedElement, upper->Ref());
    Press({105, 55});
    Release({105, 55});
    EXPECT_EQ(S.SelectedElement, lower->Ref());
    // A press on empty card starts a band through the card's own handler.
    MoveTo({300, 150}, Qt::NoButton);
    Press({300, 150});
    EXPECT_EQ(S.CurrentEditState, EditState::BandSelect);
    MoveTo({80, 40});
    Release({80, 40});
    EXPECT_EQ(Members(), (std::vector<ElementRef>{line->Ref(), lower->Ref(), upper->Ref()}));
}

TEST_F(CardViewRouting, ARightPressOnAnElementOpensItsMenuAndSwallowsTheRelease) {
    Element* label = Add(ElementKind::TextLabel, 1500, 750, 600, 300);
    Press({110, 60}, Qt::RightButton);
    Release({300, 150}, Qt::RightButton);  // even over empty card: no second menu
    EXPECT_EQ(menus, std::vector<ElementKind>{ElementKind::TextLabel});
    EXPECT_FLOAT_EQ(label->Left, 1500);
    Press({300, 150}, Qt::RightButton);
    Release({300, 150}, Qt::RightButton);
    EXPECT_EQ(menus.size(), 2u);
}

TEST_F(CardViewRouting, ButtonsAndModifiersReachTheHandlersAsCodes) {
    EXPECT_EQ(CardView::ButtonCode(Qt::LeftButton | Qt::MiddleButton), 5);
    EXPECT_EQ(CardView::ButtonCode(Qt::RightButton), 2);
    EXPECT_EQ(CardView::ShiftCode(Qt::ShiftModifier | Qt::AltModifier), 5);
    Element* a = Add(ElementKind::TextLabel, 1500, 750, 600, 300);
    Element* b = Add(ElementKind::TextLabel, 3000, 750, 600, 300);
    Press({110, 60});
    Release({110, 60});
    Press({210, 60}, Qt::LeftButton, Qt::ShiftModifier);
    Release({210, 60});
    EXPECT_EQ(Members(), (std::vector<ElementRef>{a->Ref(), b->Ref()}));
}

TEST_F(CardViewRouting, ADoubleClickOnTheCardOpensTheSizeDialog) {
    int dialogs = 0;
    hooks.ShowCardSizeDialog = [&] { ++dialogs; };
    Press({300, 150});
    Release({300, 150});
    Send(QEvent::MouseButtonDblClick, {300, 150}, Qt::LeftButton, Qt::LeftButton);
    Release({300, 150});
    EXPECT_EQ(dialogs, 1);
}
