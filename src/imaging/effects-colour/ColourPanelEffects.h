#pragma once
#include "imaging/pipeline/EffectPanelTable.h"

// The colour and filter effects of the parameter panel (codes 0 to 7), each reading its
// arguments from the panel's sliders as fresh variables over the selection. The editor
// registers the list with the panel table's rows.
extern const PanelEffect ColourPanelEffects[7];
