#pragma once
#include <QString>
#include <cstdint>
#include <optional>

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

// A new card's size in twips: 90 mm wide, 54 mm high.
inline constexpr float DefaultCardWidth = 5103.0f;
inline constexpr float DefaultCardHeight = 3061.8f;

// The codes every editing command hands to the undo history.
enum class UndoKind : int16_t { None = 0, Elements = 1 };
enum class UndoAction : int16_t { None = 0, Added = 1, Moved = 2, Resized = 3, Changed = 4 };

// The designer's commands: the index of a button of `cool`, of the menu items and keys that
// duplicate one, and of the card's own commands.
enum class DesignCommand : int16_t {
    NewCard = 0, OpenCard = 1, SaveCard = 2, PrintPreview = 3, HelpTopics = 4, About = 5, ExitProgram = 6,
    Undo = 7, Redo = 8, Cut = 9, Copy = 10, Paste = 11, BringToFront = 12, SendToBack = 13, Delete = 14,
    UpperRowBackdrop = 15, UpperRowGrip = 16, UpperRowOrnament = 17, LowerRowBackdrop = 18, LowerRowGrip = 19,
    Wider = 20, Narrower = 21, Taller = 22, Shorter = 23,
    NudgeUp = 24, NudgeDown = 25, NudgeLeft = 26, NudgeRight = 27, AlignLeft = 28,
    LineHorizontal = 29, LineVertical = 30,
    BackgroundLibrary = 31, BackgroundFromFile = 32, ClearBackground = 33,
    ToTraditional = 34, ToSimplified = 35, ToPinyin = 36, LookUpJobTitle = 37,
    AlignRight = 38, AlignTop = 39, AlignBottom = 40, FontSizeUp = 41, FontSizeDown = 42,
    CenterHorizontally = 43, CenterVertically = 44, SameWidth = 45, SameHeight = 46,
    MoveToLeftEdge = 47, MoveToRightEdge = 48, MoveToTopEdge = 49, MoveToBottomEdge = 50,
    LogoFromFile = 51, LogoFromCamera = 52, VerticalText = 53, PartsBoxTitle = 54, HorizontalText = 55,
    StyleRegular = 56, StyleBold = 57, StyleItalic = 58, StyleBoldItalic = 59, ToggleUnderline = 60,
    StretchToCardWidth = 61, StretchToCardHeight = 62, SearchWebBackgrounds = 63, ProcessBackground = 64,
    ProcessLogo = 65, DotsRandomSize = 66, DotsRandomColors = 67, DotsRandomImageSize = 68, DotsMixed = 69,
    ZoomOriginal = 70, ZoomIn = 71, CardSize = 72,
};
inline constexpr int DesignCommandCount = 73;

// Negative indexes count as out of range, as an unsigned comparison makes them.
constexpr bool IsDesignCommand(int index) { return unsigned(index) < unsigned(DesignCommandCount); }
// The decoration buttons (row backdrops, grips, the ornament, the parts-box title) run nothing.
constexpr bool HasCommand(int index) {
    return IsDesignCommand(index) && !(index >= 15 && index <= 19) && index != 54;
}
// The command's member name ("Wider", "AlignLeft" ...); empty for an index out of range.
const char* DesignCommandName(DesignCommand command);
// The command of a member name; nullopt for a name no command has.
std::optional<DesignCommand> DesignCommandNamed(const QString& name);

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
