#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include "Templates.h"
#include "document/CardDocument.h"
#include "document/CardFileCodec.h"

// A template is saved as the designer saves a card.
bool WriteTemplate(CardBuilder& b, const QString& path) {
    CardDocument doc(b.State(), b.Card());
    doc.BuildCardRecord();
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(CardFileCodec::Write(doc.CurrentCard)) < 0 || !f.commit()) {
        QTextStream(stderr) << "cannot write " << path << "\n";
        return false;
    }
    return true;
}
