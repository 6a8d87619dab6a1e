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
    // Small pieces sit in the device's buffer and reach the disk only when it is flushed;
    // commit() would rename a file cut short there, so the flush is checked first.
    if (ok) ok = file.flush();
    if (ok && file.commit()) return true;
    // A write cut short by a full disk leaves the device with no error text of its own.
    if (error)
        *error = file.error() == QFileDevice::NoError || file.errorString().isEmpty() ||
                         file.errorString() == QStringLiteral("Unknown error")
                     ? QStringLiteral("磁盘已满或文件过大")
                     : file.errorString();
    file.cancelWriting();
    return false;
}

}  // namespace WholeFile
