#include "controls/ShapedButton_PropertyBag.h"

#include <QStringList>

void ShapedButton_PropertyBag::WriteProperty(const QString& key, const QVariant& value, const QVariant& defaultValue) {
    const QString k = key.toLower();
    remove(k);
    if (defaultValue.isValid() && value == defaultValue) return;
    entries_.emplace_back(k, value);
}

QVariant ShapedButton_PropertyBag::ReadProperty(const QString& key, const QVariant& defaultValue) const {
    const QString k = key.toLower();
    for (const auto& [name, value] : entries_)
        if (name == k) return value;
    return defaultValue;
}

bool ShapedButton_PropertyBag::contains(const QString& key) const {
    const QString k = key.toLower();
    for (const auto& e : entries_)
        if (e.first == k) return true;
    return false;
}

void ShapedButton_PropertyBag::remove(const QString& key) {
    const QString k = key.toLower();
    std::erase_if(entries_, [&](const auto& e) { return e.first == k; });
}

QStringList ShapedButton_PropertyBag::keys() const {
    QStringList out;
    for (const auto& e : entries_) out << e.first;
    return out;
}

QVariantMap ShapedButton_PropertyBag::toVariantMap() const {
    QVariantMap m;
    for (const auto& [k, v] : entries_) m.insert(k, v);
    return m;
}

ShapedButton_PropertyBag ShapedButton_PropertyBag::fromVariantMap(const QVariantMap& map) {
    ShapedButton_PropertyBag bag;
    for (auto it = map.cbegin(); it != map.cend(); ++it) bag.entries_.emplace_back(it.key().toLower(), it.value());
    return bag;
}
