/*
 * Plays single battle actions against fake combatants, a fake team and a fake effects service, and
 * checks damage, timing and completion. An action passes through stages: Execute starts the
 * caster, the casting frame releases the effect, and the landing of that effect hurts, heals,
 * shields or poisons the target. A claw has no effect to wait for and strikes at the casting
 * frame. The fakes record what they are told, so a test can raise each stage by hand and look at
 * the records in between. The last tests deal with ability data and its quick-time lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "BattleTestDoubles.h"
#include "abilities/AbilityResource.h"
#include "battle/BattleAbility.h"
#include "battle/BattleAbilityResource.h"
#include "battle/BreathAbility.h"
#include "battle/HealAbility.h"
#include "battle/LeaderAbility.h"
#include "battle/MeleeAttackAbility.h"
#include "battle/PoisonAbility.h"
#include "battle/RangedAttackAbility.h"
#include "battle/RayAbility.h"
#include "battle/ShieldAbility.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "engine/audio/AudioClipLibrary.h"
#include "qte/AbilityList.h"
#include "qte/QTEAssetLibrary.h"
#include "support/LogCapture.h"

namespace Kestrune {
namespace {

using test::FakeCombatant;
using test::FakeEffects;
using test::FakeTeam;

class BattleAbilityTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Service<IAbilityEffects>::Register(&effects); }
    // The registered pointer leads to a member of this fixture, so it must leave the global
    // service before the fixture dies. The empty script drops the draws a test set on the shared
    // random source, which could otherwise reach the next test.
    void TearDown() override {
        engine::Service<IAbilityEffects>::Reset();
        engine::Random::Shared().Script({});
    }

    // Starts the ability for one action and brings the caster to its casting frame.
    std::shared_ptr<ActionParams> Cast(Abilities key, FakeCombatant& caster,
                                       std::vector<IBattleCombatant*> targets, float modifier = 1,
                                       IBattleTeam* team = nullptr) {
        auto action = std::make_shared<ActionParams>();
        action->caster = &caster;
        action->targets = std::move(targets);
        action->team = team;
        action->DamageModifier = modifier;
        action->ability = BattleAbilityResource::CreateAbilityInstance(key);
        // Counting starts before Execute, because an ability may complete as early as the casting
        // frame below. Release lets the subscription go on without anyone keeping the returned
        // connection.
        action->ability->AbilityComplete.Subscribe([this] { ++completions; }).Release();
        action->ability->Execute(action);
        // The ability waits for this frame from Execute on, so the raise has to follow it.
        caster.castFrame.Raise();
        return action;
    }

    FakeEffects effects;
    int completions = 0;
};

TEST_F(BattleAbilityTest, InstancesAreFreshCopiesOfTheirOwnClass) {
    // Runs over the whole catalogue, so a new ability is covered without a change here. Two
    // instances of a key must be different objects, since each holds the completion state of its
    // own action, while both carry the prototype's data and start at level 0.
    for (const Ability* prototype : AbilityResource::AbilityDatabase()) {
        auto a = BattleAbilityResource::CreateAbilityInstance(prototype->AbilityKey());
        auto b = BattleAbilityResource::CreateAbilityInstance(prototype->AbilityKey());
        ASSERT_TRUE(a && b) << prototype->Name();
        EXPECT_NE(a, b);
        EXPECT_EQ(a->Data().Name(), prototype->Name());
        EXPECT_EQ(a->Data().SpriteName(), AbilityName(prototype->AbilityKey()));
        EXPECT_EQ(a->Data().BaseDamageRange(), prototype->BaseDamageRange());
        EXPECT_EQ(a->Data().AttackTrigger(), prototype->AttackTrigger());
        EXPECT_EQ(a->Data().Level(), 0);
        EXPECT_EQ(a->Data().NumOfTargets(), prototype->NumOfTargets());
        EXPECT_EQ(a->Data().AbilityQTEs(), prototype->AbilityQTEs());
    }
    struct Case {
        Abilities key;
        // A type_info cannot be copied, so the case holds a reference; the objects typeid yields
        // live until the program ends.
        const std::type_info& type;
    };
    const Case cases[] = {
        {Abilities::ClawAttack, typeid(MeleeAttackAbility)},
        {Abilities::FrostBreath, typeid(BreathAbility)},
        {Abilities::FireRay, typeid(RayAbility)},
        {Abilities::VolcanoBlast, typeid(RangedAttackAbility)},
        {Abilities::LeaderHowl, typeid(LeaderAbility)},
        {Abilities::Heal, typeid(HealAbility)},
        {Abilities::Shield, typeid(ShieldAbility)},
        {Abilities::Poison, typeid(PoisonAbility)},
    };
    for (const Case& c : cases) {
        auto instance = BattleAbilityResource::CreateAbilityInstance(c.key);
        // Dereferencing gives the dynamic class of the instance, which tells the subclasses apart
        // behind their common base pointer.
        EXPECT_EQ(typeid(*instance), c.type) << AbilityName(c.key);
    }
}

// The claw draws from 5 to 10 and adds attack times level divided by 3, times the modifier. With
// attack 12, level 2 and modifier 0.5 the share is 12 * 2 / 3 * 0.5 = 4, so a draw of 0 gives 9
// and a draw of 1 gives 14. The modifier leaves the random part alone: at 0 the blow still deals 5
// to 10. Halves round to the even neighbour: attack 5 at level 3 with the middle draw makes 7.5 +
// 5 = 12.5, which becomes 12.
TEST_F(BattleAbilityTest, DamageIsTheRandomPartPlusTheLevelShareOfAttackTimesTheModifier) {
    struct Case {
        int attack;
        int level;
        float modifier;
        float draw;  // unit draw of the random part
        int damage;
    };
    const Case cases[] = {
        {9, 1, 1, 0, 8},     {9, 1, 1, 1, 13},  // claw at level 1: R + 3
        {9, 1, 0, 0, 5},     {9, 1, 0, 1, 10},  // a quick-time event without a success
        {12, 2, 0.5f, 0, 9}, {12, 2, 0.5f, 1, 14}, {5, 3, 1, 0.5f, 12},  // 12.5 goes to the even 12
        {6, 3, 1, 0.5f, 14},                                             // 13.5 goes to the even 14
        {7, 3, 1, 0.5f, 14},                                             // 14.5 goes to the even 14
        {9, 1, 1, 0.5f, 10},                                             // 10.5 goes to the even 10
    };
    for (const Case& c : cases) {
        FakeCombatant caster(c.attack, {}, {c.level, 0, 0, 0});
        FakeCombatant target;
        engine::Random::Shared().Script({c.draw});
        auto action = Cast(Abilities::ClawAttack, caster, {&target}, c.modifier);
        EXPECT_EQ(action->Damage, c.damage) << c.attack << " " << c.level << " " << c.modifier;
        EXPECT_EQ(target.damages, std::vector<int>{c.damage});
    }
}

// Written out instead of using Cast, because Cast raises the casting frame itself and the state
// between Execute and that frame is what matters here.
TEST_F(BattleAbilityTest, AClawWaitsForTheCastingFrameAndCompletesOnce) {
    FakeCombatant caster(9);
    FakeCombatant target;
    target.position = {2, 0, 0};
    target.forward = {1, 0, 0};
    auto action = std::make_shared<ActionParams>();
    action->caster = &caster;
    action->targets = {&target};
    action->ability = BattleAbilityResource::CreateAbilityInstance(Abilities::ClawAttack);
    action->ability->AbilityComplete.Subscribe([this] { ++completions; }).Release();
    action->ability->Execute(action);

    EXPECT_EQ(caster.triggers, std::vector<std::string>{"attack2"});
    EXPECT_TRUE(target.damages.empty());
    caster.castFrame.Raise();
    ASSERT_EQ(target.damages.size(), 1u);
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(effects.hits.size(), 1u);
    EXPECT_EQ(effects.hits[0], engine::Vector3(5, 1, 0));  // position + up + 3 forward

    caster.castFrame.Raise();  // a later casting frame belongs to no action of this ability
    EXPECT_EQ(target.damages.size(), 1u);
    EXPECT_EQ(completions, 1);
}

// The effects land in reverse order to show that completion belongs to whichever lands first, not
// to the first target in the list. The later landing still deals its damage, and both targets take
// the one number stored in the action, not a roll of their own.
TEST_F(BattleAbilityTest, SeveralTargetsAllLandButTheFirstLandingCompletes) {
    FakeCombatant caster;
    FakeCombatant first;
    FakeCombatant second;
    second.position = {4, 0, 0};
    auto action = Cast(Abilities::VolcanoBlast, caster, {&first, &second});
    EXPECT_EQ(caster.triggers, std::vector<std::string>{"ranged"});
    ASSERT_EQ(effects.pinned.size(), 2u);
    EXPECT_EQ(effects.pinned[1].kind, ParticleEffects::VolcanoBlast);
    EXPECT_EQ(effects.pinned[1].spawnPos, engine::Vector3(4, 0, 0));
    EXPECT_FALSE(effects.pinned[1].asChild);
    EXPECT_EQ(completions, 0);

    effects.LandPinned(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(second.damages, std::vector<int>{action->Damage});
    effects.LandPinned(0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(first.damages, std::vector<int>{action->Damage});
    EXPECT_EQ(effects.hits.size(), 2u);
}

TEST_F(BattleAbilityTest, ABreathLeavesTheMouthFacingTheTarget) {
    FakeCombatant caster;
    caster.position = {1, 0, 0};
    FakeCombatant target;
    target.position = {0, 0, 6};
    auto action = Cast(Abilities::FireBreath, caster, {&target});
    ASSERT_EQ(effects.pinned.size(), 1u);
    EXPECT_EQ(effects.pinned[0].kind, ParticleEffects::FireBreath);
    // The breath starts one up and one along z from the caster: (1, 0, 0) becomes (1, 1, 1). The
    // point it looks at is the target raised by the same one up, so (0, 0, 6) becomes (0, 1, 6).
    EXPECT_EQ(effects.pinned[0].spawnPos, engine::Vector3(1, 1, 1));
    EXPECT_EQ(effects.pinned[0].lookAt, engine::Vector3(0, 1, 6));
    EXPECT_FALSE(effects.pinned[0].asChild);
    effects.LandPinned(0);
    EXPECT_EQ(target.damages.size(), 1u);
    EXPECT_EQ(completions, 1);
}

TEST_F(BattleAbilityTest, ARayStrikesWhatItReaches) {
    FakeCombatant caster;
    FakeCombatant target;
    auto action = Cast(Abilities::ThunderRay, caster, {&target});
    ASSERT_EQ(effects.rays.size(), 1u);
    EXPECT_EQ(effects.rays[0].kind, ParticleEffects::ThunderRay);
    EXPECT_EQ(effects.rays[0].caster, &caster);
    // A ray reports both whom it struck and where. The hit effect has to appear at the reported
    // point, so the test passes one of its own choosing and looks for exactly that.
    effects.rays[0].landed(target, engine::Vector3(7, 7, 7));
    EXPECT_EQ(target.damages, std::vector<int>{action->Damage});
    EXPECT_EQ(effects.hits, std::vector<engine::Vector3>{engine::Vector3(7, 7, 7)});
    EXPECT_EQ(completions, 1);
}

// A heal takes the action's Damage number and hands it to the healing call, so no damage may be
// recorded. The shield passes a fixed time instead. Both actions share the fixture's counter,
// hence 2 completions at the end.
TEST_F(BattleAbilityTest, HealRestoresTheNumberAndShieldLastsFifteenSeconds) {
    FakeCombatant caster;
    FakeCombatant ally;
    auto heal = Cast(Abilities::Heal, caster, {&ally});
    ASSERT_EQ(effects.pinned.size(), 1u);
    EXPECT_EQ(effects.pinned[0].kind, ParticleEffects::Heal);
    effects.LandPinned(0);
    EXPECT_EQ(ally.healings, std::vector<int>{heal->Damage});
    EXPECT_TRUE(ally.damages.empty());

    auto shield = Cast(Abilities::Shield, caster, {&ally});
    ASSERT_EQ(effects.pinned.size(), 2u);
    EXPECT_EQ(effects.pinned[1].kind, ParticleEffects::Shield);
    EXPECT_TRUE(effects.pinned[1].asChild);
    effects.LandPinned(1);
    EXPECT_EQ(ally.shieldSeconds, std::vector<float>{15});
    EXPECT_EQ(ally.healings.size(), 1u);
    EXPECT_TRUE(ally.damages.empty());
    EXPECT_EQ(completions, 2);
}

// The rows show that the range follows the ability's level and not the attack: level 2 with attack
// 50 gives 10 to 20, level 3 with attack 10 gives 12 to 22, 2 more at each end.
TEST_F(BattleAbilityTest, PoisonTicksFiveTimesInItsShiftedRangeAndCompletesAtOnce) {
    struct Case {
        int level;
        int attack;
        float low;
        float high;
    };
    const Case cases[] = {{2, 50, 10, 20}, {3, 10, 12, 22}};
    for (const Case& c : cases) {
        // The first level slot is the claw's and stays 1; poison is the first listed ability and
        // so reads the second slot.
        FakeCombatant caster(c.attack, {Abilities::Poison}, {1, c.level, 0, 0});
        FakeCombatant target;
        // One fixture serves both rows, so the records are cleared; otherwise index 0 below would
        // still be the effect of the row before.
        completions = 0;
        effects.pinned.clear();
        auto action = Cast(Abilities::Poison, caster, {&target});
        EXPECT_EQ(caster.triggers, std::vector<std::string>{"attack2"});
        ASSERT_EQ(effects.pinned.size(), 1u);
        EXPECT_EQ(effects.pinned[0].kind, ParticleEffects::Poison);
        EXPECT_TRUE(effects.pinned[0].asChild);
        EXPECT_TRUE(target.damages.empty());  // the blow itself deals nothing
        effects.LandPinned(0);
        EXPECT_EQ(completions, 1);
        ASSERT_TRUE(target.poison);
        // A second reference, because the target lets go of its own when the poison ends and
        // Advance is called once more after that.
        auto poison = target.poison;
        EXPECT_EQ(poison->damagePerInterval, (std::pair{c.low, c.high}));

        engine::Random::Shared().Script({0, 1});
        poison->Advance(3.5f);
        EXPECT_TRUE(target.damages.empty());
        // The interval is 4 seconds: 3.5 brought no tick, the next 0.5 completes the first
        // interval, and four steps of 4 bring the other ticks. The scripted draws 0 and 1 are used
        // in turn and start over, so the level 2 row gives 10, 20, 10, 20, 10. The fifth tick
        // clears the poison, and further time adds nothing.
        for (int tick = 0; tick < 5; ++tick) poison->Advance(tick == 0 ? 0.5f : 4.0f);
        const int low = static_cast<int>(c.low);
        const int high = static_cast<int>(c.high);
        EXPECT_EQ(target.damages, (std::vector<int>{low, high, low, high, low}));
        EXPECT_EQ(target.poisonCleared, 1);
        EXPECT_FALSE(target.poison);
        poison->Advance(10);
        EXPECT_EQ(target.damages.size(), 5u);
    }
}

// At howl levels 1 and 2 one ally may join the leader, at level 3 two, and the size of the side is
// the upper limit. Level 3 on a side of 2 sends 2, level 1 on a side of 3 also sends 2, and a
// leader alone sends 1.
TEST_F(BattleAbilityTest, FlankingSendsTheLeaderAndItsAllowanceOfAllies) {
    struct Case {
        int level;
        int sideSize;
        int strikers;
    };
    const Case cases[] = {{3, 2, 2}, {3, 3, 3}, {1, 3, 2}, {2, 3, 2}, {3, 1, 1}};
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<FakeCombatant>> side;
        FakeTeam team;
        for (int i = 0; i < c.sideSize; ++i) {
            side.push_back(std::make_unique<FakeCombatant>(10, std::vector{Abilities::LeaderHowl}));
            team.members.push_back(side.back().get());
        }
        // The leader stands second when the side allows, so the walk order shows.
        FakeCombatant& leader = *side[c.sideSize > 1 ? 1 : 0];
        leader.SetLevels({1, c.level, 0, 0});
        FakeCombatant target;
        effects.pinned.clear();
        completions = 0;
        auto action = Cast(Abilities::LeaderHowl, leader, {&target}, 0.5f, &team);
        ASSERT_EQ(effects.pinned.size(), 2u);  // the howl at the start and at the casting frame
        EXPECT_EQ(effects.pinned[1].target, &leader);
        // The landing of the second howl, the one from the casting frame, is followed by the
        // handing out of the blows. The group action is still open at that point.
        effects.LandPinned(1);
        EXPECT_EQ(leader.desubscribed, 1);

        int strikers = 0;
        for (auto& member : side) {
            // A striker gets an action of its own with itself as caster. Targets, team and
            // modifier are carried over from the group action, while quick-time events and the
            // battle camera are switched off.
            for (const auto& blow : member->performed) {
                ++strikers;
                EXPECT_EQ(blow->caster, member.get());
                EXPECT_EQ(blow->targets, action->targets);
                EXPECT_EQ(blow->team, &team);
                EXPECT_FLOAT_EQ(blow->DamageModifier, 0.5f);
                EXPECT_FALSE(blow->canPlayQTEs);
                EXPECT_FALSE(blow->canAnimateBattleCamera);
                EXPECT_TRUE(blow->isPlayerAction);
                EXPECT_EQ(blow->ability->Data().Name(), "Flanking Attack");
                EXPECT_EQ(blow->ability->Data().AbilityKey(), Abilities::ClawAttack);
                EXPECT_EQ(blow->ability->Data().AttackTrigger(), "attack2");
                EXPECT_FALSE(blow->ability->Data().HasQTE());
                EXPECT_EQ(blow->ability->Data().BaseDamageRange(), (std::pair{10.0f, 20.0f}));
            }
        }
        EXPECT_EQ(strikers, c.strikers) << c.level << " " << c.sideSize;
        ASSERT_EQ(leader.performed.size(), 1u);
        EXPECT_EQ(side[0]->performed.size(), 1u);  // the first ally in list order always joins
        EXPECT_EQ(completions, 0);

        // The leader's own blow lands: the leader takes the group action back and completes it.
        auto own = leader.performed[0];
        // The fake records the blow it is asked to perform and does not run it, so the test
        // executes it and raises the frame by hand. The allies' blows stay unplayed, which shows
        // that the group action waits for the leader's blow alone.
        own->ability->Execute(own);
        leader.castFrame.Raise();
        EXPECT_EQ(target.damages.size(), 1u);
        ASSERT_EQ(leader.replaced.size(), 1u);
        EXPECT_EQ(leader.replaced[0], action);
        EXPECT_EQ(completions, 1);
    }
}

// The action holds its ability, and the inner block lets go of the action while the effects fake
// still has the landing callback. Calling that callback afterwards must neither deal damage nor
// report completion, because an effect on screen can outlive the action that started it.
TEST_F(BattleAbilityTest, AnAbilityDroppedBeforeItsEffectLandsDoesNothing) {
    FakeCombatant caster;
    FakeCombatant target;
    { auto action = Cast(Abilities::RockAttack, caster, {&target}); }
    ASSERT_EQ(effects.pinned.size(), 1u);
    effects.LandPinned(0);
    EXPECT_TRUE(target.damages.empty());
    EXPECT_EQ(completions, 0);
}

TEST_F(BattleAbilityTest, TwoInstancesOfOneKeyAreIndependent) {
    FakeCombatant caster;
    FakeCombatant target;
    // Separate counters are needed because the fixture's counter adds up both instances. The first
    // pinned effect belongs to the first instance, so its landing must complete that one and leave
    // the second open, even though key, caster and target are the same.
    int firstCompletions = 0;
    int secondCompletions = 0;
    auto first = Cast(Abilities::Heal, caster, {&target});
    first->ability->AbilityComplete.Subscribe([&] { ++firstCompletions; }).Release();
    auto second = Cast(Abilities::Heal, caster, {&target});
    second->ability->AbilityComplete.Subscribe([&] { ++secondCompletions; }).Release();
    effects.LandPinned(0);
    EXPECT_EQ(firstCompletions, 1);
    EXPECT_EQ(secondCompletions, 0);
    EXPECT_TRUE(first->ability->IsComplete());
    EXPECT_FALSE(second->ability->IsComplete());
}

TEST_F(BattleAbilityTest, WithoutAnEffectsServiceEffectsLandAtOnce) {
    // With no service there is nobody to report a landing, so the ability has to land its effect
    // itself or the action would never complete. Three keys go through this path, giving three
    // blows and three completions from the casting frame alone.
    engine::Service<IAbilityEffects>::Reset();
    FakeCombatant caster;
    FakeCombatant target;
    for (Abilities key : {Abilities::FrostBreath, Abilities::FireRay, Abilities::BlueFire}) {
        Cast(key, caster, {&target});
    }
    EXPECT_EQ(target.damages.size(), 3u);
    EXPECT_EQ(completions, 3);
}

TEST(AbilityDataTest, AQuickTimeAbilityTakesItsListAndCopiesShareIt) {
    engine::AudioClipLibrary::Shared().LoadShippedClips();
    QTE::QTEAssetLibrary::SetDirectory(std::filesystem::path(KESTRUNE_SOURCE_ASSETS_DIR) / "qte");
    ASSERT_TRUE(QTE::QTEAssetLibrary::LoadAll()) << QTE::QTEAssetLibrary::FirstFault();
    Ability claw(AbilityClass::Melee, "Claw Attack", {5, 10}, false, "attack2", true, Abilities::ClawAttack,
                 ParticleEffects::ClawAttack);
    ASSERT_TRUE(claw.AbilityQTEs());
    EXPECT_EQ(claw.AbilityQTEs()->abilityToUseOn, "ClawAttack");
    // The level is not copied: the copy starts at 0 although the original stands at 2, while both
    // give the same list.
    claw.SetLevel(2);
    Ability copy(claw);
    EXPECT_EQ(copy.AbilityQTEs(), claw.AbilityQTEs());
    EXPECT_EQ(copy.Level(), 0);

    Ability heal(AbilityClass::Heal, "Heal", {20, 40}, true, "ranged", true, Abilities::Heal,
                 ParticleEffects::Heal);
    EXPECT_FALSE(heal.AbilityQTEs());  // no list names it
    QTE::QTEAssetLibrary::SetDirectory(std::filesystem::path(KESTRUNE_SOURCE_ASSETS_DIR) / "qte");
}

// The catalogue may be built before the quick-time assets are read; its blows must still get their
// events once they are.
TEST(AbilityDataTest, AnAbilityMadeBeforeTheQuickTimeAssetsFindsItsListOnceTheyAreRead) {
    engine::AudioClipLibrary::Shared().LoadShippedClips();
    // After this call no list is held until LoadAll has run, which is why AbilityQTEs comes back
    // empty further down.
    QTE::QTEAssetLibrary::SetDirectory(std::filesystem::path(KESTRUNE_SOURCE_ASSETS_DIR) / "qte");
    Ability claw(AbilityClass::Melee, "Claw Attack", {5, 10}, false, "attack2", true, Abilities::ClawAttack,
                 ParticleEffects::ClawAttack);
    // Copied while there is no list to copy. That both objects find the same one later shows that
    // the list is not fixed at construction or at copying.
    Ability copy(claw);
    EXPECT_FALSE(claw.AbilityQTEs());
    ASSERT_TRUE(QTE::QTEAssetLibrary::LoadAll()) << QTE::QTEAssetLibrary::FirstFault();
    ASSERT_TRUE(claw.AbilityQTEs());
    EXPECT_EQ(claw.AbilityQTEs()->abilityToUseOn, "ClawAttack");
    EXPECT_EQ(copy.AbilityQTEs(), claw.AbilityQTEs());
    QTE::QTEAssetLibrary::SetDirectory(std::filesystem::path(KESTRUNE_SOURCE_ASSETS_DIR) / "qte");
}

TEST(AbilityDataTest, TheDoomshroudPairIsPoisonAndVolcano) {
    // Arrays compare element by element, so the order counts too: poison comes first.
    EXPECT_EQ(AbilityResource::GetDoomshroudWolfAbilities(),
              (std::array{Abilities::Poison, Abilities::VolcanoBlast}));
}

}  // namespace
}  // namespace Kestrune
