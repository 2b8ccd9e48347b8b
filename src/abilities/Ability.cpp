/*
 * Holds the data of an ability and ties it to its quick-time list by name. The list is looked up
 * at construction and, while none is found, again on each call to AbilityQTEs; copies take over
 * whatever the prototype has found so far.
 */
#include "abilities/Ability.h"

#include "engine/Log.h"
#include "qte/AbilityList.h"
#include "qte/QTEAssetLibrary.h"

namespace Kestrune {

Ability::Ability(AbilityClass abilityClass, std::string_view name, std::pair<float, float> baseDamageRange,
                 bool isRanged, std::string_view attackTrigger, bool hasQTE, Abilities key,
                 ParticleEffects effectType, std::optional<std::vector<int>> numOfTargets)
    : class_(abilityClass),
      name_(name),
      baseDamageRange_(baseDamageRange),
      isRanged_(isRanged),
      hasQTE_(hasQTE),
      spriteName_(AbilityName(key)),
      attackTrigger_(attackTrigger),
      abilityKey_(key),
      effectType_(effectType),
      numOfTargets_(std::move(numOfTargets)) {
    // Called for its side effect of filling abilityQTEs_. A miss here is harmless, as the getter
    // retries.
    AbilityQTEs();
}

const std::shared_ptr<const QTE::AbilityList>& Ability::AbilityQTEs() const {
    if (!hasQTE_ || abilityQTEs_) return abilityQTEs_;
    for (const auto& list : QTE::QTEAssetLibrary::AbilityLists()) {
        if (!list) {
            engine::Log::Warning("Well, not sure how I got here");
            continue;
        }
        // The first list with a matching name wins and is kept, so later calls skip the search.
        if (list->abilityToUseOn == spriteName_) {
            abilityQTEs_ = list;
            break;
        }
    }
    return abilityQTEs_;
}

Ability::Ability(const Ability& prototype)
    : class_(prototype.class_),
      name_(prototype.name_),
      baseDamageRange_(prototype.baseDamageRange_),
      isRanged_(prototype.isRanged_),
      hasQTE_(prototype.hasQTE_),
      spriteName_(AbilityName(prototype.abilityKey_)),
      attackTrigger_(prototype.attackTrigger_),
      abilityKey_(prototype.abilityKey_),
      effectType_(prototype.effectType_),
      numOfTargets_(prototype.numOfTargets_),
      abilityQTEs_(prototype.abilityQTEs_) {}

int Ability::GetNumOfTargets(int level) const {
    if (!numOfTargets_) {
        engine::Log::Error("NUM OF TARGETS IS NULL");
        return 1;
    }
    const auto& targets = *numOfTargets_;
    // Levels count from 1. With targets {1, 2, 4}, level 2 gives 2, while level 5, and also level
    // 0, gives the last entry, 4.
    if (level >= 1 && static_cast<std::size_t>(level) <= targets.size()) {
        return targets[static_cast<std::size_t>(level - 1)];
    }
    if (!targets.empty()) return targets.back();
    return 1;
}

}  // namespace Kestrune
