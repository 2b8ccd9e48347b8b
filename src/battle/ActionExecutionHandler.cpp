/*
 * Runs queued battle actions one after another, from the moment an action is queued until its end
 * is announced. PlayActionSequence sets up the state, subscriptions and watchdog for one action,
 * then hands it to the caster. The caster's animation frames drive the camera and quick-time
 * steps, and its ActionFinished leads to EndActionSequence, which clears that setup and starts the
 * next entry. All steps share currentActiveAction_, activeCaster_ and four connection fields, so
 * one action must be fully cleared before another is set up. An action stays in pending_ while it
 * plays.
 */
#include "battle/ActionExecutionHandler.h"

#include <algorithm>
#include <string>

#include "abilities/AbilityCardBank.h"
#include "battle/ActionParams.h"
#include "battle/BattleAbility.h"
#include "battle/BattleArenaResource.h"
#include "battle/BattleCamera.h"
#include "battle/BattleData.h"
#include "battle/BattleEntityController.h"
#include "battle/IBattleQuickTime.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "qte/AbilityList.h"
#include "qte/QuickTimeArgument.h"

namespace Kestrune {

namespace {

IBattleCombatant* FirstTarget(const ActionParams& action) {
    return action.targets.empty() ? nullptr : action.targets.front();
}

// Whether the combatant is gone is asked first, so that health is not read from one that no longer
// exists.
bool HasNoHealth(const IBattleCombatant* combatant) {
    return IBattleCombatant::IsGone(combatant) || combatant->CurrentHealth() <= 0;
}

}  // namespace

void ActionExecutionHandler::Initialize(BattleArenaResource& arena) {
    arena_ = &arena;
}

void ActionExecutionHandler::OnDestroy() {
    DisconnectActionWiring();
    // The time scale is global. If this component is destroyed during a quick-time event, game
    // time would otherwise stay stopped.
    if (quickTimeRunning_) engine::Time::SetTimeScale(1);
}

// Goes through the entry's checked reference and not the raw caster pointer in the action, which
// would dangle once the body is destroyed.
bool ActionExecutionHandler::CasterGone(const Entry& entry) {
    const BattleEntityController* caster = entry.caster.Get();
    return !caster || caster->CurrentHealth() <= 0;
}

void ActionExecutionHandler::QueueActionSequence(std::shared_ptr<ActionParams> action) {
    if (!action || HasNoHealth(action->caster)) return;
    auto* caster = dynamic_cast<BattleEntityController*>(action->caster);
    if (!caster) {
        engine::Log::Error("A battle action came without a combatant to act");
        return;
    }
    pending_.push_back({action, caster});
    // Starts at once only when nothing is playing and this is the sole entry. Otherwise the action
    // waits until PlayNextOrIdle reaches it.
    if (!actionPending_ && pending_.size() == 1) PlayActionSequence(action);
}

void ActionExecutionHandler::AbortEntityAction(IBattleCombatant& combatant) {
    // Searched from the back, so the newest action of this caster goes first and its older ones
    // remain.
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it) {
        if (it->action->caster != &combatant) continue;
        // The playing action stays at the head until its caster reports its end.
        if (it->action == currentActiveAction_) return;
        // A reverse iterator's base lies one element further on, so stepping once before taking
        // the base gives the forward position of this same entry.
        pending_.erase(std::next(it).base());
        return;
    }
}

void ActionExecutionHandler::Cleanup() {
    // Disconnected first, so that a late report from the caster cannot end an action that has
    // already been dropped. ExecutionFinished is not raised for anything removed here.
    DisconnectActionWiring();
    if (quickTimeRunning_) {
        if (quickTimeManager) quickTimeManager->StopEventsImmediately();
        engine::Time::SetTimeScale(1);
        quickTimeRunning_ = false;
    }
    StopRoutine(watchdog_);
    actionPending_ = false;
    pending_.clear();
    currentActiveAction_.reset();
    currentActionParams_.reset();
    activeCaster_ = nullptr;
}

void ActionExecutionHandler::DropWaitingActions() {
    // When nothing is playing, the active action is null and the whole queue is emptied.
    std::erase_if(pending_, [this](const Entry& e) { return e.action != currentActiveAction_; });
}

void ActionExecutionHandler::PauseAllTiming(bool pause) {
    if (!arena_) return;
    arena_->Team(0).PauseAllEntityTiming(pause);
    arena_->Team(1).PauseAllEntityTiming(pause);
}

