#pragma once
#include <cstdint>

#include "imaging/pipeline/EffectPanelTable.h"
#include "imaging/pipeline/PanelControls.h"

class PixelPipeline;

// How the picture editor reaches the geometry, overlay, border, fill, deformation and edge
// effects: the direct menu items with their routine, and the parameter panel's codes with the
// controls each routine's arguments are read from. The echo panel calls Deform::Echo and the
// blending panel Blend::BlendPicture / Blend::BlendPattern themselves. The captions here are
// the menu items' own: the editor's menus take them from this table.

// A direct menu item: the window pushes the undo step, then calls run.
struct GeometryMenuItem {
    const char* menu;     // item array: "mnuPic", "mnuEdge" or "mnuPEdge"
    int16_t index;        // position in its menu
    const char* caption;  // UTF-8
    void (*run)(PixelPipeline& P);
};

extern const GeometryMenuItem GeometryMenuItems[24];
// nullptr for a separator, a submenu title or an item of another menu.
const GeometryMenuItem* FindGeometryMenuItem(const char* menu, int index);

// The controls as a fresh panel shows them: the sliders at the values every showing restores,
// the swatches at their first colours, the boxes cleared.
PanelControls DesignPanelControls();

// A panel code: the routine called with fresh copies of the controls' values and, for the codes
// that take one, the selection variables themselves or 0, 0, W, H. The editor registers the
// list with the panel table's rows.
using GeometryPanelEffect = PanelEffect;

extern const GeometryPanelEffect GeometryPanelEffects[41];
// nullptr for the colour and filter codes, the reserved ones and values outside 0..49.
const GeometryPanelEffect* FindGeometryPanelEffect(int code);
