#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "card/CardHooks.h"
#include "card/DesignerState.h"
#include "card/CardSurface.h"

// A card built in code, element by element, as a user would lay it out.
class CardBuilder {
public:
    CardBuilder(bool portrait, OleColor back = 0x00FFFFFF);

    CardSurface& Card() { return card_; }
    DesignerState& State() { return state_; }
    float W() const { return card_.Width; }
    float H() const { return card_.Height; }

    Element& Text(const QString& caption, float left, float top, float size, OleColor color = 0,
                  const QString& font = QStringLiteral("宋体"), bool bold = false, int32_t align = 0, float width = 0);
    Element& Symbol(const QString& symbol, float left, float top, float size, OleColor color);
    Element& Line(float x1, float y1, float x2, float y2, OleColor color, int16_t width = 1, int32_t style = 1);
    Element& Shape(int16_t kind, float left, float top, float width, float height, OleColor border,
                   OleColor fill, bool filled, int16_t borderWidth = 1, int32_t borderStyle = 1);
    Element& Block(float left, float top, float width, float height, OleColor color);
    Element& Picture(float left, float top, float width, float height, const QImage& image);
    void Background(const QImage& image);

private:
    Element& Add(ElementKind kind);
    DesignerState state_;
    CardHooks hooks_;
    CardSurface card_;
};

struct TemplateDesign {
    QString category;
    QString name;
    std::function<void(CardBuilder&)> build;
    bool portrait = false;
};

std::vector<TemplateDesign> TemplateDesigns();
