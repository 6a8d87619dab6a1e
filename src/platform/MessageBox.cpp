#include "platform/MessageBox.h"

#include "platform/Desktop.h"

namespace {
MessageBoxHandler g_handler;
QWidget* g_parent = nullptr;
}  // namespace

MsgResult MessageBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    MessageRequest r{text, buttons, icon, title};
    r.owner = g_parent;
    if (g_handler) return g_handler(r);
    return Desktop::Current().ShowMessage(r);
}

void SetMessageBoxHandler(MessageBoxHandler handler) { g_handler = std::move(handler); }

void SetMessageBoxParent(QWidget* parent) { g_parent = parent; }
