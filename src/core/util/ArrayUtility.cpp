/*
 * Counts the true entries of a vector of booleans.
 */
#include "core/util/ArrayUtility.h"

#include <algorithm>

namespace Kestrune {

int ArrayUtility::CountTruesInArray(const std::vector<bool>& array) {
    return static_cast<int>(std::count(array.begin(), array.end(), true));
}

}  // namespace Kestrune
