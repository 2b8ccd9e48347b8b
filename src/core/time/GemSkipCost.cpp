#include "core/time/GemSkipCost.h"

#include <cfloat>
#include <cmath>

namespace Kestrune {

int GemSkipCost::ForMinutes(float minutes) {
    // Single-precision square, double-precision logarithm rounded back to single precision: prices
    // already shown to players depend on exactly this rounding.
    float square = minutes * minutes;
    if (!(square > 0.0f)) return 1;  // zero, and a broken (NaN) duration, cost the least
    if (std::isinf(square)) square = FLT_MAX;
    const float logarithm = static_cast<float>(std::log(static_cast<double>(square)) / std::log(3.0));
    const float price = std::ceil(logarithm);
    if (price < 1.0f) return 1;
    return static_cast<int>(price);
}

}  // namespace Kestrune
