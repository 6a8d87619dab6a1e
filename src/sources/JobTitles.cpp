#include "sources/JobTitles.h"

#include <QFile>

#include "platform/AppFolder.h"
#include "platform/BoundedLines.h"
#include "sources/Pinyin.h"

bool JobTitles::Load(const QString& path) {
    entries_.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // whatever stands at the path (a pipe, a huge file), only the lines the table keeps are read
    for (const QByteArray& bytes : ReadBoundedLines(file, MaxLines, MaxLineBytes)) {
        const QString line = QString::fromUtf8(bytes);
        if (line.startsWith(QLatin1Char('#'))) continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab <= 0) continue;
        Entry e{line.left(tab).trimmed(), line.mid(tab + 1).trimmed(), {}};
        if (e.Chinese.isEmpty() || e.English.isEmpty()) continue;
        e.Initials = Pinyin::Initials(e.Chinese);
        entries_.push_back(std::move(e));
    }
    return true;
}

std::vector<const JobTitles::Entry*> JobTitles::Search(const QString& text) const {
    const QString key = text.trimmed().toLower();
    std::vector<const Entry*> first, then;
    for (const Entry& e : entries_) {
        if (e.Initials.startsWith(key))
            first.push_back(&e);
        else if (e.Initials.contains(key) || e.Chinese.contains(key) || e.English.contains(key, Qt::CaseInsensitive))
            then.push_back(&e);
    }
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

QString JobTitles::DefaultPath() { return AppFolder::File(QStringLiteral("jobtitles.txt")); }
