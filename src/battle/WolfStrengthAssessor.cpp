/*
 * Scores wolves by a weighted sum of their attributes and sorts them by it, logging each name with
 * its score.
 */
#include "battle/WolfStrengthAssessor.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {

// Attack 10, Health 20 and Speed 5 give 24 + 40 + 5 = 69.
float WolfStrengthAssessor::AssessStrength(const CharacterEntity& wolf) {
    const Attributes& a = wolf.Attributes();
    return 2.4f * static_cast<float>(a.Attack) + 2.0f * static_cast<float>(a.Health) +
           static_cast<float>(a.Speed);
}

std::vector<std::shared_ptr<CharacterEntity>> WolfStrengthAssessor::SortWolvesFromWeakestToStrongest(
    const std::vector<std::shared_ptr<CharacterEntity>>& wolves) {
    // Each wolf is scored once, before the sort. Null entries are left out, so the result can be
    // shorter than the input.
    std::vector<std::pair<float, std::shared_ptr<CharacterEntity>>> scored;
    for (const auto& wolf : wolves)
        if (wolf) scored.emplace_back(AssessStrength(*wolf), wolf);
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string line = "Sorted wolves by strength is:\n";
    std::vector<std::shared_ptr<CharacterEntity>> sorted;
    for (auto& [strength, wolf] : scored) {
        std::ostringstream number;
        number << strength;
        line += wolf->name() + ": " + number.str() + "\n";
        // The pointer is moved out only after the log line has read the name through it.
        sorted.push_back(std::move(wolf));
    }
    engine::Log::Info(line);
    return sorted;
}

}  // namespace Kestrune
