#include "controls/AccessibleNames.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

#include "controls/AccessibleFactory.h"

namespace {

class NamedCombo : public QAccessibleWidget {
public:
    explicit NamedCombo(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name: {
                QString name = QAccessibleWidget::text(t);  // accessible name, else the buddy label
                if (name.isEmpty()) name = Box()->toolTip();
                return name;
            }
            case QAccessible::Value:
                return Box()->isEditable() ? Box()->lineEdit()->text() : Box()->currentText();
            default:
                return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = Box()->view()->isVisible();
        s.editable = Box()->isEditable();
        return s;
    }

    // The entries' list while it is open, and an editable box's text field.
    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QObject*> list = Children();
        return index >= 0 && index < list.size() ? QAccessible::queryAccessibleInterface(list.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(Children().indexOf(child->object())) : -1;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            if (Box()->view()->isVisible()) Box()->hidePopup();
            else Box()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
    QList<QObject*> Children() const {
        QList<QObject*> out;
        if (Box()->view()->isVisible()) out << Box()->view();
        if (Box()->isEditable() && Box()->lineEdit()) out << Box()->lineEdit();
        return out;
    }
};

}  // namespace

void InstallAccessibleComboNames() { InstallAccessibleFactoryOnce<ExactClassInterface<QComboBox, NamedCombo>>(); }

