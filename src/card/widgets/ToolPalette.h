#pragma once
#include <QCursor>
#include <QIcon>
#include <QWidget>
#include <array>

#include "card/CardTypes.h"

class QToolButton;
class CardSurface;

// The tool palette optAction: the pointer and the six creation tools, one button a tool,
// indexed by the kind it creates. It never keeps the keyboard: the card does.
class ToolPalette : public QWidget {
    Q_OBJECT
public:
    ToolPalette(CardSurface& card, QWidget* parent = nullptr);

    // Presses the button of the chosen tool (DesignerState::ChosenTool).
    void Sync();
    QToolButton* Button(ElementKind kind) const;

    // Pictures drawn here: the button faces and the pointers shown over the card. The faces can
    // be started on the start-up worker before the palette is built.
    static void StartDrawingIcons();
    static QIcon ToolIcon(ElementKind kind);
    static QCursor ToolCursor(ElementKind kind);
    static QCursor CursorFor(int shape, ElementKind tool);  // shape: a PointerShape

    static constexpr std::array<ElementKind, 7> Tools{ElementKind::None,  ElementKind::SymbolField, ElementKind::TextLabel,
                                                      ElementKind::Line,  ElementKind::Shape,       ElementKind::Picture,
                                                      ElementKind::ColorBlock};

private:
    CardSurface& card_;
    std::array<QToolButton*, 7> buttons_{};
};
