#include "platform/Desktop.h"

#include <QFontDatabase>

namespace {

// No desktop: what a headless run gets.
class QuietDesktop : public DesktopServices {
public:
    MsgResult ShowMessage(const MessageRequest& r) override { return Desktop::ClosedAnswer(r.buttons); }
    DialogAnswer AskDialog(const DialogRequest&) override { return {}; }
    std::optional<QString> AskText(const TextRequest&) override { return std::nullopt; }
    QImage ClipboardImage() override { return clipboard_; }
    void SetClipboardImage(const QImage& image) override { clipboard_ = image; }
    void ClearClipboard() override { clipboard_ = QImage(); }
    bool OpenUrl(const QUrl&) override { return false; }
    bool StartTool(const QString&, const QStringList&) override { return false; }
    // Fonts are the rendering's own, desktop or not.
    QStringList FontFamilies() override { return QFontDatabase::families(); }
    QStringList AddFontFile(const QString& path) override {
        const int id = QFontDatabase::addApplicationFont(path);
        return id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    }
    QSize ScreenSize() override { return {1024, 768}; }
    QImage GrabScreen(const QRect&) override { return {}; }

private:
    QImage clipboard_;
};

DesktopServices* g_installed = nullptr;

}  // namespace

namespace Desktop {

DesktopServices& Current() {
    static QuietDesktop quiet;
    return g_installed ? *g_installed : quiet;
}

void Install(DesktopServices* services) { g_installed = services; }

MsgResult ClosedAnswer(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OK: return MsgResult::OK;
        case MsgButtons::AbortRetryIgnore: return MsgResult::Ignore;
        case MsgButtons::YesNo: return MsgResult::No;
        case MsgButtons::OKCancel:
        case MsgButtons::YesNoCancel:
        case MsgButtons::RetryCancel: return MsgResult::Cancel;
    }
    return MsgResult::Cancel;
}

}  // namespace Desktop
