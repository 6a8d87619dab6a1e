#pragma once
#include <QString>
#include <vector>

// The Chinese–English table of job titles, searched by pinyin initials.
class JobTitles {
public:
    struct Entry {
        QString Chinese;
        QString English;
        QString Initials;  // of the Chinese title, lower case
    };

    // The most lines read, and the most bytes kept of a line.
    static constexpr int MaxLines = 20000;
    static constexpr int MaxLineBytes = 1024;

    // Reads the table: one title a line, Chinese and English apart by a tab; "#" starts a
    // comment line. False when the file cannot be read.
    bool Load(const QString& path);
    const std::vector<Entry>& Entries() const { return entries_; }

    // The entries for a search text: titles whose initials begin with it first, then those
    // whose initials, Chinese or English title contain it; everything for an empty text.
    std::vector<const Entry*> Search(const QString& text) const;

    // The table shipped in the program folder.
    static QString DefaultPath();

private:
    std::vector<Entry> entries_;
};
