#pragma once

#include "abilities/LevelUpRewardsGenerator.h"
#include "wolves/WolfModelDataLibrary.h"

namespace test {

// The body parts the shipped wolf data gives each kind, installed as the game installs them at start
// (so reward lists hold the cosmetic rewards a player meets) and taken away when the scope ends.
class RealRewardsSource {
public:
    RealRewardsSource() { Kestrune::WolfModelDataLibrary::InstallRewardsSource(); }
    ~RealRewardsSource() { Kestrune::LevelUpRewardsGenerator::SetBodyPartsSource(nullptr); }
    RealRewardsSource(const RealRewardsSource&) = delete;
    RealRewardsSource& operator=(const RealRewardsSource&) = delete;
};

}  // namespace test
