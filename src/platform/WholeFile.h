#pragma once
#include <QByteArray>
#include <QByteArrayList>
#include <QString>

// Every file the program saves is written whole: beside the target first and renamed over it
// only when complete, so a failed write leaves the previous file as it was.
namespace WholeFile {

// False on failure, with the system's reason in `error` when given.
bool Save(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// The file of these pieces, one after another.
bool Save(const QString& path, const QByteArrayList& pieces, QString* error = nullptr);

}  // namespace WholeFile
