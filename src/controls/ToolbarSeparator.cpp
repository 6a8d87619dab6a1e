#include "controls/ToolbarSeparator.h"

#include <QPainter>

#include "platform/OleColor.h"
#include "platform/Runtime.h"
#include "platform/Units.h"

ToolbarSeparator::ToolbarSeparator(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(7, 21);  // 105 x 315 twips, the toolbar's size
}

ToolbarSeparator::Line ToolbarSeparator::fitted(Line l) const {
    l.Y1 = 20;
    l.Y2 = Units::PixelsToTwips(float(height())) - 20;
    return l;
}

void ToolbarSeparator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    auto px = [](float twips) { return int(Runtime::RoundHalfEven(Units::TwipsToPixels(twips))); };
    for (const Line& line : {LineV_LFT(), LineV_RGT()}) {
        const Line* l = &line;
        const int x = px(l->X1), y1 = px(l->Y1), y2 = px(l->Y2);
        // a wide pen spreads to the left of its position as well
        const int x0 = x - l->BorderWidth / 2;
        p.fillRect(QRect(x0, y1, l->BorderWidth, std::max(0, y2 - y1)), Ole::ToQColor(l->BorderColor));
    }
}
