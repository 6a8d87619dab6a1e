#pragma once
#include <QString>
#include <array>
#include <cstdint>

// The designer's command buttons `cool`: the index of a button is its command.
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

// The control a button sits in: the toolbar strip, one of the five property panels, the parts box.
enum class CommandContainer : int16_t {
    Toolbar, TextPanel, LineShapePanel, LogoPanel, BackgroundPanel, ColorBlockPanel, PartsBox
};

enum class CommandStart : int16_t { Enabled, Disabled, Hidden };

// One button of the command table. Lengths are twips relative to the container;
// the caption keeps its trailing blanks.
struct CommandRow {
    int16_t Index;
    const char* Member;
    CommandContainer Container;
    float Left, Top, Width, Height;
    const char* ToolTip;  // UTF-8; empty for none
    const char* Caption;  // UTF-8; empty for none
    bool Picture;
    CommandStart Starts;

    QString ToolTipText() const { return QString::fromUtf8(ToolTip); }
    QString CaptionText() const { return QString::fromUtf8(Caption); }
};

// The 73 buttons, in index order (row i is command i).
const std::array<CommandRow, DesignCommandCount>& CommandTable();
const CommandRow& CommandRowOf(DesignCommand command);

// The separators `ToolBarLine21` on the toolbar strip: 105 × 315 twips at these places.
struct SeparatorPlace {
    float Left, Top;
};
const std::array<SeparatorPlace, 11>& ToolbarSeparators();
inline constexpr float SeparatorWidth = 105, SeparatorHeight = 315;
