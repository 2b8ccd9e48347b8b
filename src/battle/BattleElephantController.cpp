/*
 * Runs the ability as soon as the action is prepared and lets its completion schedule the end.
 */
#include "battle/BattleElephantController.h"

#include "battle/ActionParams.h"

namespace Kestrune {

void BattleElephantController::PrepareAction(const std::shared_ptr<ActionParams>& action) {
    BattleEntityController::PrepareAction(action);
    PerformAbility();
}

void BattleElephantController::PerformAbility() {
    // Subscribed before executing, so an ability that completes inside Execute still ends the
    // action.
    if (actionParams_) SubscribeEndToAbility(actionParams_->ability);
    BattleEntityController::PerformAbility();
}

void BattleElephantController::EndAction() {
    UnsubscribeEndFromAbility();
    RaiseActionFinished();
}

}  // namespace Kestrune
