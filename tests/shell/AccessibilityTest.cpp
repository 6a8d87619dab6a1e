#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QTimer>
#include <algorithm>

#include "card/CardTypes.h"
#include "imaging/editor/PictureEditorWindow.h"
#include "shell/CommandWiring.h"
#include "shell/DesignerWindow.h"
#include "sources/SymbolDialog.h"
#include "support/FakePrinters.h"
#include "support/TestEnv.h"
#include "templates/TemplateChooser.h"

namespace {

// The roles a screen reader's user meets as something to read, press, choose or type into
// (a progress bar only reports, and is left out).
bool IsControl(QAccessible::Role role) {
    switch (role) {
        case QAccessible::PushButton: case QAccessible::CheckBox: case QAccessible::RadioButton:
        case QAccessible::ComboBox: case QAccessible::EditableText: case QAccessible::Slider:
        case QAccessible::SpinBox: case QAccessible::List: case QAccessible::Tree: case QAccessible::Table:
        case QAccessible::ButtonMenu: case QAccessible::ButtonDropDown: case QAccessible::PageTab:
        case QAccessible::Dial: case QAccessible::Graphic:
        case QAccessible::ScrollBar:
            return true;
        default: return false;
    }
}

QString Describe(QAccessibleInterface* node) {
    QObject* o = node->object();
    QString path;
    for (QObject* p = o; p; p = p->parent())
        path.prepend(QStringLiteral("/%1(%2)").arg(p->objectName(), QString::fromLatin1(p->metaObject()->className())));
    return QStringLiteral("role %1 at %2").arg(int(node->role())).arg(path);
}

// A name says what the control is: it is there, it is not the control's current value ("9", "A4"),
// and it is more than a sign ("-").
bool SaysWhatItIs(QAccessibleInterface* node) {
    const QString name = node->text(QAccessible::Name).trimmed();
    if (name.isEmpty()) return false;
    if (!std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetter(); })) return false;
    switch (node->role()) {
        case QAccessible::ComboBox: case QAccessible::SpinBox: case QAccessible::EditableText: case QAccessible::Slider: {
            if (name == node->text(QAccessible::Value).trimmed()) return false;
            // The title of the group it sits in names the group, not this box among others.
            const auto* group = node->object() ? qobject_cast<const QGroupBox*>(node->object()->parent()) : nullptr;
            return !group || name != QString(group->title()).remove(QLatin1Char('&')).trimmed();
        }
        default: return true;
    }
}

// Every visible control below `node` without a name that says what it is: anything of a control's
// role, and anything that takes the keyboard focus. Items inside lists, trees and tables are their
// control's content, not controls of their own.
void FindNameless(QAccessibleInterface* node, QStringList& out, int depth = 0) {
    if (!node || depth > 60 || node->state().invisible) return;
    const QAccessible::Role role = node->role();
    // A scroll area's own scroll bars belong to the area they scroll.
    const QObject* parent = node->object() ? node->object()->parent() : nullptr;
    const bool areaBar = role == QAccessible::ScrollBar && parent && parent->objectName().startsWith(QLatin1String("qt_scrollarea"));
    const bool control = IsControl(role) || (node->state().focusable && node->object() && node->object()->isWidgetType());
    if (control && !areaBar && !SaysWhatItIs(node))
        out << Describe(node) + QStringLiteral(" named \"%1\" value \"%2\"").arg(node->text(QAccessible::Name), node->text(QAccessible::Value));
    if (role == QAccessible::List || role == QAccessible::Tree || role == QAccessible::Table) return;
    for (int i = 0; i < node->childCount(); ++i) FindNameless(node->child(i), out, depth + 1);
}

QStringList Nameless(QWidget* window) {
    QStringList out;
    FindNameless(QAccessible::queryAccessibleInterface(window), out);
    return out;
}

struct Accessibility : testing::Test {
    TestEnv env{true};
    DesignerState S;
    std::unique_ptr<DesignerWindow> d;

    void SetUp() override {
        S.AppTitle = QStringLiteral("【VexmoraV1.0】");
        d = std::make_unique<DesignerWindow>(S);
        d->Form_Load();
        ConnectCommandArms(*d);
        d->resize(1400, 900);
        d->show();
    }

    // Runs `open`, which shows a modal window, and walks that window before closing it.
    // `close` ends it as its own close button would; by default the dialog is rejected.
    QStringList NamelessInModal(const std::function<void()>& open,
                                const std::function<void(QWidget*)>& close = {}) {
        QStringList found;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            seen = true;
            found = Nameless(modal);
            if (close) close(modal);
            else if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
            else modal->close();
        });
        open();
        EXPECT_TRUE(seen) << "no window came up";
        return found;
    }
};

}  // namespace

TEST_F(Accessibility, EveryPanelOfTheDesignerNamesItsControls) {
    for (int i = 0; i < PropertyPanelCount; ++i) {
        SCOPED_TRACE(i);
        for (int j = 0; j < PropertyPanelCount; ++j) d->Panel(PropertyPanel(j))->setVisible(i == j);
        EXPECT_EQ(Nameless(d.get()), QStringList());
    }
}

TEST_F(Accessibility, TheDialogsNameTheirControls) {
    FakePrinters printers;
    printers.Add(QStringLiteral("P"), {FakePrinters::Paper(QStringLiteral("A4"), QPageSize::A4)}, QPageSize(QPageSize::A4));
    EXPECT_EQ(NamelessInModal([&] { d->Arms.ShowPrintPreview(); }), QStringList()) << "print preview";
    EXPECT_EQ(NamelessInModal([&] { d->Arms.ShowFontDownload(); }), QStringList()) << "font download";
    EXPECT_EQ(NamelessInModal([&] { d->Arms.ShowFeedbackWindow(); }), QStringList()) << "feedback";

    TemplateChooser chooser(S, d.get());
    chooser.show();
    EXPECT_EQ(Nameless(&chooser), QStringList()) << "template chooser";

    SymbolDialog symbols(d->Card, d.get());
    symbols.show();
    EXPECT_EQ(Nameless(&symbols), QStringList()) << "symbols";

    S.EditingBackground = true;
    EXPECT_EQ(NamelessInModal([&] { d->Arms.ShowPictureEditor(); },
                              [](QWidget* editor) { static_cast<PictureEditorWindow*>(editor)->CommandButton_Click(1); }),
              QStringList())
        << "picture editor";
}
