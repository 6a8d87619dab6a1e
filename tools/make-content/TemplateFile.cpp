#include <QTextStream>

#include "Templates.h"

// Card files are written by the document code; until that is linked here, nothing is written.
bool WriteTemplate(CardBuilder&, const QString& path) {
    QTextStream(stderr) << "skipped " << path << "\n";
    return true;
}
