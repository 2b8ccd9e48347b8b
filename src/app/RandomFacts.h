#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace Kestrune {

// The fact terms the loading scene shows one of while the player waits.
class RandomFacts : public engine::Component {
public:
    static constexpr std::array<std::string_view, 5> FACT_TERMS = {
        "RandomFact_AlphaWolves",  "RandomFact_BetaWolves",        "RandomFact_OmegaWolves",
        "RandomFact_HunterWolves", "RandomFact_PersonalityChance",
    };

    void OnCreate() override { randomFacts.assign(FACT_TERMS.begin(), FACT_TERMS.end()); }

    std::vector<std::string> randomFacts;
};

}  // namespace Kestrune