void ActionExecutionHandler::PlayActionSequence(const std::shared_ptr<ActionParams>& action) {
    currentActionParams_ = action;
    // The target may have died while the action waited, so it is checked when the turn comes and
    // not when the action is queued. The check comes before the pause, the wiring and the active
    // action are set, so a skipped action has none of these to undo.
    if (HasNoHealth(FirstTarget(*action))) {
        SkipAction(action);
        return;
    }
    auto* caster = dynamic_cast<BattleEntityController*>(action->caster);
    if (caster->IsPlayerTeam()) {
        if (BattleData::IsQuestBattle()) HideAutoWinButton.Raise();
        HideEscapeButton.Raise();
    }
    actionPending_ = true;
    PauseAllTiming(true);
    currentActiveAction_ = action;
    activeCaster_ = caster;
    caster->StopTurnCircle();
    // Cleared for each action; a leftover true would make ContinueActionFromQuicktime ignore this
    // action's result.
    quickTimeAnswered_ = false;

    const BattleAbility* ability = action->ability.get();
    // Without this subscription the damage factor is left as the action brought it.
    if (ability && ability->Data().HasQTE() && action->canPlayQTEs) {
        quickTimeFrame_ = caster->ReachedQuicktimeAnimationFrame.Subscribe([this] { StartQuickTimeEvent(); });
    }
    BattleCamera* camera = arena_ ? arena_->battleCamera.Get() : nullptr;
    if (action->canAnimateBattleCamera && camera && ability) {
        camera->SetLerpSpeed(CAMERA_ACTION_LERP_SPEED);
        const StationaryCamOffsets& offsets =
            caster->isCub ? stationaryCamCubDefaultOffsets : stationaryCamDefaultOffsets;
        const Abilities key = ability->Data().AbilityKey();
        // Healing and shielding hold the camera still and look at the caster; everything else
        // follows the caster. In each case the next cast frame moves the view on. The howl needs
        // two cast frames: the first switches to the group view, the second to the target.
        if (key == Abilities::Heal || key == Abilities::Shield) {
            camera->ToggleMovement(false);
            camera->ChangeLookAtTarget(&caster->Owner(), stationaryCamDefenseOffsets, false);
            castFrameCamera_ = caster->ReachedCastFrame().Subscribe([this] { PlayAttackCamera(); });
        } else {
            camera->FollowEntity(&caster->Owner(), offsets, false);
            if (key == Abilities::LeaderHowl) {
                castFrameCamera_ =
                    caster->ReachedCastFrame().Subscribe([this] { PlayGroupAbilitySecondPart(); });
            } else {
                castFrameCamera_ = caster->ReachedCastFrame().Subscribe([this] { PlayAttackCamera(); });
            }
        }
    }
    if (action->isPlayerAction && action->ability) {
        cardOnComplete_ = action->ability->AbilityComplete.Subscribe([this] { DecrementUsedAbilityCard(); });
    }
    // The end report and the watchdog are set up before PerformAction, so an action that finishes
    // inside that call is still noticed.
    actionFinished_ = caster->ActionFinished.Subscribe(
        [this](BattleEntityController& sender) { EndActionSequence(sender); });
    StopRoutine(watchdog_);
    watchdog_ = StartRoutine(Watchdog(action));
    caster->PerformAction(action);
}

engine::Routine ActionExecutionHandler::Watchdog(std::shared_ptr<ActionParams> action) {
    co_await engine::WaitSeconds(ACTION_WATCHDOG_SECONDS);
    // The wait belongs to one particular action. If another is active by now, or none, there is
    // nothing left to end.
    if (currentActiveAction_ != action) co_return;
    BattleEntityController* caster = activeCaster_.Get();
    engine::Log::Warning("A battle action did not end in time and was ended: " +
                         (action->ability ? action->ability->Data().Name() : std::string("no ability")));
    // With a living caster the normal ending does all the work, including the camera's return.
    if (caster) {
        EndActionSequence(*caster);
        co_return;
    }
    // The caster is gone with its body: end the action without it.
    PauseAllTiming(false);
    // The copy keeps the action for the final event, since the active pointer is cleared before
    // the next action starts.
    auto finished = currentActiveAction_;
    DisconnectActionWiring();
    RemoveFromQueue(finished);
    currentActiveAction_.reset();
    PlayNextOrIdle();
    ExecutionFinished.Raise(finished);
}

void ActionExecutionHandler::SkipAction(const std::shared_ptr<ActionParams>& action) {
    PauseAllTiming(false);
    RemoveFromQueue(action);
    PlayNextOrIdle();
    ExecutionFinished.Raise(action);
}

void ActionExecutionHandler::EndActionSequence(BattleEntityController& sender) {
    PauseAllTiming(false);
    // A report that arrives after the action was ended finds no active action and must not end the
    // following one.
    if (!currentActiveAction_) return;
    std::shared_ptr<ActionParams> finished = currentActiveAction_;
    if (finished->canAnimateBattleCamera && arena_) {
        if (BattleCamera* camera = arena_->battleCamera.Get()) {
            camera->SetLerpSpeed(CAMERA_REST_LERP_SPEED);
            camera->MoveCameraToBattlePosition(false);
        }
    }
    (void)sender;
    // The order matters: PlayNextOrIdle may fill these same connections, the watchdog and the
    // active fields for the next action, so clearing them afterwards would cut that action off.
    // ExecutionFinished comes last, so its listeners may already see the next action as active and
    // the timers paused again.
    DisconnectActionWiring();
    StopRoutine(watchdog_);
    RemoveFromQueue(finished);
    currentActiveAction_.reset();
    activeCaster_ = nullptr;
    PlayNextOrIdle();
    ExecutionFinished.Raise(finished);
}

