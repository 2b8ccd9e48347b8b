#pragma once

namespace Kestrune {

class MathUtility {
public:
    MathUtility() = delete;

    // (integer - 1) / divideBy + 1, truncating toward zero: 121/120 is 2, (0, 120) is 1, (0, 1) is 0,
    // (-4, 2) is -1. Prices and level ceilings rely on exactly this. A divideBy of 0 gives 1.
    static int IntDivisionRoundUp(int integer, int divideBy);
};

}  // namespace Kestrune
