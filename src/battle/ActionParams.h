#pragma once

#include <memory>
#include <vector>

namespace Kestrune {

class BattleAbility;
class IBattleCombatant;
class IBattleTeam;

// One chosen action of a battle: who acts, on whom, with what, and how hard. It owns its ability
// instance; the ability refers back to it without owning it.
class ActionParams {
public:
    IBattleCombatant* caster = nullptr;
    std::vector<IBattleCombatant*> targets;
    IBattleTeam* team = nullptr;  // the caster's side
    std::shared_ptr<BattleAbility> ability;
    float DamageModifier = 1;
    int Damage = 0;
    bool canPlayQTEs = true;
    bool canAnimateBattleCamera = true;
    bool isPlayerAction = false;
};

}  // namespace Kestrune
