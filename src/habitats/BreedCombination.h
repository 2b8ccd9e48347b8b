#pragma once

#include <optional>
#include <vector>

#include "habitats/BreedPair.h"

namespace Kestrune {

// One row of the breeding table: the parents and the child kinds they give (breeding uses the first).
class BreedCombination {
public:
    static constexpr const char* NO_CHILDREN_MESSAGE = "Children must have at least one value";

    // None, with the log line NO_CHILDREN_MESSAGE, for an empty list of children.
    static std::optional<BreedCombination> Make(BreedPair parents, std::vector<int> children);

    const BreedPair& Parents() const { return parents_; }
    const std::vector<int>& Children() const { return children_; }

private:
    BreedCombination(BreedPair parents, std::vector<int> children)
        : parents_(parents), children_(std::move(children)) {}

    BreedPair parents_;
    std::vector<int> children_;
};

}  // namespace Kestrune
