#pragma once
#include <QByteArrayList>

class QIODevice;

// The first `maxLines` lines of a text file the user may have replaced by anything (a pipe that
// never ends, a file of gigabytes, a line without end): each line keeps at most `maxLineBytes`
// bytes, cut before a UTF-8 character that would not fit, and the rest of an over-long line is
// skipped. Nothing beyond a budget of about maxLines × maxLineBytes is read, so the time and memory it
// takes are bounded whatever the device gives. Line breaks (LF or CR LF) are not kept; a last line
// without a break counts, an empty device has no line.
QByteArrayList ReadBoundedLines(QIODevice& device, int maxLines, int maxLineBytes);
