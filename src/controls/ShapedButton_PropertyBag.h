#pragma once
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <utility>
#include <vector>

// The named, typed values a window stores for one of its buttons. Keys match without regard
// to case and are kept in lower case in the order they were written.
class ShapedButton_PropertyBag {
public:
    // Writes the value unless it equals the default (an invalid default always writes).
    void WriteProperty(const QString& key, const QVariant& value, const QVariant& defaultValue = QVariant());
    // The stored value, or the default when the key is missing.
    QVariant ReadProperty(const QString& key, const QVariant& defaultValue = QVariant()) const;

    bool contains(const QString& key) const;
    void remove(const QString& key);
    void clear() { entries_.clear(); }
    QStringList keys() const;
    QVariantMap toVariantMap() const;
    static ShapedButton_PropertyBag fromVariantMap(const QVariantMap& map);

private:
    std::vector<std::pair<QString, QVariant>> entries_;
};
