#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>

namespace {
MessageBoxHandler g_handler;
QPointer<QWidget> g_parent;

MsgResult ShowReal(const MessageRequest& r) {
    QWidget* parent = g_parent ? g_parent.data() : QApplication::activeWindow();
    QMessageBox box(parent);
    box.setWindowTitle(r.title.isEmpty() ? QStringLiteral("Vexmora") : r.title);
    box.setTextFormat(Qt::PlainText);  // texts may carry names from files and servers: never markup
    // a line may end in CR LF or in LF CR; either pair is one line break on the screen
    box.setText(QString(r.text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1String("\n\r"), QLatin1String("\n")));
    switch (r.icon) {
        case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
        case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MsgIcon::None: break;
    }
    struct Choice { const char* caption; QMessageBox::ButtonRole role; MsgResult result; };
    std::vector<Choice> choices;
    switch (r.buttons) {
        case MsgButtons::OK: choices = {{"确定", QMessageBox::AcceptRole, MsgResult::OK}}; break;
        case MsgButtons::OKCancel:
            choices = {{"确定", QMessageBox::AcceptRole, MsgResult::OK}, {"取消", QMessageBox::RejectRole, MsgResult::Cancel}};
            break;
        case MsgButtons::AbortRetryIgnore:
            choices = {{"终止(&A)", QMessageBox::RejectRole, MsgResult::Abort},
                       {"重试(&R)", QMessageBox::AcceptRole, MsgResult::Retry},
                       {"忽略(&I)", QMessageBox::ActionRole, MsgResult::Ignore}};
            break;
        case MsgButtons::YesNoCancel:
            choices = {{"是(&Y)", QMessageBox::YesRole, MsgResult::Yes},
                       {"否(&N)", QMessageBox::NoRole, MsgResult::No},
                       {"取消", QMessageBox::RejectRole, MsgResult::Cancel}};
            break;
        case MsgButtons::YesNo:
            choices = {{"是(&Y)", QMessageBox::YesRole, MsgResult::Yes}, {"否(&N)", QMessageBox::NoRole, MsgResult::No}};
            break;
        case MsgButtons::RetryCancel:
            choices = {{"重试(&R)", QMessageBox::AcceptRole, MsgResult::Retry},
                       {"取消", QMessageBox::RejectRole, MsgResult::Cancel}};
            break;
    }
    std::vector<std::pair<QAbstractButton*, MsgResult>> made;
    for (const Choice& c : choices) made.emplace_back(box.addButton(QString::fromUtf8(c.caption), c.role), c.result);
    box.setDefaultButton(static_cast<QPushButton*>(made.front().first));
    box.exec();
    for (const auto& [button, result] : made)
        if (box.clickedButton() == button) return result;
    // Closed by the window's close box: the answer a Cancel or the only button gives.
    for (const auto& [button, result] : made)
        if (result == MsgResult::Cancel || result == MsgResult::No) return result;
    return made.back().second;
}
}  // namespace

MsgResult MessageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    const MessageRequest r{text, buttons, icon, title};
    if (g_handler) return g_handler(r);
    return ShowReal(r);
}

void SetMessageBoxHandler(MessageBoxHandler handler) { g_handler = std::move(handler); }

void SetMessageBoxParent(QWidget* parent) { g_parent = parent; }
