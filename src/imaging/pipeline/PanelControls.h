#pragma once
#include <cstdint>
#include <functional>

// The parameter panel's controls as an effect reads them, by control array and index:
// sliders ("HScroll4", 4) and colour swatches ("Label9", 0; "Ficolor", 3; "SColor", 3); check
// boxes by name ("Check1", "Check2", "Check3(0)", "Check3(1)"). The panel, a test's fake and a
// tool's fixed values all answer through this, so an effect links no widgets.
struct PanelControls {
    std::function<int16_t(const char* array, int index)> Value;
    std::function<int32_t(const char* array, int index)> Colour;
    std::function<bool(const char* name)> Checked;
};
