#include "card/CardTypes.h"

#include <array>

namespace {

// By command index.
constexpr std::array<const char*, DesignCommandCount> kCommandNames{
    "NewCard", "OpenCard", "SaveCard", "PrintPreview", "HelpTopics", "About", "ExitProgram", "Undo", "Redo",
    "Cut", "Copy", "Paste", "BringToFront", "SendToBack", "Delete", "UpperRowBackdrop", "UpperRowGrip",
    "UpperRowOrnament", "LowerRowBackdrop", "LowerRowGrip", "Wider", "Narrower", "Taller", "Shorter",
    "NudgeUp", "NudgeDown", "NudgeLeft", "NudgeRight", "AlignLeft", "LineHorizontal", "LineVertical",
    "BackgroundLibrary", "BackgroundFromFile", "ClearBackground", "ToTraditional", "ToSimplified", "ToPinyin",
    "LookUpJobTitle", "AlignRight", "AlignTop", "AlignBottom", "FontSizeUp", "FontSizeDown",
    "CenterHorizontally", "CenterVertically", "SameWidth", "SameHeight", "MoveToLeftEdge", "MoveToRightEdge",
    "MoveToTopEdge", "MoveToBottomEdge", "LogoFromFile", "LogoFromCamera", "VerticalText", "PartsBoxTitle",
    "HorizontalText", "StyleRegular", "StyleBold", "StyleItalic", "StyleBoldItalic", "ToggleUnderline",
    "StretchToCardWidth", "StretchToCardHeight", "SearchWebBackgrounds", "ProcessBackground", "ProcessLogo",
    "DotsRandomSize", "DotsRandomColors", "DotsRandomImageSize", "DotsMixed", "ZoomOriginal", "ZoomIn",
    "CardSize",
};

}  // namespace

const char* DesignCommandName(DesignCommand command) {
    const int i = int(command);
    return IsDesignCommand(i) ? kCommandNames[size_t(i)] : "";
}

std::optional<DesignCommand> DesignCommandNamed(const QString& name) {
    for (int i = 0; i < DesignCommandCount; ++i)
        if (name == QLatin1String(kCommandNames[size_t(i)])) return DesignCommand(i);
    return std::nullopt;
}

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
