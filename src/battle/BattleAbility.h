#pragma once

#include <functional>
#include <memory>

#include "abilities/Ability.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace Kestrune {

class ActionParams;
class IAbilityEffects;
class IBattleCombatant;

// An ability acting in one battle action: its data, the action it serves and its completion. Each
// behaviour class says what happens at the caster's casting frame and when its effect lands.
class BattleAbility : public std::enable_shared_from_this<BattleAbility> {
public:
    explicit BattleAbility(const Ability& data) : data_(data) {}
    virtual ~BattleAbility() = default;
    BattleAbility(const BattleAbility&) = delete;
    BattleAbility& operator=(const BattleAbility&) = delete;

    // Raised at most once per action, at the first landing.
    engine::Event<BattleAbility> AbilityComplete;

    const Ability& Data() const { return data_; }

    virtual void Execute(const std::shared_ptr<ActionParams>& action);
    // At the caster's casting frame: fixes the damage; classes then spawn their effects.
    virtual void SpawnEffect();

    void RaiseAbilityComplete();
    bool IsComplete() const { return abilityComplete_; }

    // The effects service every ability plays through, registered with engine::Service<IAbilityEffects>;
    // none registered: effects land at once, unseen.
    static IAbilityEffects& Effects();
    static bool EffectsInstalled();

    // The combatant's position plus one unit up plus three of its forward.
    static engine::Vector3 HitPoint(const IBattleCombatant& combatant);

protected:
    // Null once the action is gone.
    std::shared_ptr<ActionParams> Action() const { return actionParams_.lock(); }
    void SetAttackDamage(ActionParams& action) const;
    // Runs `step` for each target of the running action, in order.
    void ForEachTarget(const std::function<void(ActionParams& action, IBattleCombatant& target)>& step);
    // A blow lands: the damage, a hit effect at `hitPoint`, the completion.
    void LandBlow(IBattleCombatant& target, const engine::Vector3& hitPoint);
    // A callable that runs `step` on this ability only while it is still alive.
    template <class Self, class Step>
    auto Guarded(Step step) {
        return [weak = std::weak_ptr<Self>(std::static_pointer_cast<Self>(shared_from_this())),
                step](auto&&... args) {
            if (auto self = weak.lock()) step(*self, args...);
        };
    }

private:
    Ability data_;
    std::weak_ptr<ActionParams> actionParams_;
    bool abilityComplete_ = false;
    engine::Connection castFrame_;
};

}  // namespace Kestrune
