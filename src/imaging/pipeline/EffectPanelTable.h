#pragma once
#include <cstdint>
#include <span>

#include "imaging/pipeline/EffectCode.h"
#include "imaging/pipeline/PanelControls.h"

class PixelPipeline;

// Which rectangle the preview hands to an effect's routine.
enum class EffectArea : int8_t {
    Selection,     // SelX1, SelY1, SelX2, SelY2 as they stand
    WholePicture,  // 0, 0, W, H whatever the selection
    None,          // the routine works on the whole picture and takes no rectangle
};

// Runs one effect of the parameter panel from the panel's controls, each argument a fresh
// variable, so a routine that changes an argument never changes a control.
using PanelRoutine = void (*)(PixelPipeline& P, const PanelControls& c);

// One effect of the parameter panel, the one row its menu item, the panel and the preview
// read: where the item that opens it sits in the effect menus and its caption there, the
// caption the panel then carries, the rectangle its preview passes, the controls of its frame
// and its routine. The
// panel's sliders for the code are the runs of EffectSliders (a run of a control array serves
// several codes, so it is kept by array, and SlidersOfEffect gives a code its sliders).
struct EffectPanelEntry {
    EffectCode code;
    const char* menu;      // item array of the menu item, e.g. "mnuCol"
    int16_t index;         // the item's place in it, separators and submenu titles counted
    const char* menuItem;  // UTF-8
    const char* caption;   // UTF-8
    EffectArea area;
    // What the panel's frame for the code shows beside its sliders, and what the routine reads:
    // one-colour swatch Label9(swatch), start and end colours Ficolor(pair) and SColor(pair)
    // with their strip, a check box; -1 or null where the frame has none.
    int8_t swatch = -1;
    int8_t pair = -1;
    const char* check = nullptr;         // objectName, e.g. "Check3(0)"
    const char* checkCaption = nullptr;  // UTF-8
    // Filled by RegisterPanelEffects; null while no effect library has given the routine, and
    // then the menu item shows disabled.
    PanelRoutine run = nullptr;
};

// The 48 effects in code order; codes 2 and 48 have no entry.
extern const EffectPanelEntry (&EffectPanelTable)[48];

// The entry of a code, nullptr for a reserved code or one outside 0..49 (the preview then
// draws nothing).
const EffectPanelEntry* FindEffectPanel(int code);

// A routine an effect library offers for a panel code. The pipeline links no effects, so the
// one that links both (the editor) hands the effects' lists to RegisterPanelEffects.
struct PanelEffect {
    int16_t code;
    PanelRoutine run;
};
// Sets the routine of each listed code that has an entry; other codes are ignored.
void RegisterPanelEffects(std::span<const PanelEffect> effects);
