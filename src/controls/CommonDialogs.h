#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Desktop.h"
#include "platform/OleColor.h"

class QWidget;

// The common file and colour dialogs with their settings kept as properties: set the
// properties, call a Show method, and on true read the results. Results change only on true.
class CommonDialogs {
public:
    // Explorer style, path must exist, read-only box hidden: what every caller passes.
    static constexpr int32_t StandardFileFlags = 526340;
    static constexpr int32_t OFN_OVERWRITEPROMPT = 0x2;
    static constexpr int32_t OFN_FILEMUSTEXIST = 0x1000;

    QWidget* hwnd = nullptr;
    int32_t Instance = 0;
    // The whole 256-character buffer as the dialog filled it: the path, a NUL, the rest of
    // the buffer. FilePath() gives the text before the first NUL.
    QString filename;
    QString FileTitle;
    QString InitDir;
    QString DialogTitle;
    int32_t Flags = 0;
    OleColor Color = 0;

    // "desc|pattern|desc|pattern" is stored with every "|" a NUL and one NUL appended.
    void setFilter(const QString& text);
    QString Filter() const { return filter_; }
    // Kept as a number, read and written as text.
    void setFilterIndex(const QString& text);
    QString FilterIndex() const { return QString::number(filterIndex_); }

    bool ShowOpen();
    bool ShowSave();
    // Starts from black every time; custom colours are not remembered.
    bool ShowColor();
    // Shows nothing.
    bool ShowFind() { return false; }

    QString FilePath() const { return filename.section(QChar(0), 0, 0); }
    // The (description, patterns) pairs of the stored filter.
    std::vector<std::pair<QString, QString>> FilterPairs() const;

private:
    bool ShowFile(DialogRequest::Kind kind, int filterIndex);
    QString filter_;
    int32_t filterIndex_ = 0;
};
