#include "controls/AccessibleHidden.h"

#include <QAccessibleWidget>
#include <QFocusFrame>
#include <QMenu>
#include <QWidget>

#include "controls/AccessibleFactory.h"

namespace {

const char* const kHidden = "vexmoraAccessibleHidden";

// A plain container's interface as Qt makes it, less the children marked hidden.
class PrunedContainer : public QAccessibleWidget {
public:
    explicit PrunedContainer(QWidget* w) : QAccessibleWidget(w) {}

    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> list = Children();
        if (index < 0 || index >= list.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(list.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        return int(Children().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    // The children Qt lists for a widget, without the hidden ones.
    QList<QWidget*> Children() const {
        QList<QWidget*> out;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || qobject_cast<QFocusFrame*>(w) || qobject_cast<QMenu*>(w)) continue;
            const QString name = w->objectName();
            if (name == QLatin1String("qt_rubberband") || name == QLatin1String("qt_spinbox_lineedit") ||
                name == QLatin1String("qt_qmainwindow_extended_splitter"))
                continue;
            if (w->property(kHidden).toBool()) continue;
            out << w;
        }
        return out;
    }
};

}  // namespace

void HideFromAccessibility(QWidget* decoration) {
    // Only plain QWidget containers, whose own interface is the generic one: nothing else changes.
    InstallAccessibleFactoryOnce<ExactClassInterface<QWidget, PrunedContainer>>();
    decoration->setProperty(kHidden, true);
}
