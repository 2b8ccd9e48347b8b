#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "abilities/Abilities.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Kestrune {

class ActionParams;
class BattleArenaResource;
class BattleEntityController;

// The opponent's choice for a member whose turn has come: the claw attack on one coin side, else an
// even draw among its other learned abilities; the most wounded of its own side for a heal or shield,
// a random member of the other side otherwise; a damage factor drawn from [0.1, 1] in place of a
// quick-time score. Prepared actions wait while `PauseAction` holds.
class BattleAI : public engine::Component {
public:
    static constexpr float AI_ACTION_DELAY = 2;
    static constexpr float MIN_DAMAGE_MODIFIER = 0.1f;

    std::function<void(std::shared_ptr<ActionParams>)> ActionParamsPrepared;
    bool PauseAction = false;

    void Initialize(BattleArenaResource& arena);
    // Chooses the combatant's action and hands it over once no pause holds it back.
    void PrepareAbilityAttackParams(BattleEntityController& combatant);
    // The choice alone, by the opponent's rules, acting for the combatant's own side against the other;
    // none while the other side is empty. The action carries the opponent's flags (no quick-time events,
    // no camera, not a player action).
    std::shared_ptr<ActionParams> ChooseAction(BattleEntityController& combatant) const;
    // The learned abilities (level above 0) of its set, in set order, the claw first.
    static std::vector<Abilities> GetAvailableAbilities(const BattleEntityController& combatant);

private:
    engine::Routine DelayActionUntilUnpaused(std::shared_ptr<ActionParams> action,
                                             engine::Ref<BattleEntityController> caster);

    BattleArenaResource* arena_ = nullptr;
};

}  // namespace Kestrune
