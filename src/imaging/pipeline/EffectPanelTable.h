#pragma once
#include <cstdint>

#include "imaging/pipeline/EffectCode.h"

// Which rectangle the preview hands to an effect's routine.
enum class EffectArea : int8_t {
    Selection,     // SelX1, SelY1, SelX2, SelY2 as they stand
    WholePicture,  // 0, 0, W, H whatever the selection
    None,          // the routine works on the whole picture and takes no rectangle
};

// One effect of the parameter panel: the menu item that opens it, the caption the menu gives
// the panel and the rectangle its preview passes.
struct EffectPanelEntry {
    EffectCode code;
    const char* menuItem;  // UTF-8
    const char* caption;   // UTF-8
    EffectArea area;
};

// The 48 effects in code order; codes 2 and 48 have no entry.
extern const EffectPanelEntry EffectPanelTable[48];

// The entry of a code, nullptr for a reserved code or one outside 0..49 (the preview then
// draws nothing).
const EffectPanelEntry* FindEffectPanel(int code);
