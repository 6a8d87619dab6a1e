#include "shell/TextCommands.h"

#include <utility>

#include "card/CardSurface.h"
#include "platform/Runtime.h"
#include "sources/ChineseText.h"
#include "sources/Pinyin.h"
#include "styling/CardEdit.h"
#include "styling/TextPanel.h"

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// Marks replaced by their vertical forms, in the order the replacements are made.
const std::pair<char16_t, char16_t> kToVertical[] = {
    {u'(', u'\uFE35'}, {u')', u'\uFE36'}, {u'{', u'\uFE37'}, {u'}', u'\uFE38'}, {u'\uFF1A', u'\u2025'},
    {u':', u'\u2025'}, {u'-', u'|'},      {u'\u300A', u'\uFE3D'}, {u'\u300B', u'\uFE3E'},
};
const std::pair<char16_t, char16_t> kToHorizontal[] = {
    {u'\uFE35', u'('}, {u'\uFE36', u')'}, {u'\uFE37', u'{'}, {u'\uFE38', u'}'}, {u'\u2025', u'\uFF1A'},
    {u'|', u'-'},      {u'\uFE3D', u'\u300A'}, {u'\uFE3E', u'\u300B'},
};

// Blanks off both ends, as the pinyin text is trimmed (line breaks stay).
QString TrimBlanks(const QString& s) {
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == u' ') ++a;
    while (b > a && s[b - 1] == u' ') --b;
    return s.mid(a, b - a);
}

void Convert(TextCommandContext& c, QString (*convert)(const QString&)) {
    CardSurface& card = c.Card;
    CardChange change(card);
    auto convertCaption = [convert](Element& e) { e.Caption = convert(e.Caption); };
    bool changed = false;
    if (card.S.SingleSelected) {
        Element* e = CardEdit::Single(card);
        if (!e || !IsLabelBased(e->Kind)) return change.Cancel();
        const QString boxText = convert(c.Panel.CaptionText());
        if (boxText != c.Panel.CaptionText()) {
            // The caption box carries its converted text into the element, and its change
            // handling takes the command's one undo step.
            change.Cancel();
            c.Panel.SetCaptionText(boxText);
            return;
        }
        change.Record(UndoAction::Changed);
        changed = CardEdit::Changes(*e, convertCaption);
        if (changed) CardEdit::Refit(*e);
    } else if (card.S.GroupSelected) {
        change.Record(UndoAction::Changed);
        for (Element* m : CardEdit::Group(card)) {
            if (!IsLabelBased(m->Kind)) continue;
            if (CardEdit::Changes(*m, convertCaption)) {
                CardEdit::Refit(*m);
                changed = true;
            }
            c.Panel.SetCaptionText(convert(c.Panel.CaptionText()));
        }
    }
    change.Keep(changed);
}

// Vertical (true) or horizontal text; true when the command ends early.
bool Orient(TextCommandContext& c, bool vertical) {
    CardSurface& card = c.Card;
    auto qualifies = vertical ? QualifiesForVertical : QualifiesForHorizontal;
    auto convert = vertical ? VerticalTextOf : HorizontalTextOf;
    CardChange change(card);
    bool changed = false;
    if (card.S.SingleSelected) {
        Element* e = CardEdit::Single(card);
        if (e && IsLabelBased(e->Kind)) {
            if (!qualifies(e->Caption)) {
                change.Cancel();
                return true;
            }
            // The step is taken before the change, so undoing it brings the old layout back.
            change.Record(UndoAction::Changed);
            e->Caption = convert(e->Caption);
            CardEdit::Refit(*e);
            changed = true;
        } else if (vertical || !e) {
            change.Cancel();
            return false;
        }
        card.ShowGrips(SideOfTag(e->Tag));
        card.SelectBox.Visible = false;
        card.Repaint();
    }
    if (card.S.GroupSelected) {
        change.Record(UndoAction::Changed);
        for (Element* m : CardEdit::Group(card)) {
            if (IsLabelBased(m->Kind) && qualifies(m->Caption)) {
                m->Caption = convert(m->Caption);
                CardEdit::Refit(*m);
                changed = true;
            }
            card.ReHiliteObjects(-1);
        }
        card.StoreSelectionBounds();
        card.SelectBox.Visible = false;
        card.Repaint();
    }
    change.Keep(changed);
    return false;
}

