#pragma once
#include <QString>
#include <array>
#include <cstdint>

#include "card/CardTypes.h"

// The control a button sits in: the toolbar strip, one of the five property panels, the parts box.
enum class CommandContainer : int16_t {
    Toolbar, TextPanel, LineShapePanel, LogoPanel, BackgroundPanel, ColorBlockPanel, PartsBox
};

enum class CommandStart : int16_t { Enabled, Disabled, Hidden };

// One button of the command table. Lengths are twips relative to the container;
// the caption keeps its trailing blanks.
struct CommandRow {
    int16_t Index;
    CommandContainer Container;
    float Left, Top, Width, Height;
    const char* ToolTip;  // UTF-8; empty for none
    const char* Caption;  // UTF-8; empty for none
    bool Picture;
    CommandStart Starts;

    const char* Member() const { return DesignCommandName(DesignCommand(Index)); }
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
