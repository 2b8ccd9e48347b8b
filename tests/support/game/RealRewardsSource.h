#pragma once

#include <vector>

#include "abilities/LevelUpRewardsGenerator.h"
#include "wolves/bodies/WolfModelData.h"
#include "wolves/bodies/WolfModelDataLibrary.h"

namespace test {

// The body parts the shipped wolf data gives each kind, as the main scene's looks holder gives them to
// the reward lists (so the lists hold the cosmetic rewards a player meets), taken away when the scope ends.
class RealRewardsSource {
public:
    RealRewardsSource() {
        Kestrune::LevelUpRewardsGenerator::SetBodyPartsSource([](int kindId) {
            std::vector<int> parts;
            if (const Kestrune::WolfModelData* data = Kestrune::WolfModelDataLibrary::Find(kindId))
                for (const auto& [part, material] : data->extraParts.Entries())
                    parts.push_back(static_cast<int>(part));
            return parts;
        });
    }
    ~RealRewardsSource() { Kestrune::LevelUpRewardsGenerator::SetBodyPartsSource(nullptr); }
    RealRewardsSource(const RealRewardsSource&) = delete;
    RealRewardsSource& operator=(const RealRewardsSource&) = delete;
};

}  // namespace test
