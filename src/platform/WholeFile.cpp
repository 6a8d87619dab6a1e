#include "platform/WholeFile.h"

#include <QSaveFile>

namespace WholeFile {

bool Save(const QString& path, const QByteArray& bytes, QString* error) {
    return Save(path, QByteArrayList{bytes}, error);
}

bool Save(const QString& path, const QByteArrayList& pieces, QString* error) {
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly);
    for (const QByteArray& piece : pieces) {
        if (!ok) break;
        ok = file.write(piece) == piece.size();
    }
    if (ok && file.commit()) return true;
    if (error) *error = file.errorString();
    file.cancelWriting();
    return false;
}

}  // namespace WholeFile
