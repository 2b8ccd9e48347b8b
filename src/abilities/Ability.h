#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "abilities/Abilities.h"
#include "core/effects/ParticleEffects.h"

namespace Kestrune {

namespace QTE {
class AbilityList;
}

// The behaviour class an ability belongs to; the battle code acts on it.
enum class AbilityClass {
    Melee = 0,
    Breath = 1,
    Ray = 2,
    Ranged = 3,
    Leader = 4,
    Heal = 5,
    Shield = 6,
    Poison = 7
};

// The data of one ability: a prototype of the catalogue or a copy made for one action.
class Ability {
public:
    Ability(AbilityClass abilityClass, std::string_view name, std::pair<float, float> baseDamageRange,
            bool isRanged, std::string_view attackTrigger, bool hasQTE, Abilities key,
            ParticleEffects effectType, std::optional<std::vector<int>> numOfTargets = std::nullopt);
    // A copy for one action: shares the prototype's quick-time list and starts at level 0.
    Ability(const Ability& prototype);
    Ability& operator=(const Ability&) = delete;

    AbilityClass Class() const { return class_; }
    const std::string& Name() const { return name_; }
    std::pair<float, float> BaseDamageRange() const { return baseDamageRange_; }
    bool IsRanged() const { return isRanged_; }
    bool HasQTE() const { return hasQTE_; }
    const std::string& SpriteName() const { return spriteName_; }
    const std::string& AttackTrigger() const { return attackTrigger_; }
    Abilities AbilityKey() const { return abilityKey_; }
    // The visual effect the ability spawns.
    ParticleEffects EffectType() const { return effectType_; }
    const std::optional<std::vector<int>>& NumOfTargets() const { return numOfTargets_; }
    // The list this ability's quick-time event is drawn from; null without one. A prototype made before
    // the quick-time assets were read finds its list at the first use after they are.
    const std::shared_ptr<const QTE::AbilityList>& AbilityQTEs() const;
    int Level() const { return level_; }
    void SetLevel(int level) { level_ = level; }

    // Allies a Heal or Shield of that level serves.
    int GetNumOfTargets(int level) const;

private:
    AbilityClass class_;
    std::string name_;
    std::pair<float, float> baseDamageRange_;
    bool isRanged_;
    bool hasQTE_;
    std::string spriteName_;
    std::string attackTrigger_;
    Abilities abilityKey_;
    ParticleEffects effectType_;
    std::optional<std::vector<int>> numOfTargets_;
    mutable std::shared_ptr<const QTE::AbilityList> abilityQTEs_;
    int level_ = 0;
};

}  // namespace Kestrune
