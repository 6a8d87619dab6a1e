#include "styling/LineShapePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <cmath>

#include "card/CardSurface.h"
#include "platform/Units.h"
#include "styling/CardEdit.h"
#include "styling/ColorControls.h"
#include "styling/ColorPanels.h"
#include "styling/PanelLayout.h"

namespace {

bool IsLineOrShape(const Element& e) { return e.Kind == ElementKind::Line || e.Kind == ElementKind::Shape; }
bool IsShape(const Element& e) { return e.Kind == ElementKind::Shape; }

struct ListRow {
    int caption;       // Label1 index of the group caption
    const char* title;
    const char* tip;
    float top;         // of the caption; the list lies below it
};
const ListRow kLists[4] = {
    {16, "外观形状", "外观形状", 2910},
    {15, "线条样式", "线条样式", 3660},
    {17, "线条粗细", "线条粗细", 4410},
    {0, "填充样式", "填充样式", 5160},
};

QStringList EntriesOf(int index) {
    switch (index) {
        case 0: return {"长方形", "正方形", "椭圆", "圆", "圆角长方形", "圆角正方形"};
        case 1: return {"实线", "虚线", "点线", "点划线", "双点划线"};
        case 2: {
            QStringList widths;
            for (int w = 1; w <= 20; ++w) widths << QString::number(w);
            return widths;
        }
        default: return {"实线", "透明", "水平直线", "垂直直线", "上斜对角线", "下斜对角线", "十字线", "交叉对角线"};
    }
}

}  // namespace

LineShapePanel::LineShapePanel(CardSurface& card, ColorPanels& colors, QWidget* panel, QObject* parent)
    : QObject(parent), Card(card), Colors(colors) {
    Build(panel);
}

void LineShapePanel::Build(QWidget* panel) {
    MakePanelCaption(panel, 14, QStringLiteral("填充方式"), 90);
    MakePanelCaption(panel, 10, QStringLiteral("颜色选择"), 720);
    for (int i = 0; i < 4; ++i) {
        MakePanelCaption(panel, kLists[i].caption, QString::fromUtf8(kLists[i].title), kLists[i].top);
        auto* box = new QComboBox(panel);
        box->setObjectName(QStringLiteral("Combo3(%1)").arg(i));
        box->setToolTip(QString::fromUtf8(kLists[i].tip));
        box->addItems(EntriesOf(i));
        box->setCurrentIndex(-1);  // no entry chosen at start
        box->setGeometry(PanelPx(120), PanelPx(kLists[i].top + 240), PanelPx(3045), PanelPx(330));
        connect(box, &QComboBox::activated, this, [this, i](int p) { choiceList_Click(i, p); });
        choiceLists[size_t(i)] = box;
    }
    MakePanelCaption(panel, 18, QStringLiteral("放置方式"), 7200);
    connect(Colors.transparentInsideBox, &QCheckBox::clicked, this, [this] { transparentInsideBox_Click(); });
}

void LineShapePanel::GetLineShapeFormat() {
    const Element* e = CardEdit::Single(Card);
    if (!e || !IsLineOrShape(*e)) return;
    Colors.SetSwatch(ColorSwatch::BorderColor, e->BorderColor);
    if (IsShape(*e) && e->BackStyle == 1) Colors.SetSwatch(ColorSwatch::FillColor, e->BackColor);
}

void LineShapePanel::choiceList_Click(int index, int p) {
    DesignerState& S = Card.S;
    CardChange change(Card);  // a choice marks the card, whichever elements took it
    auto apply = [&](const auto& accepts, const auto& change) {
        if (Element* e = CardEdit::Single(Card)) {
            if (accepts(*e)) change(*e);
        } else if (S.GroupSelected) {
            for (Element* m : CardEdit::Group(Card))
                if (accepts(*m)) change(*m);
        }
    };
    switch (index) {
        case 0: SetShapeKind(int16_t(p)); break;
        case 1:
            change.Record(UndoAction::Changed);
            // The sample shows the border colour, not the style.
            Colors.borderSample->BorderStyle = 1;
            Colors.borderSample->BorderWidth = 2;
            Colors.borderSample->update();
            S.DefaultLineStyle = int16_t(p);
            apply(IsLineOrShape, [p](Element& e) { e.BorderStyle = p + 1; });
            break;
        case 2:
            change.Record(UndoAction::Changed);
            S.DefaultBorderWidth = int16_t(p + 1);
            apply(IsLineOrShape, [&S](Element& e) { e.BorderWidth = S.DefaultBorderWidth; });
            break;
        case 3:
            change.Record(UndoAction::Changed);
            apply(IsShape, [p](Element& e) { e.FillStyle = int16_t(p); });
            break;
        default: return change.Cancel();
    }
    CardEdit::FocusCard(Card);
}

void LineShapePanel::SetShapeKind(int16_t kind) {
    CardChange change(Card);
    if (Element* e = CardEdit::Single(Card)) {
        change.Record(UndoAction::Changed);
        if (IsShape(*e)) e->Shape = kind;
    } else if (Card.S.GroupSelected) {
        change.Record(UndoAction::Changed);
        for (Element* m : CardEdit::Group(Card))
            if (IsShape(*m)) m->Shape = kind;
    }
}

void LineShapePanel::transparentInsideBox_Click() {
    CardChange change(Card, UndoAction::Changed);
    if (Colors.transparentInsideBox->isChecked()) {
        SetShapeBackStyle(0);
    } else {
        SetShapeBackStyle(1);
        Card.S.DefaultShapeBackStyle = 1;
    }
}

void LineShapePanel::SetShapeBackStyle(int16_t backStyle) {
    auto change = [&](Element& e) {
        e.BackStyle = backStyle;
        if (backStyle == 1) e.BackColor = Colors.SwatchColor(ColorSwatch::FillColor);
        Colors.lineOrFill[1]->setEnabled(backStyle == 1);
        Colors.swatches[size_t(ColorSwatch::FillColor)]->setEnabled(backStyle == 1);
    };
    if (Element* e = CardEdit::Single(Card)) {
        if (IsShape(*e)) change(*e);
    } else if (Card.S.GroupSelected) {
        for (Element* m : CardEdit::Group(Card))
            if (IsShape(*m)) change(*m);
    }
}
