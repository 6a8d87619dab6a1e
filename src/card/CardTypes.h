#pragma once
#include <QString>
#include <cstdint>

// The kinds of card element; also the tool palette's index and the kind code in card files.
enum class ElementKind : int16_t { None = 0, SymbolField = 1, TextLabel = 2, Line = 4, Shape = 5, Picture = 6, ColorBlock = 7 };

// The interaction state of the card surface.
enum class EditState : int32_t {
    Idle = 0, Insert = 1, OverElement = 2, Resize = 5, CardBottomEdge = 9, CardRightEdge = 10, Move = 11, BandSelect = 13
};

// The eight grips; a line uses TopLeft for its start point and TopRight for its end point.
enum class GripPosition : int16_t { TopLeft = 0, TopRight = 1, BottomRight = 2, BottomLeft = 3, Top = 4, Right = 5, Bottom = 6, Left = 7 };

// The designer's five property panels, indexes of Picture10.
enum class PropertyPanel : int16_t { Text = 0, LineShape = 1, Logo = 2, Background = 3, ColorBlock = 4 };
inline constexpr int PropertyPanelCount = 5;

// The codes every editing command hands to the undo history.
enum class UndoKind : int16_t { None = 0, Elements = 1 };
enum class UndoAction : int16_t { None = 0, Added = 1, Moved = 2, Resized = 3, Changed = 4 };

// Array names, as card elements are identified by (Name, Index).
QString ArrayName(ElementKind kind);
ElementKind KindOfArray(const QString& name);
// Text labels, symbol fields and colour blocks are all label controls.
constexpr bool IsLabelBased(ElementKind k) {
    return k == ElementKind::SymbolField || k == ElementKind::TextLabel || k == ElementKind::ColorBlock;
}

// An element named by its array and index; never a pointer that could outlive an unload.
struct ElementRef {
    ElementKind kind = ElementKind::None;
    int16_t index = 0;

    bool isNull() const { return kind == ElementKind::None || index <= 0; }
    QString Name() const { return ArrayName(kind); }
    friend bool operator==(const ElementRef&, const ElementRef&) = default;
};
