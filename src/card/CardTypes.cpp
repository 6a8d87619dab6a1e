#include "card/CardTypes.h"

QString ArrayName(ElementKind kind) {
    switch (kind) {
        case ElementKind::SymbolField: return QStringLiteral("Field");
        case ElementKind::TextLabel: return QStringLiteral("Label");
        case ElementKind::Line: return QStringLiteral("Lin");
        case ElementKind::Shape: return QStringLiteral("Shape");
        case ElementKind::Picture: return QStringLiteral("Img");
        case ElementKind::ColorBlock: return QStringLiteral("BoundImg");
        case ElementKind::None: break;
    }
    return {};
}

ElementKind KindOfArray(const QString& name) {
    for (ElementKind k : {ElementKind::SymbolField, ElementKind::TextLabel, ElementKind::Line, ElementKind::Shape,
                          ElementKind::Picture, ElementKind::ColorBlock})
        if (ArrayName(k) == name) return k;
    return ElementKind::None;
}
