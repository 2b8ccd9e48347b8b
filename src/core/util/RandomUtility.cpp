/*
 * Picks an index by weight from one shared random draw.
 */
#include "core/util/RandomUtility.h"

namespace Kestrune {

int RandomUtility::GetRandomChoiceIndex(std::span<const float> choiceOdds) {
    if (choiceOdds.empty()) return -1;
    const float r = engine::Random::Shared().Value();
    float sum = 0;
    for (std::size_t i = 0; i < choiceOdds.size(); ++i) {
        sum += choiceOdds[i];
        // Odds 0.2, 0.3, 0.5 with r = 0.4 give index 1.
        if (r <= sum) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Kestrune
