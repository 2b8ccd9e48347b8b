/*
 * Runs the part of an ability's course that the behaviour classes share. Execute notes the action
 * and goes to SpawnEffect, either directly or at the caster's cast frame; SpawnEffect fixes the
 * damage, and LandBlow later applies it and reports completion. The action owns the ability, so
 * the link back is weak to avoid a cycle, and later steps must lock it and do without it once it
 * has gone.
 */
#include "battle/BattleAbility.h"

#include <cmath>

#include "battle/ActionParams.h"
#include "battle/IAbilityEffects.h"
#include "battle/IBattleCombatant.h"
#include "battle/IBattleEntityData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Service.h"

namespace Kestrune {

namespace {

// Lands every effect at once, for battles played without a scene.
class InstantEffects : public IAbilityEffects {
public:
    void SpawnHitEffect(const engine::Vector3&) override {}
    // The callback runs inside this call, so an ability can land and complete before its own
    // spawning code has returned.
    void SpawnPinned(ParticleEffects, IBattleCombatant&, std::optional<engine::Vector3>, bool,
                     std::optional<engine::Vector3>, PinnedLanded landed) override {
        landed(nullptr);
    }
    void SpawnRay(ParticleEffects, IBattleCombatant&, IBattleCombatant& target, RayLanded landed) override {
        landed(target, target.Position());
    }
};

}  // namespace

bool BattleAbility::EffectsInstalled() {
    return engine::Service<IAbilityEffects>::Find() != nullptr;
}

IAbilityEffects& BattleAbility::Effects() {
    // Callers receive a reference, so the fallback is a static that outlives the call.
    static InstantEffects instant;
    return engine::Service<IAbilityEffects>::FindOr(instant);
}

engine::Vector3 BattleAbility::HitPoint(const IBattleCombatant& combatant) {
    return combatant.Position() + engine::Vector3(0, 1, 0) + 3.0f * combatant.Forward();
}

void BattleAbility::Execute(const std::shared_ptr<ActionParams>& action) {
    // Cleared for each run; otherwise an instance executed a second time would never report
    // completion.
    abilityComplete_ = false;
    actionParams_ = action;
    if (!action || !action->caster) {
        engine::Log::Error("An ability was started without a caster");
        return;
    }
    if (data_.AttackTrigger().empty()) {
        SpawnEffect();
        return;
    }
    action->caster->SetAnimTrigger(data_.AttackTrigger());
    castFrame_ = action->caster->ReachedCastFrame().Subscribe([this] { SpawnEffect(); });
}

void BattleAbility::SpawnEffect() {
    // Dropping the subscription at the first cast frame keeps a repeated frame from spawning the
    // effect again.
    castFrame_.Disconnect();
    if (auto action = Action()) SetAttackDamage(*action);
}

void BattleAbility::SetAttackDamage(ActionParams& action) const {
    const auto [minimum, maximum] = data_.BaseDamageRange();
    const double random = engine::Random::Shared().Range(minimum, maximum);
    const auto& data = action.caster->BattleEntityData();
    const double level = data.AbilitySet().GetAbilityLevel(data_.AbilityKey());
    const double attack = data.Attributes().Attack;
    // With a draw of 10, level 3, attack 20 and modifier 0.5 this gives 10 + 1 * 20 * 0.5 = 20. At
    // level 0 only the draw remains.
    const double damage = random + (level / 3.0) * attack * static_cast<double>(action.DamageModifier);
    // Halves go to the even neighbour.
    double rounded = std::round(damage);
    // std::round takes halves away from zero: 12.5 would become 13. Here 2 * round(6.25) gives 12,
    // while 13.5 gives 2 * round(6.75) = 14.
    if (damage - std::floor(damage) == 0.5) rounded = 2.0 * std::round(damage / 2.0);
    action.Damage = static_cast<int>(rounded);
}

void BattleAbility::ForEachTarget(const std::function<void(ActionParams&, IBattleCombatant&)>& step) {
    // Holding the action keeps it and this ability alive while a landing ends it.
    auto action = Action();
    if (!action) return;
    // The loop walks the action's own list, so a step must not add or remove targets.
    for (IBattleCombatant* target : action->targets) {
        // A target whose body went while the effect flew is skipped.
        if (!IBattleCombatant::IsGone(target)) step(*action, *target);
    }
}

void BattleAbility::LandBlow(IBattleCombatant& target, const engine::Vector3& hitPoint) {
    auto action = Action();
    if (!action) return;
    // A vanished target still completes the ability, so whoever waits for AbilityComplete is not
    // left waiting.
    if (IBattleCombatant::IsGone(&target)) {
        RaiseAbilityComplete();
        return;
    }
    target.ApplyDamage(action->Damage);
    Effects().SpawnHitEffect(hitPoint);
    RaiseAbilityComplete();
}

void BattleAbility::RaiseAbilityComplete() {
    if (abilityComplete_) return;
    // Set before the event is raised, so a handler that leads to another landing cannot raise it
    // twice.
    abilityComplete_ = true;
    AbilityComplete.Raise();
}

}  // namespace Kestrune
