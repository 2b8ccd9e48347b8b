#pragma once

#include <vector>

namespace Kestrune {

class ArrayUtility {
public:
    ArrayUtility() = delete;

    // An absent array is an empty one here: 0.
    static int CountTruesInArray(const std::vector<bool>& array);
};

}  // namespace Kestrune
