#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

// The font list fontlist.txt on the font host: UTF-8 lines "name|file", "#" starts a comment.
// The file is fetched from the font host's folder and installed under the same name, so an entry
// whose file name would lead outside the font folder is refused.
struct FontListEntry {
    QString Name;
    QString File;
};

struct FontList {
    std::vector<FontListEntry> Entries;
    int Refused = 0;  // entries left out for an unsafe or non-font file name

    static FontList Parse(const QByteArray& bytes);
};
