#include "styling/ColorTypes.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"

void SplitIntoBytes(int32_t lNumber, uint8_t bSize, std::vector<uint8_t>& bBytes, bool bRedim) {
    if (bRedim) bBytes.assign(size_t(bSize) + 1, 0);
    int64_t n = lNumber;
    for (int i = bSize; i >= 1; --i) {
        const double power = std::pow(256.0, i - 1);
        if (power > 2147483647.0) continue;  // 256^(i-1) does not fit a Long: the step fails
        const int64_t d = int64_t(power);
        const int64_t q = n / d;  // integer division truncates
        if (q < 0 || q > 255 || size_t(i) >= bBytes.size()) continue;
        bBytes[size_t(i)] = uint8_t(q);
        n -= q * d;
    }
}

OleColor ysqf(int32_t iCol) {
    std::vector<uint8_t> b;
    SplitIntoBytes(iCol, 3, b, true);
    return Ole::RGB(255 - b[1], 255 - b[2], 255 - b[3]);
}

OleColor PickedColorFromPixel(int32_t c) {
    const int64_t r = c % 256;  // keeps the sign of c
    const int64_t b = int64_t(std::floor(double(c) / 65536.0));
    const int64_t g = int64_t(Runtime::RoundHalfEven(double(int64_t(c) - b * 65536 - r) / 256.0));
    auto channel = [](int64_t v) { return int(std::clamp<int64_t>(v, 0, 255)); };
    return Ole::RGB(channel(r), channel(g), channel(b));
}
