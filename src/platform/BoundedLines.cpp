#include "platform/BoundedLines.h"

#include <QIODevice>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

#include "platform/Cp936.h"

namespace {
// The line's first bytes up to `limit`, ending before a character the cut would split. UTF-8
// tells from the byte at the limit; code page 936 has to be walked from the line's start.
QByteArray Cut(const QByteArray& line, int limit, LineEncoding encoding) {
    if (line.size() <= limit) return line;
    if (encoding == LineEncoding::Cp936) return line.left(Cp936::FittingLength(line, limit));
    qsizetype end = limit;
    while (end > 0 && (uchar(line[end]) & 0xC0) == 0x80) --end;
    return line.left(end);
}

// The lines as read, each holding at most one byte more than `maxLineBytes`: enough to cut it
// in either encoding.
QByteArrayList ReadLines(QIODevice& device, int maxLines, int maxLineBytes) {
    QByteArrayList lines;
    qint64 budget = qint64(maxLines) * (maxLineBytes + 2);  // room for each line's break
    const qsizetype keep = qsizetype(maxLineBytes) + 1;
    QByteArray block(64 * 1024, Qt::Uninitialized);
    QByteArray line;  // what is kept of the line being read
    bool partial = false;
    auto end = [&] {
        if (line.endsWith('\r')) line.chop(1);
        lines << line;
        line.clear();
        partial = false;
    };
    while (lines.size() < maxLines && budget > 0) {
        const qint64 got = device.read(block.data(), std::min<qint64>(block.size(), budget));
        if (got <= 0) break;  // the end, or an error
        budget -= got;
        const char* p = block.constData();
        const char* const last = p + got;
        while (p < last && lines.size() < maxLines) {
            const char* const nl = static_cast<const char*>(std::memchr(p, '\n', size_t(last - p)));
            const char* const stop = nl ? nl : last;
            if (line.size() < keep) line.append(p, std::min<qsizetype>(keep - line.size(), stop - p));
            partial = true;
            if (!nl) break;
            p = nl + 1;
            end();
        }
    }
    if (partial && lines.size() < maxLines) end();
    return lines;
}

QByteArrayList CutAll(QByteArrayList lines, int maxLineBytes, LineEncoding encoding) {
    for (QByteArray& line : lines) line = Cut(line, maxLineBytes, encoding);
    return lines;
}
}  // namespace

QByteArrayList ReadBoundedLines(QIODevice& device, int maxLines, int maxLineBytes, LineEncoding encoding) {
    return CutAll(ReadLines(device, maxLines, maxLineBytes), maxLineBytes, encoding);
}

BoundedText ReadBoundedText(QIODevice& device, int maxLines, int maxLineBytes) {
    const QByteArrayList read = ReadLines(device, maxLines, maxLineBytes);
    BoundedText text{CutAll(read, maxLineBytes, LineEncoding::Utf8), LineEncoding::Utf8};
    for (qsizetype i = 0; i < read.size(); ++i) {
        // a UTF-8 cut backs up over at most the three last bytes of a character
        const bool backedUpFar = std::min<qsizetype>(read[i].size(), maxLineBytes) - text.Lines[i].size() > 3;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8.decode(text.Lines[i]);
        if (backedUpFar || utf8.hasError()) return {CutAll(read, maxLineBytes, LineEncoding::Cp936), LineEncoding::Cp936};
    }
    return text;
}
