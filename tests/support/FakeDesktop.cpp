#include "support/FakeDesktop.h"

#include <QFontDatabase>
#include <QPainter>

namespace {
DesktopServices* g_current = nullptr;  // the fake in force, so nested fakes restore in order
}

FakeDesktop::FakeDesktop() : before_(g_current) {
    g_current = this;
    Desktop::Install(this);
}

FakeDesktop::~FakeDesktop() {
    g_current = before_;
    Desktop::Install(before_);
}

DialogAnswer FakeDesktop::AskDialog(const DialogRequest& request) {
    dialogs.push_back(request);
    if (dialogAnswers.empty()) return {};
    const DialogAnswer a = dialogAnswers.front();
    dialogAnswers.pop_front();
    return a;
}

std::optional<QString> FakeDesktop::AskText(const TextRequest& request) {
    texts.push_back(request);
    if (textAnswers.empty()) return std::nullopt;
    const std::optional<QString> a = textAnswers.front();
    textAnswers.pop_front();
    return a;
}

bool FakeDesktop::StartTool(const QString& program, const QStringList& arguments) {
    if (!installedTools.contains(program)) return false;
    started.emplace_back(program, arguments);
    return true;
}

QStringList FakeDesktop::FontFamilies() { return fontFamilies ? *fontFamilies : QFontDatabase::families(); }

QStringList FakeDesktop::AddFontFile(const QString& path) {
    fontFilesAdded << path;
    const int id = QFontDatabase::addApplicationFont(path);
    return id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
}

QImage FakeDesktop::GrabScreen(const QRect& area) {
    if (!screenReadable) return {};
    QImage out(area.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(QPoint(0, 0), screen, area);
    return out;
}
