/*
 * Turns an ability key into a new battle ability by looking up the catalogue's prototype and
 * letting its class decide which C++ type is built. BattleAbility keeps its own copy of the
 * prototype's data, so instances do not share it.
 */
#include "battle/BattleAbilityResource.h"

#include "abilities/AbilityResource.h"
#include "battle/BreathAbility.h"
#include "battle/HealAbility.h"
#include "battle/LeaderAbility.h"
#include "battle/MeleeAttackAbility.h"
#include "battle/PoisonAbility.h"
#include "battle/RangedAttackAbility.h"
#include "battle/RayAbility.h"
#include "battle/ShieldAbility.h"
#include "engine/Log.h"

namespace Kestrune {

std::shared_ptr<BattleAbility> BattleAbilityResource::CreateAbilityInstance(Abilities key) {
    const Ability* prototype = AbilityResource::GetAbility(key);
    if (!prototype) return nullptr;
    switch (prototype->Class()) {
        case AbilityClass::Melee:
            return std::make_shared<MeleeAttackAbility>(*prototype);
        case AbilityClass::Ranged:
            return std::make_shared<RangedAttackAbility>(*prototype);
        case AbilityClass::Ray:
            return std::make_shared<RayAbility>(*prototype);
        case AbilityClass::Leader:
            return std::make_shared<LeaderAbility>(*prototype);
        case AbilityClass::Heal:
            return std::make_shared<HealAbility>(*prototype);
        case AbilityClass::Shield:
            return std::make_shared<ShieldAbility>(*prototype);
        case AbilityClass::Poison:
            return std::make_shared<PoisonAbility>(*prototype);
        case AbilityClass::Breath:
            return std::make_shared<BreathAbility>(*prototype);
    }
    // Reached only by a class value without a case above. A new AbilityClass needs its case here,
    // or its abilities come back null and BattleAI::ChooseAction replaces them with the claw
    // attack.
    engine::Log::Error("Missing the ability type in CreateAbilityInstance()!");
    return nullptr;
}

}  // namespace Kestrune
