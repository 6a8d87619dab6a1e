#pragma once
#include <QByteArrayList>

class QIODevice;

enum class LineEncoding { Utf8, Cp936 };

// The first `maxLines` lines of a text file the user may have replaced by anything (a pipe that
// never ends, a file of gigabytes, a line without end): each line keeps at most `maxLineBytes`
// bytes, cut before a character of `encoding` that would not fit, and the rest of an over-long
// line is skipped. Nothing beyond a budget of about maxLines × maxLineBytes is read, and it is read
// in blocks, so the time and memory it takes are bounded whatever the device gives. Line breaks
// (LF or CR LF) are not kept; a last line without a break counts, an empty device has no line.
QByteArrayList ReadBoundedLines(QIODevice& device, int maxLines, int maxLineBytes,
                                LineEncoding encoding = LineEncoding::Utf8);

// The same for a file written either as UTF-8 or in code page 936: it is taken as UTF-8 when every
// line, cut as UTF-8, is valid UTF-8, else as code page 936, and its lines are cut accordingly.
struct BoundedText {
    QByteArrayList Lines;
    LineEncoding Encoding = LineEncoding::Utf8;
};
BoundedText ReadBoundedText(QIODevice& device, int maxLines, int maxLineBytes);
