#pragma once
#include <QImage>
#include <cstdint>

#include "imaging/pipeline/EffectPanelTable.h"
#include "imaging/pipeline/PanelControls.h"
#include "platform/OleColor.h"

class PixelPipeline;

// The controls of the parameter panel as its preview reads them.
class PanelValues {
public:
    virtual ~PanelValues() = default;
    // The value of slider array(index), e.g. ("HScroll4", 3).
    virtual int16_t Value(const char* array, int index) const = 0;
    // The colour of swatch array(index): "Label9", "Ficolor" or "SColor".
    virtual OleColor Colour(const char* array, int index) const = 0;
    // Whether check box `name` ("Check1", "Check2", "Check3(0)", "Check3(1)") is ticked.
    virtual bool Checked(const char* name) const = 0;
};

// The panel's controls in the form the effects read them; v must outlive the result.
PanelControls ControlsOf(const PanelValues& v);

// The routine of an effect code's row; nullptr for a reserved code, a code outside 0..49
// or an effect whose routine is not built yet (its menu item shows disabled).
PanelRoutine PreviewOf(int code);

// The routines of the echo and blending panels; a null one leaves its menu item disabled.
// Echo: count, decrease in percent, horizontal and vertical offset, and whether the copies'
// offsets grow with their number.
using EchoRoutine = void (*)(PixelPipeline&, int16_t& count, int16_t& decrease, int16_t& offsetX,
                             int16_t& offsetY, bool growingOffsets);
// The loaded file blended into the whole picture; t is the transparency 1..10, stretch -1
// to stretch the file over the picture, anything else for its own size, centred.
using BlendPictureRoutine = void (*)(PixelPipeline&, const QImage& file, float& t, int16_t& stretch);
// The loaded file repeated as tiles over the whole picture and blended in.
using BlendPatternRoutine = void (*)(PixelPipeline&, const QImage& file, float& t);

struct PanelRoutines {
    EchoRoutine Echo = nullptr;
    BlendPictureRoutine BlendPicture = nullptr;
    BlendPatternRoutine BlendPattern = nullptr;
};
const PanelRoutines& OtherPanelRoutines();
