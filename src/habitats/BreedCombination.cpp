/*
 * Builds a breeding table row only if it has a child, so Children().front() is valid on every row
 * made.
 */
#include "habitats/BreedCombination.h"

#include "engine/Log.h"

namespace Kestrune {

std::optional<BreedCombination> BreedCombination::Make(BreedPair parents, std::vector<int> children) {
    if (children.empty()) {
        engine::Log::Error(std::string("BreedCombination: ") + NO_CHILDREN_MESSAGE);
        return std::nullopt;
    }
    return BreedCombination(parents, std::move(children));
}

}  // namespace Kestrune
