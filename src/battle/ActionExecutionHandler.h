#pragma once

#include <memory>
#include <vector>

#include "core/camera/StationaryCamOffsets.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Kestrune {

class AbilityCardBank;
class ActionParams;
class BattleArenaResource;
class BattleCamera;
class BattleEntityController;
class IBattleCombatant;
class IBattleQuickTime;

// The action queue: plays the battle's chosen actions one at a time. While one plays every attack
// timer of both sides is paused; a player's blow with quick-time events stops game time at the
// caster's quick-time frame and takes its damage factor (successes / total) from the event; the
// battle camera follows the caster and then looks at the target; a player's ability card is used up
// when the ability completes. When the caster reports the end, the timers resume, the next action
// plays and `ExecutionFinished` tells the turn engine.
//
// Mends: an action whose end never comes (an effect that never lands) is ended by a watchdog after
// ACTION_WATCHDOG_SECONDS of game time, once; an ability without a quick-time list plays with a
// factor of 1 and the time scale is restored at once.
class ActionExecutionHandler : public engine::Component {
public:
    static constexpr float ACTION_WATCHDOG_SECONDS = 20;
    static constexpr float CAMERA_ACTION_LERP_SPEED = 5;
    static constexpr float CAMERA_REST_LERP_SPEED = 3;

    // Where a player's quick-time events play; none: a player's blow plays as fully successful.
    IBattleQuickTime* quickTimeManager = nullptr;
    // The player's ability cards; none: no card is charged.
    AbilityCardBank* cardBank = nullptr;
    StationaryCamOffsets stationaryCamDefaultOffsets;
    StationaryCamOffsets stationaryCamCubDefaultOffsets;
    StationaryCamOffsets stationaryCamDefenseOffsets;
    StationaryCamOffsets stationaryCamGroupOffsets;

    engine::Event<ActionExecutionHandler, std::shared_ptr<ActionParams>> ExecutionFinished;
    engine::Event<ActionExecutionHandler> OnQuickTimeFinished;
    engine::Event<ActionExecutionHandler> HideAutoWinButton;
    engine::Event<ActionExecutionHandler> HideEscapeButton;

    void Initialize(BattleArenaResource& arena);
    // The player's chosen actions and the opponent's prepared ones.
    void QueueActionSequence(std::shared_ptr<ActionParams> action);
    // The last queued action of that caster leaves the queue.
    void AbortEntityAction(IBattleCombatant& combatant);
    // Empties the queue, the playing action included (its caster is not told).
    void Cleanup();
    // Every action but the playing one leaves the queue.
    void DropWaitingActions();

    bool actionPending() const { return actionPending_; }
    std::size_t QueuedActions() const { return pending_.size(); }
    const std::shared_ptr<ActionParams>& currentActiveAction() const { return currentActiveAction_; }
    const std::shared_ptr<ActionParams>& currentActionParams() const { return currentActionParams_; }
    // A quick-time event of the playing action runs (game time stands still).
    bool QuickTimeRunning() const { return quickTimeRunning_; }

    void OnDestroy() override;

private:
    struct Entry {
        std::shared_ptr<ActionParams> action;
        engine::Ref<BattleEntityController> caster;
    };

    void PlayActionSequence(const std::shared_ptr<ActionParams>& action);
    void EndActionSequence(BattleEntityController& sender);
    void SkipAction(const std::shared_ptr<ActionParams>& action);
    void PlayNextOrIdle();
    void PauseAllTiming(bool pause);
    void StartQuickTimeEvent();
    void ContinueActionFromQuicktime(float successes, float total);
    void PlayAttackCamera();
    void PlayGroupAbilitySecondPart();
    void DecrementUsedAbilityCard();
    void RemoveFromQueue(const std::shared_ptr<ActionParams>& action);
    void DisconnectActionWiring();
    engine::Routine Watchdog(std::shared_ptr<ActionParams> action);
    static bool CasterGone(const Entry& entry);

    BattleArenaResource* arena_ = nullptr;
    std::vector<Entry> pending_;
    bool actionPending_ = false;
    bool quickTimeRunning_ = false;
    bool quickTimeAnswered_ = false;
    std::shared_ptr<ActionParams> currentActionParams_;
    std::shared_ptr<ActionParams> currentActiveAction_;
    engine::Ref<BattleEntityController> activeCaster_;
    engine::Connection quickTimeFrame_;
    engine::Connection castFrameCamera_;
    engine::Connection cardOnComplete_;
    engine::Connection actionFinished_;
    engine::RoutineHandle watchdog_;
};

}  // namespace Kestrune
