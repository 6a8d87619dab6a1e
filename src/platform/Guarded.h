#pragma once
#include <QtGlobal>
#include <exception>

// One statement of a command or one step of start-up that may fail: a failing one is skipped
// and the program goes on with the next, but what failed is logged. False when it failed.
template <typename F>
bool Guarded(const char* what, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        qWarning("%s failed: %s", what, e.what());
    } catch (...) {
        qWarning("%s failed", what);
    }
    return false;
}
