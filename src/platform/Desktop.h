#pragma once
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/MessageBox.h"
#include "platform/OleColor.h"

class QWidget;

// What a file or colour dialog is asked to show.
struct DialogRequest {
    enum class Kind { Open, Save, Color };
    Kind kind = Kind::Open;
    QWidget* owner = nullptr;
    QString title;
    QString initDir;
    // (description, patterns) pairs; patterns as the filter wrote them, e.g. "*.bmp;*.jpg"
    std::vector<std::pair<QString, QString>> filters;
    int filterIndex = 1;  // 1-based filter preselected
    int32_t flags = 0;
    bool confirmOverwrite = false;  // a save dialog asks before an existing file is chosen
    OleColor startColor = 0;
};

struct DialogAnswer {
    bool accepted = false;
    QString path;        // file dialogs: the chosen file
    OleColor color = 0;  // colour dialog: the chosen colour
};

// A line of text asked for in a small dialog.
struct TextRequest {
    QWidget* owner = nullptr;
    QString title;
    QString label;
    QString text;  // what the box starts with
};

// The desktop's services, in one place: message boxes, the file, colour and text dialogs,
// the clipboard, opening addresses and files, starting the system's tools, fonts and reading
// the screen. The program installs the real desktop (platform/desktop) at start; tests install
// a scripted one (tests/support/FakeDesktop). With none installed every dialog is cancelled,
// the clipboard lives in memory and nothing is opened or started.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    virtual MsgResult ShowMessage(const MessageRequest& request) = 0;

    virtual DialogAnswer AskDialog(const DialogRequest& request) = 0;
    // The typed text, or nullopt when the dialog was cancelled.
    virtual std::optional<QString> AskText(const TextRequest& request) = 0;

    virtual QImage ClipboardImage() = 0;
    virtual void SetClipboardImage(const QImage& image) = 0;
    virtual void ClearClipboard() = 0;

    // An address or a local file in the program the desktop opens it with.
    virtual bool OpenUrl(const QUrl& url) = 0;
    // A tool of the system by its program name, with an argument list (never a shell line);
    // false when it is not installed or does not start.
    virtual bool StartTool(const QString& program, const QStringList& arguments) = 0;

    // The installed font families; a font file put at the program's disposal (its families,
    // empty when it holds no font).
    virtual QStringList FontFamilies() = 0;
    virtual QStringList AddFontFile(const QString& path) = 0;

    // The screen's size in pixels, and the pixels of a part of it.
    virtual QSize ScreenSize() = 0;
    virtual QImage GrabScreen(const QRect& area) = 0;
};

namespace Desktop {

// The services in use.
DesktopServices& Current();
// Installs the services to use; null goes back to none.
void Install(DesktopServices* services);
// The answer a message box no one can see gives: Cancel where it has one, else No, else its
// last button.
MsgResult ClosedAnswer(MsgButtons buttons);

}  // namespace Desktop
