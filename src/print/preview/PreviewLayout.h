#pragma once
#include <cstdint>

// Where the preview window puts its viewport, scroll bars and page for a window size. All
// values are twips; the page stands at the scroll bars' values while they are shown.
namespace PreviewLayout {

inline constexpr float SidePanelWidth = 2925;
inline constexpr float BarThickness = 255;
// The bars' thickness before the first layout moves them.
inline constexpr float DesignHBarHeight = 195;
inline constexpr float DesignVBarWidth = 135;

struct LayoutInput {
    float WindowWidth = 0, WindowHeight = 0;   // outer size
    float PageWidth = 0, PageHeight = 0;
    bool SidePanelVisible = true;
    float HBarHeight = DesignHBarHeight;       // present thickness, before this layout
    float VBarWidth = DesignVBarWidth;
};

struct BarPlace {
    int16_t Left = 0, Top = 0, Width = 0, Height = 0;
    int16_t Min = 0, Max = 0, Value = 0;       // Max below Min when the page is larger
    bool Visible = false;
    bool operator==(const BarPlace&) const = default;
};

struct LayoutResult {
    int16_t ViewportWidth = 0, ViewportHeight = 0;
    BarPlace VBar, HBar;
    int16_t PageLeft = 100, PageTop = 100;
    bool operator==(const LayoutResult&) const = default;
};

// A value that does not fit 16 bits keeps what `previous` holds.
LayoutResult ComputeLayout(const LayoutInput& in, const LayoutResult& previous = {});

// One press of Up or Down on a bar: a twentieth of its Max per press, stopping exactly at the
// end. Values are the bar's own (16 bits).
int16_t StepBar(int16_t min, int16_t max, int16_t value, bool down);

}  // namespace PreviewLayout
