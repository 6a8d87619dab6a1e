#pragma once
#include <utility>

#include "imaging/pipeline/VectorState.h"

// Calls a window hook when one is set; tests and batch work leave them empty. The window's code
// may leave the vector state that slows the effects, so it is cleared on the way back.
template <typename F, typename... A>
void CallHook(const F& f, A&&... args) {
    if (!f) return;
    f(std::forward<A>(args)...);
    VectorState::ClearUpper();
}