// Entries whose caster died or vanished while waiting are dropped here without an
// ExecutionFinished. This also guarantees a live caster for PlayActionSequence, which uses it
// without a null check.
void ActionExecutionHandler::PlayNextOrIdle() {
    while (!pending_.empty() && CasterGone(pending_.front())) pending_.erase(pending_.begin());
    if (pending_.empty()) {
        actionPending_ = false;
        return;
    }
    PlayActionSequence(pending_.front().action);
}

void ActionExecutionHandler::RemoveFromQueue(const std::shared_ptr<ActionParams>& action) {
    auto found =
        std::find_if(pending_.begin(), pending_.end(), [&](const Entry& e) { return e.action == action; });
    if (found != pending_.end()) pending_.erase(found);
}

// Some of these are made only for certain actions, so this also runs over connections that were
// never set.
void ActionExecutionHandler::DisconnectActionWiring() {
    quickTimeFrame_.Disconnect();
    castFrameCamera_.Disconnect();
    cardOnComplete_.Disconnect();
    actionFinished_.Disconnect();
}

void ActionExecutionHandler::StartQuickTimeEvent() {
    // One event per action: if the animation reaches the frame again, no second event starts.
    quickTimeFrame_.Disconnect();
    if (!currentActiveAction_ || !currentActiveAction_->ability) return;
    const auto& list = currentActiveAction_->ability->Data().AbilityQTEs();
    const bool noList = !list || list->listInOrder.empty();
    // A missing or empty list is acceptable only to a manager that can play without one.
    if (!quickTimeManager || (noList && !quickTimeManager->PlaysWithoutList())) {
        // Nothing to play: the blow lands in full and game time goes on.
        ContinueActionFromQuicktime(1, 1);
        return;
    }
    static const QTE::AbilityList none;
    // Time is stopped before the event starts. If the manager answered within the call, the answer
    // would set the scale back to 1, and stopping time afterwards would leave the game frozen. The
    // watchdog counts game time, so it does not run out while the player is answering.
    engine::Time::SetTimeScale(0);
    quickTimeRunning_ = true;
    quickTimeManager->StartRandomEventFromList(
        noList ? none : *list, [this](const QTE::QuickTimeArgument& result) {
            ContinueActionFromQuicktime(result.Successes, result.Total);
        });
}

void ActionExecutionHandler::ContinueActionFromQuicktime(float successes, float total) {
    // Only the first answer counts. The flag is set before the event and the manager call below,
    // so an answer arriving from inside either of them returns here.
    if (quickTimeAnswered_) return;
    quickTimeAnswered_ = true;
    OnQuickTimeFinished.Raise();
    if (quickTimeRunning_ && quickTimeManager) quickTimeManager->StopEventsImmediately();
    quickTimeRunning_ = false;
    engine::Time::SetTimeScale(1);
    // A result that counted nothing cannot score: it spoils nothing either.
    const float factor = total > 0 ? std::clamp(successes / total, 0.0f, 1.0f) : 1.0f;
    // Two successes out of three give about 0.67, and none out of three gives 0. A total of 0
    // gives 1.
    if (currentActiveAction_) currentActiveAction_->DamageModifier = factor;
}

void ActionExecutionHandler::PlayGroupAbilitySecondPart() {
    // The same connection field is used again for the second cast frame, so the first subscription
    // is released before the new one is made.
    castFrameCamera_.Disconnect();
    BattleCamera* camera = arena_ ? arena_->battleCamera.Get() : nullptr;
    BattleEntityController* caster = activeCaster_.Get();
    if (!camera || !caster) return;
    camera->ChangeLookAtTarget(&caster->Owner(), stationaryCamGroupOffsets, false);
    castFrameCamera_ = caster->ReachedCastFrame().Subscribe([this] { PlayAttackCamera(); });
}

void ActionExecutionHandler::PlayAttackCamera() {
    castFrameCamera_.Disconnect();
    BattleCamera* camera = arena_ ? arena_->battleCamera.Get() : nullptr;
    if (!camera || !currentActiveAction_) return;
    camera->ToggleMovement(false);
    auto* target = dynamic_cast<BattleEntityController*>(FirstTarget(*currentActiveAction_));
    // Without a living target the camera merely stops moving and keeps looking where it did.
    if (target && !IBattleCombatant::IsGone(target)) camera->ChangeLookAtTarget(&target->Owner(), false);
}

void ActionExecutionHandler::DecrementUsedAbilityCard() {
    // Released at the first completion, so an ability that reports completion more than once still
    // costs a single card.
    cardOnComplete_.Disconnect();
    if (!cardBank || !currentActiveAction_ || !currentActiveAction_->ability) return;
    cardBank->RemoveCard(currentActiveAction_->ability->Data().AbilityKey());
}

}  // namespace Kestrune
