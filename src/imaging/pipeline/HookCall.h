#pragma once
#include <utility>

// Calls a window hook when one is set; tests and batch work leave them empty.
template <typename F, typename... A>
void CallHook(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
}
