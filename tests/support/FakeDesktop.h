#pragma once
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Desktop.h"

// A scripted desktop: installed while it lives. Dialogs are answered from the scripts (a
// dialog with no answer left is cancelled), every request is kept, the clipboard lives in
// memory, addresses and tools are recorded instead of opened, the screen is a fixed picture.
class FakeDesktop : public DesktopServices {
public:
    FakeDesktop();
    ~FakeDesktop() override;
    FakeDesktop(const FakeDesktop&) = delete;
    FakeDesktop& operator=(const FakeDesktop&) = delete;

    // Scripts.
    void answerFile(const QString& path) { dialogAnswers.push_back({true, path, 0}); }
    void answerColor(OleColor c) { dialogAnswers.push_back({true, {}, c}); }
    void cancelDialog() { dialogAnswers.push_back({}); }
    std::deque<DialogAnswer> dialogAnswers;
    std::deque<std::optional<QString>> textAnswers;
    QStringList installedTools;  // the tools StartTool finds
    bool openSucceeds = true;

    // What was asked and done.
    std::vector<DialogRequest> dialogs;
    std::vector<TextRequest> texts;
    QList<QUrl> opened;
    std::vector<std::pair<QString, QStringList>> started;

    // The clipboard and the screen.
    QImage clipboardImage;
    QString clipboardText;
    QSize screenSize{1920, 1080};
    QImage screen;  // what GrabScreen reads from; white where it holds nothing
    bool screenReadable = true;  // false: a desktop that gives no screen pictures (GrabScreen is null)

    // Message boxes not scripted elsewhere (TestEnv scripts its own) are closed unanswered.
    MsgResult ShowMessage(const MessageRequest& request) override {
        messages.push_back(request);
        return Desktop::ClosedAnswer(request.buttons);
    }
    std::vector<MessageRequest> messages;
    DialogAnswer AskDialog(const DialogRequest& request) override;
    std::optional<QString> AskText(const TextRequest& request) override;
    QImage ClipboardImage() override { return clipboardImage; }
    void SetClipboardImage(const QImage& image) override {
        clipboardImage = image;
        clipboardText.clear();
    }
    void ClearClipboard() override {
        clipboardImage = QImage();
        clipboardText.clear();
    }
    bool OpenUrl(const QUrl& url) override {
        opened << url;
        return openSucceeds;
    }
    bool StartTool(const QString& program, const QStringList& arguments) override;
    // The families the rendering has unless a case sets its own; font files are loaded for real.
    std::optional<QStringList> fontFamilies;
    QStringList fontFilesAdded;
    QStringList FontFamilies() override;
    QStringList AddFontFile(const QString& path) override;
    QSize ScreenSize() override { return screenSize; }
    QImage GrabScreen(const QRect& area) override;

private:
    DesktopServices* before_;
};

// A fake desktop whose dialogs a function answers, installed over the one in force.
struct DialogScript : FakeDesktop {
    std::function<DialogAnswer(const DialogRequest&)> answer;
    DialogAnswer AskDialog(const DialogRequest& request) override {
        dialogs.push_back(request);
        return answer ? answer(request) : DialogAnswer{};
    }
};
