#include "card/DesignerState.h"

int16_t& DesignerState::CounterOf(ElementKind kind) {
    switch (kind) {
        case ElementKind::SymbolField: return FieldCount;
        case ElementKind::TextLabel: return LabelCount;
        case ElementKind::Line: return LinCount;
        case ElementKind::Shape: return ShapeCount;
        case ElementKind::Picture: return ImgCount;
        case ElementKind::ColorBlock: return BoundImgCount;
        case ElementKind::None: break;
    }
    static int16_t none = 0;
    none = 0;
    return none;
}
