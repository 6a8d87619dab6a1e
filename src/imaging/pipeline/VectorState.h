#pragma once

// The effects are built for the baseline processor. On processors with AVX, such code runs two
// to three times slower while the upper halves of the vector registers are left in use, as Qt's
// and the C library's AVX code may leave them when it returns. The pipeline clears that state
// where an effect begins and each time an effect comes back from the window's code.
namespace VectorState {

// vzeroupper where the processor has AVX; nothing elsewhere.
void ClearUpper();

}  // namespace VectorState
