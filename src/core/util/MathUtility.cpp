#include "core/util/MathUtility.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Kestrune {

int MathUtility::IntDivisionRoundUp(int integer, int divideBy) {
    if (divideBy == 0) return 1;
    // Wide, so the ends of the int range neither overflow nor wrap.
    const std::int64_t result = (static_cast<std::int64_t>(integer) - 1) / divideBy + 1;
    return static_cast<int>(
        std::clamp<std::int64_t>(result, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace Kestrune
