#include "imaging/editor/EffectPreviews.h"

#include "imaging/effects-colour/ColourPanelEffects.h"
#include "imaging/effects-geometry/Blend.h"
#include "imaging/effects-geometry/Deform.h"
#include "imaging/effects-geometry/GeometryEffectTable.h"
#include "imaging/pipeline/EffectPanelTable.h"

PanelControls ControlsOf(const PanelValues& v) {
    PanelControls c;
    c.Value = [&v](const char* array, int index) { return v.Value(array, index); };
    c.Colour = [&v](const char* array, int index) { return int32_t(v.Colour(array, index)); };
    c.Checked = [&v](const char* name) { return v.Checked(name); };
    return c;
}

PanelRoutine PreviewOf(int code) {
    // The editor is what links both effect libraries, so it gives the rows their routines,
    // once, before the first menu or preview asks.
    static const bool registered = [] {
        RegisterPanelEffects(ColourPanelEffects);
        RegisterPanelEffects(GeometryPanelEffects);
        return true;
    }();
    (void)registered;
    const EffectPanelEntry* entry = FindEffectPanel(code);
    return entry ? entry->run : nullptr;
}

const PanelRoutines& OtherPanelRoutines() {
    static const PanelRoutines routines{
        /*Echo*/ Deform::Echo,
        /*BlendPicture*/ Blend::BlendPicture,
        /*BlendPattern*/ Blend::BlendPattern,
    };
    return routines;
}
