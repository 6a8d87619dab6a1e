#include "platform/BoundedLines.h"

#include <QIODevice>
#include <algorithm>

namespace {
// The line's first bytes up to `limit`, ending before a UTF-8 sequence the cut would split.
QByteArray Cut(const QByteArray& line, int limit) {
    if (line.size() <= limit) return line;
    qsizetype end = limit;
    while (end > 0 && (uchar(line[end]) & 0xC0) == 0x80) --end;
    return line.left(end);
}
}  // namespace

QByteArrayList ReadBoundedLines(QIODevice& device, int maxLines, int maxLineBytes) {
    QByteArrayList lines;
    qint64 budget = qint64(maxLines) * (maxLineBytes + 2);  // room for each line's break
    QByteArray line;  // what is kept of the line being read
    bool partial = false;
    while (lines.size() < maxLines && budget > 0) {
        // a chunk ends at a line break, or where the kept line is full, or at the budget
        const qint64 room = line.size() < maxLineBytes ? maxLineBytes + 1 - line.size() : 64 * 1024;
        const QByteArray chunk = device.readLine(std::min(room, budget) + 1);
        if (chunk.isEmpty()) break;  // the end, or an error
        budget -= chunk.size();
        const bool ends = chunk.endsWith('\n');
        if (line.size() <= maxLineBytes) line += chunk;
        partial = true;
        if (!ends) continue;
        if (line.endsWith('\n')) line.chop(1);
        if (line.endsWith('\r')) line.chop(1);
        lines << Cut(line, maxLineBytes);
        line.clear();
        partial = false;
    }
    if (partial && lines.size() < maxLines) {
        if (line.endsWith('\r')) line.chop(1);
        lines << Cut(line, maxLineBytes);
    }
    return lines;
}
