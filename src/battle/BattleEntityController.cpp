/*
 * Runs one combatant through a battle: its health, shield, poison, attack timer and current
 * action. An action passes from PerformAction to the virtual PrepareAction and on to the ability,
 * whose completion starts a short delay that leads to RaiseActionFinished; acting_ keeps the
 * finish from being reported twice. Fatal damage sets dead_, then Kill plays the death and starts
 * the timed removal, at once or when the overlay's health bar has emptied. Overlays, animator,
 * movement and effects are optional and are checked before use.
 */
#include "battle/BattleEntityController.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/ActionParams.h"
#include "battle/BattleAbility.h"
#include "battle/BattleEntityData.h"
#include "battle/BattleIdleEnteredSMB.h"
#include "battle/BattleMovement.h"
#include "battle/IBattleEntityData.h"
#include "battle/IBattleEntityOverlay.h"
#include "battle/PoisonParticles.h"
#include "core/effects/ParticleEffects.h"
#include "core/effects/ParticleManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "ui/widgets/FloatingDamageOverlay.h"

namespace Kestrune {

namespace {

const engine::Color SHIELDED_COLOUR{0, 0, 1, 1};

// Gives null when there is no particle manager, so callers must check the result.
engine::ParticleSystem* SpawnEffect(ParticleEffects kind, const engine::Vector3& point) {
    ParticleManager* manager = engine::Service<ParticleManager>::Find();
    return manager ? manager->SpawnParticle(kind, point, 0) : nullptr;
}

}  // namespace

BattleEntityController::BattleEntityController() {
    IBattleCombatant::Register(this);
}

BattleEntityController::~BattleEntityController() {
    IBattleCombatant::Unregister(this);
}

// Null leaves the present data in place. Accepted data also refills currentHealth_ to the new
// total, so a call in mid-battle discards the damage taken so far.
void BattleEntityController::SetBattleEntityData(std::shared_ptr<IBattleEntityData> data) {
    if (!data) return;
    data_ = std::move(data);
    currentHealth_ = TotalHealth();
}

// Needs data_, as do BaseDamage and RecoveryTime; OnCreate supplies a default record when none was
// set.
int BattleEntityController::TotalHealth() const {
    return data_->Attributes().Health;
}

int BattleEntityController::BaseDamage() const {
    return data_->Attributes().Attack;
}

float BattleEntityController::RecoveryTime() const {
    return BattleTimer::RecoveryTime(data_->Attributes().Speed);
}

engine::Vector3 BattleEntityController::Position() const {
    return OwnerTransform().Position();
}

engine::Vector3 BattleEntityController::Forward() const {
    return OwnerTransform().Forward();
}

void BattleEntityController::OnCreate() {
    if (!data_) SetBattleEntityData(std::make_shared<Kestrune::BattleEntityData>());
    movement_ = Owner().GetComponent<BattleMovement>();
    anim_ = Owner().GetComponent<engine::Animator>();
    if (engine::Animator* anim = Anim()) {
        anim->SetEventHandler(
            "ReachedQuicktimeFrame",
            [this](const engine::AnimationClipEvent& event) { ReachedQuicktimeFrame(event.intParameter); },
            this);
        anim->SetEventHandler(
            "CastFrame", [this](const engine::AnimationClipEvent&) { ReachedCastingFrame(); }, this);
        for (BattleIdleEnteredSMB* idle : anim->GetBehaviours<BattleIdleEnteredSMB>())
            idleEntered_.push_back(idle->BattleStateEntered.Subscribe(
                [this](BattleIdleEnteredSMB&) { OffsetBattleIdleAnim(); }));
    }
    SetAnimFloat("IdleOffset", engine::Random::Shared().Range(0.0f, 1.0f), true);
    // The lower limit of 1 keeps the range from being empty when numIdleStates is zero or
    // negative.
    if (engine::Animator* anim = Anim(); anim && anim->HasParameter("randIdle"))
        anim->SetInteger("randIdle", engine::Random::Shared().Range(0, std::max(1, numIdleStates)));
}

// The first entry into a battle idle state restarts it at a random point, so the combatants' idle
// loops run out of step. The controller names the behaviour on each of its idle states; whichever
// is entered first counts.
void BattleEntityController::OffsetBattleIdleAnim() {
    idleEntered_.clear();
    engine::Animator* anim = Anim();
    if (!anim) return;
    // A draw of its own, seeded from the shared source without moving it on: the look of the idle
    // loops leaves the battle's seeded draws as they were.
    static std::uint32_t offsetsDrawn = 0;
    // The counter rises before use, so the first draw branches with 0x1D1E0001, the next with
    // 0x1D1E0002, and combatants entering idle together do not share a branch.
    engine::Random offset = engine::Random::Shared().Branch(0x1D1E0000u + ++offsetsDrawn);
    anim->Play(anim->CurrentStateName(), offset.Range(0.0f, 1.0f));
}

void BattleEntityController::OnBegin() {
    timerFinished_ =
        attackTimer_.TimerFinished.Subscribe([this](BattleTimer&) { AttackTimerFinished.Raise(*this); });
    if (engine::Animator* anim = Anim(); anim && anim->HasParameter("battle"))
        anim->SetBool("battle", battleStarted);
}

void BattleEntityController::OnFrame() {
    const float dt = engine::Time::DeltaTime();
    attackTimer_.Update(dt);
    // The bar shows the elapsed share: with CountdownTime 4 and CurrentTime 1 it is set to 0.75.
    // The test on CountdownTime also prevents a division by zero. At CurrentTime 0 the bar keeps
    // its last value until PrepareAction empties it.
    if (IBattleEntityOverlay* overlay = overlay_.Get();
        overlay && attackTimer_.CurrentTime > 0 && attackTimer_.CountdownTime > 0) {
        overlay->SetTimeBar((attackTimer_.CountdownTime - attackTimer_.CurrentTime) /
                            attackTimer_.CountdownTime);
    }
    if (poison_) {
        // The poison may end itself (its last tick) or be replaced while it ticks.
        auto poison = poison_;
        // The local shared pointer keeps the poison alive until Advance returns, even if poison_
        // is reset meanwhile.
        poison->Advance(dt);
    }
}

// The turn circle and shield effect are objects of their own and would outlive the combatant, so
// they are destroyed here without the delay that StopTurnCircle and ClearShield allow.
void BattleEntityController::OnDestroy() {
    timerFinished_.Disconnect();
    healthBarDepleted_.Disconnect();
    endOnComplete_.Disconnect();
    if (IBattleEntityOverlay* overlay = overlay_.Get()) overlay->DestroyOverlay();
    if (auto* circle = turnCircle_.Get()) engine::Destroy(circle);
    if (auto* shield = shieldEffect_.Get()) engine::Destroy(shield);
}

void BattleEntityController::SetAnimTrigger(std::string_view trigger) {
    if (engine::Animator* anim = Anim()) anim->SetTrigger(trigger);
}

// With optional set, a controller lacking the parameter is skipped; otherwise the value is set
// without asking.
void BattleEntityController::SetAnimFloat(std::string_view name, float value, bool optional) {
    engine::Animator* anim = Anim();
    if (!anim || (optional && !anim->HasParameter(name))) return;
    anim->SetFloat(name, value);
}

void BattleEntityController::ShowFloating(std::string text, const engine::Color& colour) {
    if (FloatingDamageOverlay* overlay = damageOverlay_.Get()) overlay->SpawnMessage(std::move(text), colour);
}

void BattleEntityController::ApplyDamage(int damage) {
    // Blows still under way when it died find it gone: it dies once.
    if (dead_) return;
    // A shield absorbs the whole blow, whatever its size: health, overlay and hit animation stay
    // untouched.
    if (shielded_) {
        ShowFloating("Shielded!", SHIELDED_COLOUR);
        return;
    }
    // Health is not clamped: 30 of 100 less 40 gives -10, and the overlay and HealthPerc (-0.1)
    // receive that value.
    currentHealth_ -= damage;
    const int total = TotalHealth();
    if (IBattleEntityOverlay* overlay = overlay_.Get()) overlay->SetHealth(currentHealth_, total);
    SetAnimFloat("HealthPerc", total > 0 ? static_cast<float>(currentHealth_) / static_cast<float>(total) : 0,
                 true);
    PerformHitAnimation();
    if (FloatingDamageOverlay* overlay = damageOverlay_.Get())
        overlay->SpawnDamage(static_cast<float>(-damage));
    if (currentHealth_ > 0) return;

    // Set before Kill and the events below, so damage dealt by a listener returns at the top
    // instead of starting a second death.
    dead_ = true;
    // Out of reach of a tap.
    if (auto* collider = Owner().GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
    IBattleEntityOverlay* overlay = overlay_.Get();
    // An overlay on screen gets to drain its bar before the body falls. Off screen, or without an
    // overlay, there is nothing to wait for.
    if (overlay && overlay->OnScreen()) {
        healthBarDepleted_ = overlay->HealthBarDepleted().Subscribe([this] { Kill(); });
    } else {
        Kill();
    }
    attackTimer_.TogglePause(true);
    // Raised when health runs out, not when the body goes. With the bar still draining, Kill has
    // not run yet, so listeners must not take the combatant for removed.
    killed_.Raise(*this);
    // A caster that dies mid-action (a poison tick) ends it now: its body goes before the action would.
    if (acting_) {
        StopRoutine(endDelay_);
        RaiseActionFinished();
    }
}

// Cannot revive the dead. Health stops at the total: 90 of 100 healed by 25 becomes 100, while the
// floating number still shows 25.
void BattleEntityController::ApplyHealing(int healing) {
    if (dead_) return;
    const int total = TotalHealth();
    currentHealth_ = std::min(currentHealth_ + healing, total);
    if (IBattleEntityOverlay* overlay = overlay_.Get()) overlay->SetHealth(currentHealth_, total);
    SetAnimFloat("HealthPerc", total > 0 ? static_cast<float>(currentHealth_) / static_cast<float>(total) : 0,
                 true);
    PerformHitAnimation();
    if (FloatingDamageOverlay* overlay = damageOverlay_.Get()) overlay->SpawnHeal(healing);
}

void BattleEntityController::Kill() {
    healthBarDepleted_.Disconnect();
    // A removal already under way makes a repeated call do nothing, so the effect and animation
    // play once.
    if (removal_.IsRunning()) return;
    SpawnEffect(ParticleEffects::DeathEffect, Position() + engine::Vector3(0, 1, 0));
    PerformDeathAnimation();
    removal_ = StartRoutine(DestroyEntity());
    Cleanup();
    if (IBattleEntityOverlay* overlay = overlay_.Get()) overlay->DestroyOverlay();
    // Cleared so that OnDestroy does not destroy the same overlay again.
    overlay_ = {};
}

// The side is read once at the start, so the delay and the effect match. Destroying the owner must
// stay the last step, since this routine belongs to it.
engine::Routine BattleEntityController::DestroyEntity() {
    const bool player = teamIndex == 0;
    co_await engine::WaitSeconds(player ? DIE_EFFECT_PLAYER_DELAY : DIE_EFFECT_ENEMY_DELAY);
    SpawnEffect(player ? ParticleEffects::PlayerDeath : ParticleEffects::EnemyDeath, Position());
    co_await engine::WaitSeconds(DIE_DELAY_AFTER_EFFECT);
    engine::Destroy(&Owner());
}

// The new shield replaces the old one and times are not added: 5 seconds granted 3 seconds into an
// earlier shield end at second 8.
void BattleEntityController::SetShield(engine::ParticleSystem* shieldEffect, float seconds) {
    ClearShield();
    shielded_ = true;
    shieldEffect_ = shieldEffect ? &shieldEffect->Owner() : nullptr;
    // Its own clearing: an older shield's scheduled end was cancelled by ClearShield.
    shieldClear_ = StartRoutine(ClearShieldAfter(seconds));
}

engine::Routine BattleEntityController::ClearShieldAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    ClearShield();
}

// Expiry, replacement and death all come through here, and calling it without a shield is
// harmless. The effect stops first and is destroyed after SHIELD_REMOVE_DELAY, leaving its last
// particles time to fade.
void BattleEntityController::ClearShield() {
    StopRoutine(shieldClear_);
    shielded_ = false;
    if (engine::GameObject* effect = shieldEffect_.Get()) {
        if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Stop(true);
        engine::Destroy(effect, SHIELD_REMOVE_DELAY);
    }
    shieldEffect_ = nullptr;
}

// One poison at a time: the old one is stopped before the new one is stored. Null just clears.
void BattleEntityController::SetPoison(std::shared_ptr<PoisonParticles> poison) {
    ClearPoison();
    poison_ = std::move(poison);
}

void BattleEntityController::ClearPoison() {
    if (!poison_) return;
    poison_->StopPoison();
    poison_.reset();
}

void BattleEntityController::SpawnTurnCircle(bool isOpponent) {
    StopTurnCircle();
    engine::ParticleSystem* circle =
        SpawnEffect(isOpponent ? ParticleEffects::AITurnCircle : ParticleEffects::PlayerTurnCircle,
                    Position() + engine::Vector3(0, TURN_CIRCLE_HEIGHT, 0));
    turnCircle_ = circle ? &circle->Owner() : nullptr;
}

void BattleEntityController::StopTurnCircle() {
    if (engine::GameObject* circle = turnCircle_.Get()) {
        if (auto* particles = circle->GetComponent<engine::ParticleSystem>()) particles->Stop(true);
        engine::Destroy(circle, 1);
    }
    turnCircle_ = nullptr;
}

void BattleEntityController::InitializeOverlays(IBattleEntityOverlay* overlay,
                                                FloatingDamageOverlay* damageOverlay) {
    overlay_ = overlay;
    damageOverlay_ = damageOverlay;
}

void BattleEntityController::Cleanup() {
    StopTurnCircle();
    ClearShield();
    ClearPoison();
}

// Removes the body at once, without the death animation, effects and delays of Kill.
void BattleEntityController::RemoveFromArena() {
    Cleanup();
    engine::Destroy(&Owner());
}

// Unlike RemoveFromArena it also stops the routines, so a pending removal or delayed action end no
// longer fires.
void BattleEntityController::ForceEntityDestruction() {
    StopTurnCircle();
    StopAllRoutines();
    ClearShield();
    ClearPoison();
    engine::Destroy(&Owner());
}

// Drops the action without raising ActionFinished, so a caller waiting for that event has to move
// on by itself.
void BattleEntityController::AbandonAction() {
    StopRoutine(endDelay_);
    UnsubscribeEndFromAbility();
    acting_ = false;
    actionParams_.reset();
}

// A dead combatant or a null action is refused silently: ActionFinished will not follow.
void BattleEntityController::PerformAction(std::shared_ptr<ActionParams> action) {
    if (currentHealth_ <= 0 || !action) return;
    // A delayed end of an earlier action must not end this one.
    StopRoutine(endDelay_);
    UnsubscribeEndFromAbility();
    actionParams_ = std::move(action);
    // Must be set before PrepareAction, which in a subclass may run the ability at once;
    // RaiseActionFinished ignores an end that comes while this is false.
    acting_ = true;
    PrepareAction(actionParams_);
}

// Only readies the combatant; starting the ability is left to subclasses. Position and facing are
// recorded before the turn towards the target.
void BattleEntityController::PrepareAction(const std::shared_ptr<ActionParams>& action) {
    if (IBattleEntityOverlay* overlay = overlay_.Get()) overlay->SetTimeBar(0);
    originalPos = Position();
    originalForwardVector = Forward();
    IBattleCombatant* target = action->targets.empty() ? nullptr : action->targets.front();
    // Targets are raw pointers, so IsGone is asked before the position is read. Aiming at itself
    // would give a zero direction, hence that exclusion. Only the first target is faced.
    if (target && target != this && !IBattleCombatant::IsGone(target)) {
        if (BattleMovement* movement = Movement()) movement->FaceDirection(target->Position() - Position());
    }
}

void BattleEntityController::PerformAbility() {
    if (actionParams_ && actionParams_->ability) actionParams_->ability->Execute(actionParams_);
}

// A second call restarts the delay, so one end is pending at most.
void BattleEntityController::WaitAndEndAction() {
    StopRoutine(endDelay_);
    endDelay_ = StartRoutine(EndAfterDelay());
}

engine::Routine BattleEntityController::EndAfterDelay() {
    co_await engine::WaitSeconds(ACTION_END_DELAY);
    EndAction();
}

void BattleEntityController::EndAction() {
    RaiseActionFinished();
}

// Late ends, such as a delay running out after a death already finished the action, stop at this
// test. The flag is cleared before the event so that a listener can start the next action from its
// handler without having it wiped here.
void BattleEntityController::RaiseActionFinished() {
    if (!acting_) return;
    acting_ = false;
    ActionFinished.Raise(*this);
}

// Replaces any earlier link, so a previous ability cannot end the current action. A null ability
// leaves no link, and the end must then come from elsewhere. The link serves one completion and
// then drops itself.
void BattleEntityController::SubscribeEndToAbility(const std::shared_ptr<BattleAbility>& ability) {
    endOnComplete_.Disconnect();
    if (!ability) return;
    endOnComplete_ = ability->AbilityComplete.Subscribe([this] {
        endOnComplete_.Disconnect();
        WaitAndEndAction();
    });
}

void BattleEntityController::UnsubscribeEndFromAbility() {
    endOnComplete_.Disconnect();
}

void BattleEntityController::DesubscribeAbilityComplete() {
    UnsubscribeEndFromAbility();
}

// Moves the end of the running action over to the new ability. It neither executes that ability
// nor changes acting_.
void BattleEntityController::ReplaceActionParams(std::shared_ptr<ActionParams> action) {
    if (!action) return;
    actionParams_ = std::move(action);
    SubscribeEndToAbility(actionParams_->ability);
}

void BattleEntityController::PerformHitAnimation() {
    SetAnimTrigger("hit");
}

void BattleEntityController::PerformDeathAnimation() {
    SetAnimTrigger("die");
}

void BattleEntityController::PerformCastingAnimation() {
    SetAnimTrigger("attack1");
}

// The clip's number must match the ability: 1 counts for ranged ones, 0 for the rest. A frame
// marked 0 during a ranged ability raises nothing.
void BattleEntityController::ReachedQuicktimeFrame(int type) {
    if (!actionParams_ || !actionParams_->ability) return;
    const bool ranged = actionParams_->ability->Data().IsRanged();
    if ((type == 1 && ranged) || (type == 0 && !ranged)) ReachedQuicktimeAnimationFrame.Raise();
}

// Passed on without looking at the current action, so listeners must judge for themselves whether
// the frame concerns them.
void BattleEntityController::ReachedCastingFrame() {
    reachedCastFrame_.Raise();
}

}  // namespace Kestrune
