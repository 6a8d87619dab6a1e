#include "VectorState.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace {

// Built for AVX on its own, so that it is only ever reached on a processor that has it.
__attribute__((target("avx"))) void ZeroUpper() { _mm256_zeroupper(); }

bool HasAvx() {
    static const bool avx = (__builtin_cpu_init(), __builtin_cpu_supports("avx"));
    return avx;
}

}  // namespace

void VectorState::ClearUpper() {
    if (HasAvx()) ZeroUpper();
}
#else
void VectorState::ClearUpper() {}
#endif
