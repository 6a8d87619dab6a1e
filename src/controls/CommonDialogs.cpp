#include "controls/CommonDialogs.h"

#include <QFileInfo>

#include "platform/Runtime.h"

namespace {
constexpr int kBufferChars = 256;

// The form a 256-character buffer of blanks comes back in: the text, a NUL, the blanks that
// were not written over, and the buffer's closing NUL.
QString AsBuffer(const QString& text) {
    QString out = text + QChar(0);
    if (out.size() < kBufferChars) out += QString(kBufferChars - 1 - out.size(), QLatin1Char(' ')) + QChar(0);
    return out;
}

DialogAnswer Ask(const DialogRequest& r) { return Desktop::Current().AskDialog(r); }
}  // namespace

void CommonDialogs::setFilter(const QString& text) {
    filter_ = text;
    filter_.replace(QLatin1Char('|'), QChar(0));
    filter_ += QChar(0);
}

void CommonDialogs::setFilterIndex(const QString& text) {
    filterIndex_ = Runtime::CLng(Runtime::Val(text)).value_or(filterIndex_);
}

std::vector<std::pair<QString, QString>> CommonDialogs::FilterPairs() const {
    std::vector<std::pair<QString, QString>> pairs;
    const QStringList parts = filter_.split(QChar(0));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;  // the empty string that ends the list
        pairs.emplace_back(parts[i], parts[i + 1]);
    }
    return pairs;
}

bool CommonDialogs::ShowFile(DialogRequest::Kind kind, int filterIndex) {
    DialogRequest r;
    r.kind = kind;
    r.owner = hwnd;
    r.title = DialogTitle;
    r.initDir = InitDir;
    r.filters = FilterPairs();
    r.filterIndex = filterIndex;
    r.flags = Flags;
    r.confirmOverwrite = (Flags & OFN_OVERWRITEPROMPT) != 0;
    const DialogAnswer answer = Ask(r);
    if (!answer.accepted || answer.path.isEmpty()) return false;
    filename = AsBuffer(answer.path);
    FileTitle = AsBuffer(QFileInfo(answer.path).fileName());
    return true;
}

// the open dialog always starts at the first filter
bool CommonDialogs::ShowOpen() { return ShowFile(DialogRequest::Kind::Open, 1); }

bool CommonDialogs::ShowSave() { return ShowFile(DialogRequest::Kind::Save, filterIndex_ < 1 ? 1 : filterIndex_); }

bool CommonDialogs::ShowColor() {
    DialogRequest r;
    r.kind = DialogRequest::Kind::Color;
    r.owner = hwnd;
    r.startColor = 0;
    const DialogAnswer answer = Ask(r);
    if (!answer.accepted) return false;
    Color = answer.color;
    return true;
}
