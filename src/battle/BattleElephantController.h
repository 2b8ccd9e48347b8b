#pragma once

#include "battle/BattleEntityController.h"

namespace Kestrune {

// A combatant that acts where it stands: the ability runs at once and the action ends
// ACTION_END_DELAY after it landed.
class BattleElephantController : public BattleEntityController {
protected:
    void PrepareAction(const std::shared_ptr<ActionParams>& action) override;
    void PerformAbility() override;
    void EndAction() override;
};

}  // namespace Kestrune
