#include "online/FontList.h"

#include <QStringDecoder>

#include "online/UserFonts.h"

FontList FontList::Parse(const QByteArray& bytes) {
    FontList list;
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) return list;
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const qsizetype bar = line.indexOf(u'|');
        FontListEntry e;
        e.Name = bar < 0 ? QString() : line.left(bar).trimmed();
        e.File = bar < 0 ? line : line.mid(bar + 1).trimmed();
        if (UserFonts::PathFor(e.File).isEmpty()) {
            ++list.Refused;
            continue;
        }
        if (e.Name.isEmpty()) e.Name = e.File;
        list.Entries.push_back(e);
    }
    return list;
}
