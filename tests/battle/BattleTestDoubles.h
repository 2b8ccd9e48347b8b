/*
 * Stands in for combatants, teams and the effect spawner, so that ability and selection code can
 * run without an arena. FakeCombatant writes what is done to it into public lists and counters,
 * which a test reads afterwards. FakeEffects stores the landing callbacks instead of running them,
 * so the test decides when an effect arrives. Targets, casters and team members are held as raw
 * pointers and must outlive these records.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ActionParams.h"
#include "battle/BattleTimer.h"
#include "battle/IAbilityEffects.h"
#include "battle/IBattleCombatant.h"
#include "battle/IBattleEntityData.h"
#include "battle/IBattleTeam.h"
#include "battle/PoisonParticles.h"

namespace Kestrune::test {

// A combatant that records what abilities do to it.
class FakeCombatant : public IBattleCombatant, public IBattleEntityData {
public:
    // The default levels open the first slot and leave the other three at zero. The attributes
    // start with 100 health, the same number as the health field below, but nothing links the two.
    explicit FakeCombatant(int attack = 10, std::vector<Abilities> abilities = {},
                           std::vector<int> levels = {1, 0, 0, 0}, int speed = 10)
        : abilitySet_(abilities, levels, 1), attributes_(100, attack, speed, 10) {}

    void SetLevels(std::vector<int> levels) { abilitySet_.SetAbilityLevels(std::move(levels)); }

    const IBattleEntityData& BattleEntityData() const override { return *this; }
    const Kestrune::AbilitySet& AbilitySet() const override { return abilitySet_; }
    Kestrune::AbilitySet& AbilitySet() override { return abilitySet_; }
    const Kestrune::Attributes& Attributes() const override { return attributes_; }
    Kestrune::Attributes& Attributes() override { return attributes_; }
    BattleEntityController* SpawnBattleEntity(const engine::Vector3&, const engine::Quaternion&) override {
        return nullptr;
    }
    engine::Vector3 Position() const override { return position; }
    engine::Vector3 Forward() const override { return forward; }

    void SetAnimTrigger(std::string_view trigger) override { triggers.emplace_back(trigger); }
    engine::Event<>& ReachedCastFrame() override { return castFrame; }
    // Damage and healing are logged in call order and health is left alone. A test that needs a
    // hurt combatant sets the health field itself, as the selection tests do with ally->health =
    // 40.
    void ApplyDamage(int damage) override { damages.push_back(damage); }
    void ApplyHealing(int healing) override { healings.push_back(healing); }
    void SetShield(engine::ParticleSystem*, float seconds) override { shieldSeconds.push_back(seconds); }
    void SetPoison(std::shared_ptr<PoisonParticles> p) override { poison = std::move(p); }
    // Counted even when no poison was set, so a needless clear can be told from none.
    void ClearPoison() override {
        poison.reset();
        ++poisonCleared;
    }
    void DesubscribeAbilityComplete() override { ++desubscribed; }
    void ReplaceActionParams(std::shared_ptr<ActionParams> action) override {
        replaced.push_back(std::move(action));
    }
    void PerformAction(std::shared_ptr<ActionParams> action) override {
        performed.push_back(std::move(action));
    }
    BattleTimer& AttackTimer() override { return timer; }
    engine::Event<IBattleCombatant&>& Killed() override { return killed; }
    int CurrentHealth() const override { return health; }
    void SetTeamIndex(int index) override { teamIndex = index; }
    void RemoveFromArena() override { ++removedFromArena; }

    // Dies as the controller does: once, telling its side.
    void Die() { killed.Raise(*this); }

    engine::Vector3 position{0, 0, 0};
    engine::Vector3 forward{0, 0, 1};
    engine::Event<> castFrame;
    std::vector<std::string> triggers;
    std::vector<int> damages;
    std::vector<int> healings;
    std::vector<float> shieldSeconds;
    std::shared_ptr<PoisonParticles> poison;
    int poisonCleared = 0;
    int desubscribed = 0;
    std::vector<std::shared_ptr<ActionParams>> replaced;
    std::vector<std::shared_ptr<ActionParams>> performed;
    BattleTimer timer;
    engine::Event<IBattleCombatant&> killed;
    int health = 100;
    // Stays at -1 until SetTeamIndex() is called, which tells an unassigned combatant from one on
    // team 0.
    int teamIndex = -1;
    int removedFromArena = 0;

private:
    Kestrune::AbilitySet abilitySet_;
    Kestrune::Attributes attributes_;
};

class FakeTeam : public IBattleTeam {
public:
    // Returns a copy of the list without looking at health, so a test that kills a member has to
    // take it out of members itself.
    std::vector<IBattleCombatant*> LivingMembers() const override { return members; }
    std::vector<IBattleCombatant*> members;
};

// Effects that wait until the test lands them.
class FakeEffects : public IAbilityEffects {
public:
    // Keeps the arguments of one SpawnPinned() call. An empty optional means that the caller gave
    // no position, which differs from a position at the origin.
    struct Pinned {
        ParticleEffects kind;
        IBattleCombatant* target;
        std::optional<engine::Vector3> spawnPos;
        bool asChild;
        std::optional<engine::Vector3> lookAt;
        PinnedLanded landed;
    };
    struct Ray {
        ParticleEffects kind;
        IBattleCombatant* caster;
        IBattleCombatant* target;
        RayLanded landed;
    };

    void SpawnHitEffect(const engine::Vector3& point) override { hits.push_back(point); }
    void SpawnPinned(ParticleEffects kind, IBattleCombatant& target, std::optional<engine::Vector3> spawnPos,
                     bool asChild, std::optional<engine::Vector3> lookAt, PinnedLanded landed) override {
        pinned.push_back({kind, &target, spawnPos, asChild, lookAt, std::move(landed)});
    }
    void SpawnRay(ParticleEffects kind, IBattleCombatant& caster, IBattleCombatant& target,
                  RayLanded landed) override {
        rays.push_back({kind, &caster, &target, std::move(landed)});
    }

    // Runs the stored callback with a null argument. The entry stays in the list, so indices hold
    // and a second call lands the same effect again; an index past the end throws from at().
    void LandPinned(std::size_t i) { pinned.at(i).landed(nullptr); }

    std::vector<engine::Vector3> hits;
    std::vector<Pinned> pinned;
    std::vector<Ray> rays;
};

}  // namespace Kestrune::test
