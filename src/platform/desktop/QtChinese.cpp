#include "platform/desktop/QtChinese.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QTranslator* Install(const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

// The file model's columns as Qt's file dialog shows them.
enum FileColumn { SizeColumn = 1, DateColumn = 3 };

class DefaultLocaleFileModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role == Qt::DisplayRole && files && index.isValid()) {
            const QModelIndex source = mapToSource(index);
            if (index.column() == SizeColumn && !files->isDir(source)) return QLocale().formattedDataSize(files->size(source));
            if (index.column() == DateColumn) return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

bool InstallQtChinese() {
    static QTranslator* qt = nullptr;
    static QTranslator* own = nullptr;
    if (!qt) qt = Install(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!own) own = Install(QStringLiteral("qt_additions_zh_CN"), QStringLiteral(":/translations"));
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    return qt && own;
}

void ShowSizesAndDatesInDefaultLocale(QFileDialog& dialog) { dialog.setProxyModel(new DefaultLocaleFileModel(&dialog)); }
