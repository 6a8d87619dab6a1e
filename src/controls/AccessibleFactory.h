#pragma once
#include <QAccessible>
#include <QLatin1String>
#include <QString>

// An accessibility factory for widgets of exactly class W: a subclass keeps the interface Qt
// or its own code gives it. Each such widget gets an Interface over it.
template <typename W, typename Interface>
QAccessibleInterface* ExactClassInterface(const QString& className, QObject* object) {
    if (!object || object->metaObject() != &W::staticMetaObject ||
        className != QLatin1String(W::staticMetaObject.className()))
        return nullptr;
    return new Interface(static_cast<W*>(object));
}

// Installs Factory the first time it is asked, once for the program.
template <QAccessible::InterfaceFactory Factory>
void InstallAccessibleFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}
