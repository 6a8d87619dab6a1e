#include "styling/TextPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <cmath>

#include "card/CardSurface.h"
#include "platform/Desktop.h"
#include "platform/Fonts.h"
#include "platform/Runtime.h"
#include "platform/Units.h"
#include "styling/CardEdit.h"
#include "styling/ColorControls.h"
#include "styling/ColorPanels.h"
#include "styling/PanelLayout.h"

namespace {

// The size box's text as a number; nothing for a text that is not one.
std::optional<double> SizeOf(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A label takes sizes a font can have.
bool AcceptsFontSize(double points) { return points > 0 && points <= 2048; }

}  // namespace

TextPanel::TextPanel(CardSurface& card, ColorPanels& colors, QWidget* panel, QObject* parent)
    : QObject(parent), Card(card), Colors(colors) {
    Build(panel);
}

void TextPanel::Build(QWidget* panel) {
    MakePanelCaption(panel, 2, QStringLiteral("标签内容"), 90);
    captionBox = new QPlainTextEdit(panel);
    captionBox->setObjectName(QStringLiteral("Text1"));
    captionBox->setToolTip(QStringLiteral("标签内容"));
    captionBox->setAccessibleName(QStringLiteral("标签内容"));
    captionBox->setTabChangesFocus(true);
    captionBox->setGeometry(PanelPx(120), PanelPx(330), PanelPx(3045), PanelPx(570));
    connect(captionBox, &QPlainTextEdit::textChanged, this, [this] { captionBox_Change(); });

    MakePanelCaption(panel, 3, QStringLiteral("标签字体"), 1440);
    fontList = new QComboBox(panel);
    fontList->setObjectName(QStringLiteral("combo1(1)"));
    fontList->setEditable(true);
    fontList->setInsertPolicy(QComboBox::NoInsert);
    fontList->setToolTip(QStringLiteral("设置字体"));
    fontList->setAccessibleName(QStringLiteral("标签字体"));
    fontList->lineEdit()->setAccessibleName(QStringLiteral("标签字体"));
    fontList->setGeometry(PanelPx(120), PanelPx(1680), PanelPx(1680), PanelPx(330));
    connect(fontList, &QComboBox::activated, this, [this] { fontList_Click(); });
    chineseOnlyBox = new QCheckBox(QStringLiteral("仅中文字体"), panel);
    chineseOnlyBox->setObjectName(QStringLiteral("Check1"));
    chineseOnlyBox->setToolTip(QStringLiteral("字体列表中只显示中文字体"));
    chineseOnlyBox->setGeometry(PanelPx(1860), PanelPx(1680), PanelPx(1400), PanelPx(330));
    connect(chineseOnlyBox, &QCheckBox::clicked, this, [this] { chineseOnlyBox_Click(); });

    MakePanelCaption(panel, 4, QStringLiteral("标签字号"), 2400);
    cboFontSize = new QComboBox(panel);
    cboFontSize->setObjectName(QStringLiteral("cboFontSize"));
    cboFontSize->setEditable(true);
    cboFontSize->setInsertPolicy(QComboBox::NoInsert);
    cboFontSize->setAccessibleName(QStringLiteral("标签字号"));
    cboFontSize->lineEdit()->setAccessibleName(QStringLiteral("标签字号"));
    cboFontSize->setFont(Fonts::Make(QStringLiteral("Arial"), 8.25));
    for (int size = 6; size <= 150; ++size) cboFontSize->addItem(QString::number(size));
    cboFontSize->setGeometry(PanelPx(120), PanelPx(2640), PanelPx(1650), PanelPx(375));
    SetFontSizeSilently(QStringLiteral("10"));
    // A size typed into the box applies at each keystroke, and the whole typing is one undo
    // step. The box ends an edit (Enter, or the focus leaving it) by activating the list's
    // entry of the typed size: that adds no step, and the typing ends after it.
    connect(cboFontSize, &QComboBox::activated, this, [this] {
        if (sizeTyping_ && FontSizeText() == typedSize_) return;
        EndSizeTyping();
        cboFontSize_Click();
    });
    // textEdited comes from the user's keys only, never from a size the program sets.
    connect(cboFontSize->lineEdit(), &QLineEdit::textEdited, this, [this] { cboFontSize_Typed(); });
    connect(cboFontSize->lineEdit(), &QLineEdit::editingFinished, this, [this] { EndSizeTyping(); });
    // Enter hands the keyboard back to the card.
    connect(cboFontSize->lineEdit(), &QLineEdit::returnPressed, this, [this] { CardEdit::FocusCard(Card); });

    MakePanelCaption(panel, 7, QStringLiteral("标签特征"), 3120);
    autoSizeBox = new QCheckBox(QStringLiteral("自动大小"), panel);
    autoSizeBox->setObjectName(QStringLiteral("Check2"));
    autoSizeBox->setToolTip(QStringLiteral("设置标签是否自动大小"));
    autoSizeBox->setChecked(true);
    autoSizeBox->setGeometry(PanelPx(120), PanelPx(3360), PanelPx(1300), PanelPx(330));
    connect(autoSizeBox, &QCheckBox::clicked, this, [this] { autoSizeBox_Click(); });
    transparentBox = new QCheckBox(QStringLiteral("背景透明"), panel);
    transparentBox->setObjectName(QStringLiteral("Check3"));
    transparentBox->setToolTip(QStringLiteral("设置标签透明或者不透明"));
    transparentBox->setChecked(true);
    transparentBox->setGeometry(PanelPx(1560), PanelPx(3360), PanelPx(1300), PanelPx(330));
    connect(transparentBox, &QCheckBox::clicked, this, [this] { transparentBox_Click(); });

    MakePanelCaption(panel, 1, QStringLiteral("标签颜色"), 3780);
    MakePanelCaption(panel, 5, QStringLiteral("标签字形"), 6990);
    MakePanelCaption(panel, 6, QStringLiteral("排版方式"), 7950);

    FillFontList(false);
    fontList->setEditText(QStringLiteral("Combo1"));
}

QString TextPanel::CaptionText() const {
    QString t = captionBox->toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void TextPanel::SetText1Silently(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The caption's own signals are textChanged (which would apply the text to the label) and
    // cursor and selection notices no one here listens to.
    const QSignalBlocker quiet(captionBox);
    captionBox->setPlainText(t);
}

void TextPanel::SetCaptionText(const QString& text) {
    if (text == CaptionText()) return;
    SetText1Silently(text);
    captionBox_Change();
}

QString TextPanel::FontSizeText() const { return cboFontSize->currentText(); }

void TextPanel::SetFontSizeSilently(const QString& text) {
    EndSizeTyping();  // a size set by the program is no part of the user's typing
    cboFontSize->setEditText(text);
}

void TextPanel::SetFontSizeText(const QString& text) {
    if (text == FontSizeText()) return;
    SetFontSizeSilently(text);
    cboFontSize_Change();
}

bool TextPanel::AutoSizeTicked() const { return autoSizeBox->isChecked(); }

void TextPanel::GetTextFormat() {
    const Element* e = CardEdit::Single(Card);
    if (!e || !IsLabelBased(e->Kind)) return;
    const DesignerState& S = Card.S;
    const double shown = S.Zoomed ? e->FontSize / S.ZoomFactor : e->FontSize;
    SetFontSizeSilently(Runtime::NumberText(Runtime::RoundHalfEven(shown)));
    SetText1Silently(e->Caption);
    fontList->setEditText(e->FontName);
    // The element's own kind decides, not CurrentKind: a press or release fills the panel
    // before CurrentKind follows the element. A colour block keeps its colour to its panel.
    if (e->Kind == ElementKind::TextLabel || e->Kind == ElementKind::SymbolField) {
        Colors.SetSwatch(ColorSwatch::TextColor, e->ForeColor);
        // An opaque label shows the colour it is painted on, whatever "背景透明" says.
        if (e->BackStyle == 1 || !transparentBox->isChecked())
            Colors.SetSwatch(ColorSwatch::TextBackground, e->BackColor);
    }
}

void TextPanel::captionBox_Change() {
    Element* e = CardEdit::Single(Card);
    if (!e || !IsLabelBased(e->Kind)) return;
    CardChange change(Card, UndoAction::Changed);
    e->Caption = CaptionText();
    if (AutoSizeTicked()) e->AutoSize = true;
    CardEdit::Refit(*e);
    Card.FitSelectBox();
    Card.ShowGrips(SideOfTag(e->Tag));
}

void TextPanel::cboFontSize_Change() {
    cboFontSize_Click();
    CardEdit::FocusCard(Card);
}

void TextPanel::EndSizeTyping() {
    sizeTyping_ = false;
    typingStepTaken_ = false;
}

void TextPanel::cboFontSize_Typed() {
    // The first keystroke that changes the size records the step; the rest of the typing
    // belongs to it.
    sizeTyping_ = true;
    typedSize_ = FontSizeText();
    if (cboFontSize_Click(typingStepTaken_)) typingStepTaken_ = true;
}

bool TextPanel::cboFontSize_Click(bool stepTaken) {
    DesignerState& S = Card.S;
    std::optional<double> n = SizeOf(FontSizeText());
    if (n && S.Zoomed) *n *= 1.5;
    if (n)
        if (const std::optional<int16_t> rounded = Runtime::CInt(*n)) S.DefaultFontSize = *rounded;
    // Typing on in the box belongs to the step its first keystroke took.
    if (S.SingleSelected) {
        Element* e = CardEdit::Single(Card);
        if (!e || !IsLabelBased(e->Kind)) return false;
        CardChange change(Card);
        if (!stepTaken) change.Record(UndoAction::Changed);
        // The size the label has already, or none it can take, changes nothing.
        const bool changed =
            n && AcceptsFontSize(*n) && CardEdit::Changes(*e, [&n](Element& x) { x.FontSize = float(*n); });
        if (changed) {
            CardEdit::Refit(*e);
            Card.FitSelectBox();
            Card.ShowGrips(SideOfTag(e->Tag));
        }
        change.Keep(changed);
        return changed;
    }
    if (S.GroupSelected)
        return CardEdit::ChangeGroupLabels(
            Card, [&S](Element& m) { if (AcceptsFontSize(S.DefaultFontSize)) m.FontSize = S.DefaultFontSize; },
            stepTaken);
    return false;
}

void TextPanel::fontList_Click() {
    DesignerState& S = Card.S;
    const QString f = fontList->currentText();
    {
        CardChange change(Card);
        bool changed = false;
        if (Element* e = CardEdit::Single(Card)) {
            if (IsLabelBased(e->Kind)) {
                change.Record(UndoAction::Changed);
                S.DefaultFontName = f;
                changed = CardEdit::Changes(*e, [&f](Element& x) { x.FontName = f; });
                if (changed) CardEdit::Refit(*e);
            }
            Card.ShowGrips(SideOfTag(e->Tag));
        }
        if (S.GroupSelected) CardEdit::ChangeGroupLabels(Card, [&f](Element& m) { m.FontName = f; });
        change.Keep(changed);
    }
    CardEdit::FocusCard(Card);
}

void TextPanel::FillFontList(bool chineseOnly) {
    const QString text = fontList->currentText();
    fontList->clear();
    for (const QString& family : Desktop::Current().FontFamilies())
        if (!chineseOnly || Fonts::SupportsSimplifiedChinese(family)) fontList->addItem(family);
    fontList->setEditText(text);  // refilling the list leaves the box's text alone
}

void TextPanel::chineseOnlyBox_Click() { FillFontList(chineseOnlyBox->isChecked()); }

void TextPanel::autoSizeBox_Click() {
    DesignerState& S = Card.S;
    const bool v = autoSizeBox->isChecked();
    {
        CardChange change(Card);  // the box marks the card without an undo step
        bool changed = false;
        if (Element* e = CardEdit::Single(Card)) {
            if (IsLabelBased(e->Kind)) {
                e->AutoSize = v;
                S.DefaultAutoSize = v;
                CardEdit::Refit(*e);
                changed = true;
            }
            Card.ShowGrips(SideOfTag(e->Tag));
        } else if (S.GroupSelected) {
            for (Element* m : CardEdit::Group(Card)) {
                if (!IsLabelBased(m->Kind)) continue;
                m->AutoSize = v;
                S.DefaultAutoSize = v;
                CardEdit::Refit(*m);
                changed = true;
            }
        }
        Card.FitSelectBox();
        change.Keep(changed);
    }
    CardEdit::FocusCard(Card);
}

void TextPanel::transparentBox_Click() {
    DesignerState& S = Card.S;
    const bool transparent = transparentBox->isChecked();
    auto change = [&](Element& e) {
        e.BackStyle = transparent ? 0 : 1;
        S.DefaultLabelBackStyle = e.BackStyle;
        if (!transparent) e.BackColor = Colors.SwatchColor(ColorSwatch::TextBackground);
        Colors.colourTargets[1]->setEnabled(!transparent);
        Colors.swatches[size_t(ColorSwatch::TextBackground)]->setEnabled(!transparent);
    };
    CardEdit::ApplyToSelection(Card, [](const Element& e) { return IsLabelBased(e.Kind); }, change);
    CardEdit::FocusCard(Card);
}
