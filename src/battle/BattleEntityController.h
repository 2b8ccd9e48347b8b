#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleTimer.h"
#include "battle/IBattleCombatant.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/ports/InterfaceRef.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace Kestrune {

class ActionParams;
class BattleAbility;
class BattleMovement;
class FloatingDamageOverlay;
class IBattleEntityData;
class IBattleEntityOverlay;

// The component on every combatant of the arena: its health and attack timer, damage, healing, shield,
// poison and death, and one action at a time from `PerformAction` (the action queue) to
// `ActionFinished`. The body's clips call back at two marks: "ReachedQuicktimeFrame" (int 0 on close
// clips, 1 on ranged ones) raises `ReachedQuicktimeAnimationFrame` when it matches the action's
// ability, "CastFrame" raises `ReachedCastFrame`. The base class never acts by itself: a combatant that
// acts carries `BattleWolfController` (jumps for close abilities) or `BattleElephantController`
// (acts in place).
//
// Mends over the bare rules: a renewed shield gets its own full length (the older clearing is
// cancelled); a combatant dies once however many blows land after; a caster that dies mid-action ends
// its action at once; a Speed below 1 counts as 1.
class BattleEntityController : public engine::Component, public IBattleCombatant {
public:
    static constexpr float DIE_EFFECT_PLAYER_DELAY = 0.8f;
    static constexpr float DIE_EFFECT_ENEMY_DELAY = 2.5f;
    static constexpr float DIE_DELAY_AFTER_EFFECT = 0.1f;
    static constexpr float SHIELD_REMOVE_DELAY = 0.5f;
    static constexpr float TURN_CIRCLE_HEIGHT = 0.2f;

    BattleEntityController();
    ~BattleEntityController() override;

    int spawnPointIndex = -1;
    int teamIndex = 0;  // 0 the player's side (left), 1 the opponents
    bool isCub = false;
    std::string displayName;
    float ACTION_END_DELAY = 2;
    int numIdleStates = 1;
    bool battleStarted = false;
    float Height = 2;

    // Each raised with the combatant.
    engine::Event<BattleEntityController, BattleEntityController&> AttackTimerFinished;
    engine::Event<BattleEntityController, BattleEntityController&> ActionFinished;
    engine::Event<BattleEntityController> ReachedQuicktimeAnimationFrame;

    // The data; setting it also fills the health to the new total.
    IBattleEntityData& Data() const { return *data_; }
    void SetBattleEntityData(std::shared_ptr<IBattleEntityData> data);
    const std::shared_ptr<IBattleEntityData>& SharedData() const { return data_; }
    int TotalHealth() const;
    int BaseDamage() const;
    float RecoveryTime() const;
    bool IsPlayerTeam() const { return teamIndex == 0; }
    bool Dead() const { return dead_; }
    bool HasShield() const { return shielded_; }
    bool HasPoison() const { return poison_ != nullptr; }
    bool HasTurnCircle() const { return turnCircle_.Get() != nullptr; }
    // The current or last action; cleared only when a battle's end drops it (`AbandonAction`).
    const std::shared_ptr<ActionParams>& CurrentAction() const { return actionParams_; }
    // An action runs: handed over and not yet finished.
    bool Acting() const { return acting_; }
    void SetCurrentHealth(int health) { currentHealth_ = health; }
    void ChangeTeamIndex(int index) { teamIndex = index; }

    // IBattleCombatant
    const IBattleEntityData& BattleEntityData() const override { return *data_; }
    engine::Vector3 Position() const override;
    engine::Vector3 Forward() const override;
    void SetAnimTrigger(std::string_view trigger) override;
    engine::Sink<>& ReachedCastFrame() override { return reachedCastFrame_; }
    void ApplyDamage(int damage) override;
    void ApplyHealing(int healing) override;
    void SetShield(engine::ParticleSystem* shieldEffect, float seconds) override;
    void SetPoison(std::shared_ptr<PoisonParticles> poison) override;
    void ClearPoison() override;
    void DesubscribeAbilityComplete() override;
    void ReplaceActionParams(std::shared_ptr<ActionParams> action) override;
    // Ignored while the combatant has no health left.
    void PerformAction(std::shared_ptr<ActionParams> action) override;
    BattleTimer& AttackTimer() override { return attackTimer_; }
    engine::Sink<IBattleCombatant&>& Killed() override { return killed_; }
    int CurrentHealth() const override { return currentHealth_; }
    void SetTeamIndex(int index) override { teamIndex = index; }
    // Turn circle, shield and poison off, body destroyed.
    void RemoveFromArena() override;

    void ClearShield();
    // The turn marker under a combatant whose action is being chosen.
    void SpawnTurnCircle(bool isOpponent);
    void StopTurnCircle();
    void InitializeOverlays(IBattleEntityOverlay* overlay, FloatingDamageOverlay* damageOverlay);
    // Turn circle, shield, poison off.
    void Cleanup();
    // Stops everything and destroys the body at once (the combatants left when a battle ends).
    void ForceEntityDestruction();
    // The battle ended under a running action: it is dropped with its ability, so nothing of it
    // lands and no end is reported.
    virtual void AbandonAction();

    // The clip marks, called by the body's animation events.
    void ReachedQuicktimeFrame(int type);
    void ReachedCastingFrame();

    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnDestroy() override;

protected:
    virtual void Kill();
    virtual void PrepareAction(const std::shared_ptr<ActionParams>& action);
    virtual void PerformAbility();
    virtual void EndAction();
    virtual void PerformHitAnimation();
    virtual void PerformDeathAnimation();
    virtual void PerformCastingAnimation();

    // After ACTION_END_DELAY of game time, `EndAction`.
    void WaitAndEndAction();
    // Ends the running action once: later calls for the same action do nothing.
    void RaiseActionFinished();
    void SubscribeEndToAbility(const std::shared_ptr<BattleAbility>& ability);
    void UnsubscribeEndFromAbility();
    void SetAnimFloat(std::string_view name, float value, bool optional);
    void ShowFloating(std::string text, const engine::Color& colour);

    BattleMovement* Movement() const { return movement_.Get(); }
    engine::Animator* Anim() const { return anim_.Get(); }

    engine::Vector3 originalForwardVector{0, 0, 1};
    engine::Vector3 originalPos{0, 0, 0};
    std::shared_ptr<ActionParams> actionParams_;

private:
    engine::Routine EndAfterDelay();
    engine::Routine DestroyEntity();
    engine::Routine ClearShieldAfter(float seconds);
    void OffsetBattleIdleAnim();

    std::shared_ptr<IBattleEntityData> data_;
    int currentHealth_ = 0;
    bool dead_ = false;
    bool acting_ = false;
    bool shielded_ = false;
    BattleTimer attackTimer_;
    engine::Connection timerFinished_;
    std::vector<engine::Connection> idleEntered_;
    engine::Event<BattleEntityController> reachedCastFrame_;
    engine::Event<BattleEntityController, IBattleCombatant&> killed_;
    engine::Ref<BattleMovement> movement_;
    engine::Ref<engine::Animator> anim_;
    engine::Ref<engine::GameObject> turnCircle_;
    engine::Ref<engine::GameObject> shieldEffect_;
    std::shared_ptr<PoisonParticles> poison_;
    InterfaceRef<IBattleEntityOverlay> overlay_;
    engine::Ref<FloatingDamageOverlay> damageOverlay_;
    engine::Connection healthBarDepleted_;
    engine::Connection endOnComplete_;
    engine::RoutineHandle endDelay_;
    engine::RoutineHandle shieldClear_;
    engine::RoutineHandle removal_;
};

}  // namespace Kestrune
