#pragma once
#include <QString>
#include <functional>

class QWidget;

// The program's message boxes: Chinese buttons, the program's own titles and texts.
// Every question goes through MessageBox so tests can script the answers.
enum class MsgButtons { OK = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class MsgIcon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class MsgResult { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageRequest {
    QString text;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    QString title;
    QWidget* owner = nullptr;  // centred over it; the active window when null
};

using MessageBoxHandler = std::function<MsgResult(const MessageRequest&)>;

MsgResult MessageBox(const QString& text, MsgButtons buttons = MsgButtons::OK, MsgIcon icon = MsgIcon::None,
                     const QString& title = QString());
// Replaces the real dialog (tests); an empty handler restores it.
void SetMessageBoxHandler(MessageBoxHandler handler);
// The window message boxes are centred over; the active window when unset.
void SetMessageBoxParent(QWidget* parent);