void Style(TextCommandContext& c, DesignCommand command) {
    CardSurface& card = c.Card;
    using D = DesignCommand;
    auto set = [command](Element& e) {
        switch (command) {
            case D::StyleRegular: e.FontBold = false; e.FontItalic = false; break;
            case D::StyleBold: e.FontBold = true; e.FontItalic = false; break;
            case D::StyleItalic: e.FontBold = false; e.FontItalic = true; break;
            case D::StyleBoldItalic: e.FontBold = true; e.FontItalic = true; break;
            default: e.FontUnderline = !e.FontUnderline; break;
        }
    };
    CardChange change(card);
    bool changed = false;
    if (card.S.SingleSelected) {
        if (Element* e = CardEdit::Single(card); e && IsLabelBased(e->Kind)) {
            if (command == D::StyleRegular) change.Record(UndoAction::Changed);
            const ElementKind kind = card.S.CurrentKind;
            // A colour block selected on its own keeps its font.
            if (kind == ElementKind::TextLabel || kind == ElementKind::SymbolField) {
                if (command != D::StyleRegular) change.Record(UndoAction::Changed);
                // A style the label has already changes nothing.
                changed = CardEdit::Changes(*e, set);
                if (changed) {
                    CardEdit::Refit(*e);
                    card.FitSelectBox();
                    card.ShowGrips(SideOfTag(e->Tag));
                }
            }
        }
    }
    if (card.S.GroupSelected) CardEdit::ChangeGroupLabels(card, set);
    change.Keep(changed);
}

}  // namespace

// Characters are counted as the user sees them: a character beyond the 16-bit range is one.
bool QualifiesForVertical(const QString& caption) {
    return !caption.contains(kLineBreak) && caption.toUcs4().size() >= 2;
}

bool QualifiesForHorizontal(const QString& caption) {
    return caption.contains(kLineBreak) && caption.toUcs4().size() >= 2;
}

QString VerticalTextOf(const QString& caption) {
    QString t;
    const QList<uint> points = caption.toUcs4();
    for (qsizetype i = 0; i < points.size(); ++i) {
        const char32_t ch = points[i];
        t += QString::fromUcs4(&ch, 1);
        if (i + 1 < points.size()) t += kLineBreak;
    }
    for (const auto& [from, to] : kToVertical) t.replace(QChar(from), QChar(to));
    return t;
}

QString HorizontalTextOf(const QString& caption) {
    QString t = caption;
    t.remove(kLineBreak);
    for (const auto& [from, to] : kToHorizontal) t.replace(QChar(from), QChar(to));
    return t;
}

QString FontSizeStep(const QString& boxText, bool up) {
    const double v = Runtime::Val(boxText);
    const double next = up ? (v < 150 ? v + 1 : v) : (v >= 7 ? v - 1 : v);
    return Runtime::NumberText(next);
}

bool RunTextCommand(DesignCommand command, TextCommandContext& c) {
    using D = DesignCommand;
    switch (command) {
        case D::ToTraditional: Convert(c, ToTraditionalChinese); break;
        case D::ToSimplified: Convert(c, ToSimplifiedChinese); break;
        case D::ToPinyin:
            // The caption box's change handling records the step and changes the card, if anything does.
            c.Panel.SetCaptionText(TrimBlanks(c.PinyinTable.GetAllOfPy(c.Panel.CaptionText())));
            break;
        case D::LookUpJobTitle:
            if (c.ShowJobTitleWindow) c.ShowJobTitleWindow();
            break;
        case D::FontSizeUp:
        case D::FontSizeDown:
            // The size box's change handling records the step and changes the card, if anything does.
            c.Panel.SetFontSizeText(FontSizeStep(c.Panel.FontSizeText(), command == D::FontSizeUp));
            break;
        case D::VerticalText: return Orient(c, true);
        case D::HorizontalText: return Orient(c, false);
        case D::StyleRegular: case D::StyleBold: case D::StyleItalic: case D::StyleBoldItalic:
        case D::ToggleUnderline:
            Style(c, command);
            break;
        default: break;
    }
    return false;
}
