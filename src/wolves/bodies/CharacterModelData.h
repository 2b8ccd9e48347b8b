#pragma once

#include <map>

#include "abilities/LevelUpReward.h"
#include "abilities/Personality.h"
#include "wolves/bodies/BodyPartMaterialDictionary.h"
#include "wolves/roster/WolfPrefab.h"

namespace Kestrune {

class CharacterEntity;
struct WolfModelData;

// What one body shows: its template, the parts switched on with their materials, its personality.
class CharacterModelData {
public:
    // With the wolf's level and personality.
    CharacterModelData(const WolfModelData& model, const std::map<int, LevelUpReward>& rewards,
                       const CharacterEntity& wolf);
    // Cub template below level 6, else the kind's adult one; body and eyes, then every part the
    // cosmetic rewards up to `level` gave, in level order.
    CharacterModelData(const WolfModelData& model, const std::map<int, LevelUpReward>& rewards, int level,
                       Kestrune::Personality personality);

    void SetPersonality(Kestrune::Personality value) { personality = value; }
    bool hasWings() const { return bodyParts.Contains(BodyPartNames::Wings); }

    WolfPrefab wolfPrefab = WolfPrefab::WolfCub;
    BodyPartMaterialDictionary bodyParts;
    Kestrune::Personality personality = Kestrune::Personality::Alpha;
    // What it was built from, for the front end.
    int charID = 0;
    int level = 1;
};

}  // namespace Kestrune
