#pragma once

#include <memory>
#include <string_view>

#include "engine/Event.h"
#include "engine/Math.h"

namespace engine {
class ParticleSystem;
}

namespace Kestrune {

class ActionParams;
class BattleTimer;
class IBattleEntityData;
class PoisonParticles;

// What abilities and sides ask of a combatant's controller in the arena.
class IBattleCombatant {
public:
    virtual ~IBattleCombatant() = default;

    virtual const IBattleEntityData& BattleEntityData() const = 0;
    virtual engine::Vector3 Position() const = 0;
    virtual engine::Vector3 Forward() const = 0;

    virtual void SetAnimTrigger(std::string_view trigger) = 0;
    // Raised when the cast animation reaches the frame where its effects appear.
    virtual engine::Sink<>& ReachedCastFrame() = 0;

    virtual void ApplyDamage(int damage) = 0;
    virtual void ApplyHealing(int healing) = 0;
    // Blocks damage for that long, showing the given effect meanwhile.
    virtual void SetShield(engine::ParticleSystem* shieldEffect, float seconds) = 0;
    // Becomes the combatant's only poison; the controller advances its ticks in game time.
    virtual void SetPoison(std::shared_ptr<PoisonParticles> poison) = 0;
    virtual void ClearPoison() = 0;

    // The group attack: stop ending the action on this ability, take an action back, act for another.
    virtual void DesubscribeAbilityComplete() = 0;
    virtual void ReplaceActionParams(std::shared_ptr<ActionParams> action) = 0;
    virtual void PerformAction(std::shared_ptr<ActionParams> action) = 0;

    // Its attack countdown, which the controller advances every frame.
    virtual BattleTimer& AttackTimer() = 0;
    // Raised once, when the combatant dies.
    virtual engine::Sink<IBattleCombatant&>& Killed() = 0;
    virtual int CurrentHealth() const = 0;
    virtual void SetTeamIndex(int teamIndex) = 0;
    // Ends its part in a battle: turn circle, shield and poison off, body gone.
    virtual void RemoveFromArena() = 0;

    // Actions hold their combatants by plain pointer; a combatant whose body is gone is on this list
    // (its address until a new combatant takes it), so a late effect or a queued action skips it.
    static bool IsGone(const IBattleCombatant* combatant);

protected:
    // Controllers tell the list when they are made and when they are destroyed.
    static void Register(const IBattleCombatant* combatant);
    static void Unregister(const IBattleCombatant* combatant);
};

}  // namespace Kestrune
