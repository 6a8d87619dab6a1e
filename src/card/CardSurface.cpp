#include "card/CardSurface.h"

#include <algorithm>

CardSurface::CardSurface(DesignerState& state, CardHooks& hooks) : S(state), Hooks(hooks) {}

int16_t& CardSurface::CounterOf(ElementKind kind) {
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

ElementArray& CardSurface::Array(ElementKind kind) {
    switch (kind) {
        case ElementKind::SymbolField: return Field;
        case ElementKind::TextLabel: return Label;
        case ElementKind::Line: return Lin;
        case ElementKind::Shape: return Shape;
        case ElementKind::Picture: return Img;
        case ElementKind::ColorBlock: return BoundImg;
        case ElementKind::None: break;
    }
    return Label;  // never reached for a real kind; callers test the kind first
}

const ElementArray& CardSurface::Array(ElementKind kind) const { return const_cast<CardSurface*>(this)->Array(kind); }

Element* CardSurface::Find(ElementRef ref) {
    if (ref.isNull()) return nullptr;
    return Array(ref.kind).At(ref.index);
}

const Element* CardSurface::Find(ElementRef ref) const { return const_cast<CardSurface*>(this)->Find(ref); }

Element* CardSurface::Find(const ZOrderEntry& entry) {
    const ElementKind k = KindOfArray(entry.Name);
    if (k == ElementKind::None) return nullptr;
    Element* e = Array(k).At(entry.Index);
    return e && e->IsElement() ? e : nullptr;
}

const Element* CardSurface::Find(const ZOrderEntry& entry) const { return const_cast<CardSurface*>(this)->Find(entry); }

std::vector<Element*> CardSurface::AllElements() {
    std::vector<Element*> out;
    for (ElementArray* a : {&Field, &Label, &Lin, &Shape, &Img, &BoundImg})
        for (Element* e : a->Loaded())
            if (e->IsElement()) out.push_back(e);
    return out;
}

std::vector<Element*> CardSurface::ElementsInZOrder() {
    std::vector<Element*> out;
    const int n = std::min<int>(ZOrderCount, int(ZOrderList.size()));
    for (int i = 0; i < n; ++i) {
        Element* e = Find(ZOrderList[size_t(i)]);
        if (e && std::find(out.begin(), out.end(), e) == out.end()) out.push_back(e);
    }
    for (Element* e : AllElements())
        if (std::find(out.begin(), out.end(), e) == out.end()) out.push_back(e);
    return out;
}

std::vector<const Element*> CardSurface::ElementsInZOrder() const {
    std::vector<const Element*> out;
    for (Element* e : const_cast<CardSurface*>(this)->ElementsInZOrder()) out.push_back(e);
    return out;
}

Element* CardSurface::LoadNext(ElementKind kind) {
    int16_t& counter = CounterOf(kind);
    if (kind == ElementKind::None || counter >= 32767) return nullptr;
    Element* e = LoadAt(kind, int16_t(counter + 1));
    if (e) counter = e->Index;
    return e;
}

Element* CardSurface::LoadAt(ElementKind kind, int16_t index) {
    if (kind == ElementKind::None) return nullptr;
    ElementArray& a = Array(kind);
    if (!a.Load(index)) return nullptr;
    return a.At(index);
}

void CardSurface::Unload(ElementRef ref) {
    if (ref.isNull()) return;
    ForgetElement(ref);
    Array(ref.kind).Unload(ref.index);
}

void CardSurface::UnloadAllElements() {
    for (Element* e : AllElements()) Unload(e->Ref());
}

void CardSurface::ResetElementDefaults() {
    S.DefaultBorderColor = 0;
    S.DefaultLineStyle = 0;
    S.DefaultBorderWidth = 1;
    S.DefaultFillStyle = 1;
    S.DefaultShapeBackStyle = 1;
    S.DefaultBackColor = 0x00FFFFFF;
    S.DefaultAlignment = 0;
    S.DefaultFontName = QStringLiteral("宋体");
    S.DefaultFontSize = S.Zoomed ? 14 : 9;
    S.DefaultFontBold = false;
    S.DefaultFontItalic = false;
    S.DefaultFontUnderline = false;
    S.DefaultForeColor = 0;
    S.DefaultLabelBorderStyle = 0;
}

void CardSurface::AddToZOrderList() {
    if (ZOrderCount < 0 || ZOrderCount == 32767) return;
    const Element* e = Selected();
    ZOrderList.resize(size_t(ZOrderCount) + 1);
    ZOrderEntry& entry = ZOrderList[size_t(ZOrderCount)];
    entry.Name = e ? e->Name() : S.SelectedElement.Name();
    entry.Index = e ? e->Index : S.SelectedElement.index;
    ++ZOrderCount;
}

void CardSurface::ClearZOrderList() {
    ZOrderCount = 0;
    ZOrderList.assign(1, ZOrderEntry{});
}

void CardSurface::Changed(CommandStatesAfter states) {
    ++changesAnnounced_;
    S.DocumentSaved = false;
    Repaint();
    if (states == CommandStatesAfter::Refreshed) CardHooks::Call(Hooks.UpdateCommandStates);
}

void CardSurface::EndCommand(CardChange& change, bool changed) {
    change.Keep(changed);
    if (!changed) Repaint();
}

void CardSurface::HideSelectionMarks() {
    for (OverlayBox& g : Grip) g.Visible = false;
    ClearDrawing();
    SelectBox.Visible = false;
    Repaint();
}

void CardSurface::DeselectAll() {
    HideSelectionMarks();
    S.SingleSelected = false;
    S.GroupSelected = false;
    CardHooks::Call(Hooks.UpdateCommandStates);
}
