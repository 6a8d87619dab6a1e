#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVersionNumber>
#include <optional>

// The version file nuvoresk.txt on the update host: UTF-8 lines of key=value, "#" starts a comment.
//   version=1.2.0
//   installer=vexmora-setup-1.2.0.run
//   sha256=<64 hex digits of the installer>
//   notes=<a line of what is new>          (any number of lines)
struct VersionFile {
    QVersionNumber Version;
    QString Installer;  // a plain file name on the update host
    QString Sha256;     // lower case
    QStringList Notes;

    // Nothing when a required key is missing or a value is malformed.
    static std::optional<VersionFile> Parse(const QByteArray& bytes);
};

// A name that stays inside the folder it is put in: no separator, no "." or "..", nothing hidden,
// no control character.
bool IsPlainFileName(const QString& name);
