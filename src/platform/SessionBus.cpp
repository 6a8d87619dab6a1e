#include "platform/SessionBus.h"

#include <QDBusConnection>
#include <QThread>
#include <thread>

namespace SessionBus {

namespace {
std::thread& Connecting() {
    static std::thread t;
    return t;
}
}  // namespace

void StartConnecting() {
    if (Connecting().joinable()) return;
    // Qt takes the first thread that asks for its thread data as the main thread: this one,
    // not the connecting one.
    QThread::currentThread();
    Connecting() = std::thread([] { QDBusConnection::sessionBus(); });
}

void WaitUntilConnected() {
    if (Connecting().joinable()) Connecting().join();
}

}  // namespace SessionBus
