/*
 * Drives the combatant controllers and the movement component through simulated time and checks
 * what blows, shields, poison, healing, deaths and actions leave behind. A test spawns its
 * combatants, acts on a controller directly, lets time pass with RunFor or RunUntil, then reads
 * back health, floating text, positions and event counts. Spawned combatants start with floating
 * text but no entity overlay; the test of on-screen deaths adds one that it controls itself. The
 * movement tests at the end do without a controller. Time checks sit slightly before and after the
 * expected moment, because time advances in whole frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "battle/ActionParams.h"
#include "battle/BattleAbility.h"
#include "battle/BattleAbilityResource.h"
#include "battle/BattleElephantController.h"
#include "battle/BattleEntityData.h"
#include "battle/BattleIdleEnteredSMB.h"
#include "battle/BattleMovement.h"
#include "battle/BattleWolfController.h"
#include "battle/IBattleEntityOverlay.h"
#include "battle/PoisonParticles.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/Label.h"
#include "ui/widgets/FloatingDamageOverlay.h"

namespace Kestrune {
namespace {

// Records what the controller sends to its overlay, and lets a test decide whether the combatant
// counts as on screen and when its health bar has run down.
class FakeOverlay : public engine::Component, public IBattleEntityOverlay {
public:
    void SetTimeBar(float fill) override { timeBar = fill; }
    void SetHealth(int health, int) override { shownHealth = health; }
    bool OnScreen() const override { return onScreen; }
    engine::Event<>& HealthBarDepleted() override { return depleted; }
    void DestroyOverlay() override { ++destroyed; }

    // Both readings start at -1, so a field that was not written can be told from one set to 0.
    float timeBar = -1;
    int shownHealth = -1;
    bool onScreen = true;
    // A count rather than a flag, so that a second destruction would show as 2.
    int destroyed = 0;
    engine::Event<> depleted;
};

class BattleEntityControllerTest : public test::EngineFixture {
protected:
    // Builds a combatant in a fixed order: components inside Build, then data, then overlays, then
    // one frame. The controller pointer is null until the Build callback has run, so nothing may
    // use it earlier. Pass another controller type as the template argument to replace the wolf.
    template <class Controller = BattleWolfController>
    Controller* Spawn(const char* name, engine::Vector3 position, int health = 100, int attack = 10) {
        engine::GameObject* body = Create(name);
        body->transform.SetPosition(position);
        Controller* controller = nullptr;
        Build([&] {
            body->AddComponent<engine::Animator>("Wolf");
            body->AddComponent<BattleMovement>();
            body->AddComponent<engine::ui::Label>();
            body->AddComponent<engine::ui::FloatingText>();
            body->AddComponent<FloatingDamageOverlay>();
            controller = body->AddComponent<Controller>();
        });
        controller->SetBattleEntityData(std::make_shared<BattleEntityData>(
            Attributes(health, attack, 10, 10),
            AbilitySet({Abilities::FireBreath}, std::vector<int>{1, 1, 0, 0}, 1)));
        // The null entity overlay leaves floating text as the sole display; a test that needs an
        // overlay calls InitializeOverlays again with its own.
        controller->InitializeOverlays(nullptr, body->GetComponent<FloatingDamageOverlay>());
        RunFrames(1);
        return controller;
    }
    // Gives an empty string when nothing has been shown, so back() is reached only with an entry
    // present and a test fails on the comparison instead.
    static std::string LastText(BattleEntityController& c) {
        const auto& entries = c.Owner().GetComponent<engine::ui::FloatingText>()->Entries();
        return entries.empty() ? "" : engine::ui::FloatingText::Format(entries.back());
    }
    // Pairs one caster with one target and a newly requested ability. A test that listens to the
    // ability must subscribe before it passes the action to PerformAction.
    std::shared_ptr<ActionParams> Action(BattleEntityController& caster, BattleEntityController& target,
                                         Abilities ability) {
        auto action = std::make_shared<ActionParams>();
        action->caster = &caster;
        action->targets = {&target};
        action->ability = BattleAbilityResource::CreateAbilityInstance(ability);
        return action;
    }
};

TEST_F(BattleEntityControllerTest, TheFirstBattleIdleRestartsAtARandomPointAndLaterOnesDoNot) {
    // The registry is shared beyond this test, so its content is saved before the registration and
    // put back straight after the spawn. The wolf has to be spawned in between to pick the
    // behaviour up; the assertion below confirms that it keeps it after the restore.
    const auto registered = engine::StateBehaviourRegistry::Snapshot();
    BattleIdleEnteredSMB::Register();
    BattleWolfController* wolf = Spawn("Wolf", {0, 0, 0});
    engine::StateBehaviourRegistry::Restore(registered);
    engine::Animator* anim = wolf->Owner().GetComponent<engine::Animator>();
    ASSERT_FALSE(anim->GetBehaviours<BattleIdleEnteredSMB>().empty());

    anim->Play("BattleIdle2");
    EXPECT_TRUE(anim->IsInState("BattleIdle2"));
    // The starting point is random, so only its range can be checked. It must lie above 0, or it
    // could not be told from an ordinary start.
    const float offset = anim->NormalizedTime();
    EXPECT_GT(offset, 0.0f);
    EXPECT_LE(offset, 1.0f);

    anim->Play("BattleIdle");  // a later entry, into any idle state, starts at its beginning
    EXPECT_EQ(anim->NormalizedTime(), 0.0f);
}

// The first shield would end at 15 seconds. Renewed at 10, it ends at 25 instead: still up at 20,
// gone at 25.1. The lengths are not added together, which would give 30.
TEST_F(BattleEntityControllerTest, AShieldTurnsBlowsAwayAndARenewedShieldLastsItsOwnLength) {
    auto* wolf = Spawn("Wolf", {0, 0, 0});
    wolf->SetShield(nullptr, 15);
    wolf->ApplyDamage(30);
    EXPECT_EQ(wolf->CurrentHealth(), 100);
    EXPECT_EQ(LastText(*wolf), "Shielded!");

    RunFor(10);
    wolf->SetShield(nullptr, 15);
    RunFor(10);  // past the first shield's end
    EXPECT_TRUE(wolf->HasShield());
    RunFor(5.1);
    EXPECT_FALSE(wolf->HasShield());
    wolf->ApplyDamage(30);
    EXPECT_EQ(wolf->CurrentHealth(), 70);
    EXPECT_EQ(LastText(*wolf), "-30");
}

// Poison of 5 damage every 4 seconds ticks at 4, 8, 12, 16 and 20, and the shield of 6 seconds
// covers the first tick alone. A blocked tick still uses up one of the five, so health ends at 100
// - 4 * 5 = 80.
TEST_F(BattleEntityControllerTest, APoisonTickOnAShieldedCombatantIsTurnedAwayAndThePoisonTicksOn) {
    auto* wolf = Spawn("Wolf", {0, 0, 0});
    auto poison = std::make_shared<PoisonParticles>(*wolf);
    wolf->SetPoison(poison);
    // Equal ends of the damage range make each tick exactly 5, so the health checks can be exact.
    poison->StartPoison({5, 5}, 4, 5);
    wolf->SetShield(nullptr, 6);
    RunFor(4.05);
    EXPECT_EQ(wolf->CurrentHealth(), 100);
    EXPECT_EQ(LastText(*wolf), "Shielded!");
    RunFor(4);
    EXPECT_EQ(wolf->CurrentHealth(), 95);
    RunFor(12.1);
    EXPECT_EQ(wolf->CurrentHealth(), 80);  // five ticks in all, the first turned away
    EXPECT_FALSE(wolf->HasPoison());
}

// The old effect stops playing as soon as the new poison is set, but its object goes a little
// later, within the 0.6 seconds run below.
TEST_F(BattleEntityControllerTest, APoisonsEffectStopsWhenItEndsOrANewPoisonTakesOver) {
    auto* wolf = Spawn("Wolf", {0, 0, 0});
    auto poisonWithEffect = [&](const char* name) {
        engine::GameObject* effect = Create(name, &wolf->Owner());
        engine::ParticleSystem* particles = nullptr;
        Build([&] { particles = effect->AddComponent<engine::ParticleSystem>(); });
        particles->Play();
        auto poison = std::make_shared<PoisonParticles>(*wolf);
        poison->particleSystem = particles;
        wolf->SetPoison(poison);
        poison->StartPoison({1, 1}, 4, 5);
        // Refs are returned rather than raw pointers because the effect objects are destroyed
        // during the test, and a Ref to a destroyed object tests false.
        return std::pair{engine::Ref<engine::GameObject>(effect),
                         engine::Ref<engine::ParticleSystem>(particles)};
    };
    auto [first, firstParticles] = poisonWithEffect("FirstPoison");
    RunFor(4.05);
    auto [second, secondParticles] = poisonWithEffect("SecondPoison");
    EXPECT_FALSE(firstParticles->IsPlaying());
    RunFor(0.6);
    EXPECT_FALSE(first);
    EXPECT_TRUE(secondParticles->IsPlaying());

    // The second poison starts at 4.05 seconds and has its last tick at 24.05; this run ends at
    // 24.65, which leaves time for its effect to go as well. Health is 100 - 1 - 5 = 94.
    RunFor(20);
    EXPECT_EQ(wolf->CurrentHealth(), 94);  // one tick of the first, five of the second
    EXPECT_FALSE(wolf->HasPoison());
    EXPECT_FALSE(second);
}

TEST_F(BattleEntityControllerTest, ADeathOnScreenWaitsForTheHealthBarAndOffScreenItDoesNot) {
    auto* seen = Spawn("Seen", {0, 0, 0});
    auto* unseen = Spawn("Unseen", {5, 0, 0});
    FakeOverlay* overlays[2] = {};
    Build([&] {
        overlays[0] = seen->Owner().AddComponent<FakeOverlay>();
        overlays[1] = unseen->Owner().AddComponent<FakeOverlay>();
    });
    // Must be set before the blow, since it decides whether the death waits for the bar.
    overlays[1]->onScreen = false;
    seen->InitializeOverlays(overlays[0], nullptr);
    unseen->InitializeOverlays(overlays[1], nullptr);

    seen->ApplyDamage(500);
    unseen->ApplyDamage(500);
    // The overlay is given the health below zero, 100 - 500 = -400, not a value cut off at 0.
    EXPECT_EQ(overlays[0]->shownHealth, -400);
    EXPECT_EQ(overlays[0]->destroyed, 0);  // the bar still runs down
    EXPECT_EQ(overlays[1]->destroyed, 1);  // killed at once
    overlays[0]->depleted.Raise();
    EXPECT_EQ(overlays[0]->destroyed, 1);
    // A bar that reports again after the death must not destroy the overlay a second time.
    overlays[0]->depleted.Raise();
    EXPECT_EQ(overlays[0]->destroyed, 1);
}

// The text shows the amount offered, even when none of it fits: at full health +25 is displayed
// and health stays 100. Below the total it counts in full, 100 - 40 + 25 = 85.
TEST_F(BattleEntityControllerTest, HealingStopsAtTheTotalAndStillShows) {
    auto* wolf = Spawn("Wolf", {0, 0, 0});
    wolf->ApplyHealing(25);
    EXPECT_EQ(wolf->CurrentHealth(), 100);
    EXPECT_EQ(LastText(*wolf), "+25");
    wolf->ApplyDamage(40);
    wolf->ApplyHealing(25);
    EXPECT_EQ(wolf->CurrentHealth(), 85);
}

TEST_F(BattleEntityControllerTest, AnOverkillDiesOnceAndTheBodyGoesAfterItsDelay) {
    auto* wolf = Spawn("Wolf", {0, 0, 0});
    wolf->teamIndex = 1;
    int killed = 0;
    auto connection = wolf->Killed().Subscribe([&](IBattleCombatant&) { ++killed; });
    // Lets the test ask whether the body still exists after its destruction.
    engine::Ref<engine::GameObject> body(&wolf->Owner());

    wolf->ApplyDamage(150);
    // Ignored, because the combatant is already dead: health stays at 100 - 150 = -50 instead of
    // falling to -60, and Killed is not raised again.
    wolf->ApplyDamage(10);  // a blow still under way
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(wolf->CurrentHealth(), -50);
    EXPECT_TRUE(wolf->AttackTimer().paused);
    // The body is still there at 2.5 seconds and gone by 2.7.
    RunFor(2.5);
    EXPECT_TRUE(body.Get());
    RunFor(0.2);
    EXPECT_FALSE(body.Get());
    EXPECT_TRUE(IBattleCombatant::IsGone(wolf));
}

// The wolf leaves z = 0, strikes from halfway to the bull at z = 10 and returns. The damage is
// checked only as a loss, not as an exact amount.
TEST_F(BattleEntityControllerTest, AWolfsClawJumpsInStrikesAndLandsBackOnItsSpot) {
    auto* wolf = Spawn("Wolf", {0, 0, 0});
    auto* bull = Spawn("Bull", {0, 0, 10});
    int finished = 0, quickTime = 0;
    auto f = wolf->ActionFinished.Subscribe([&](BattleEntityController&) { ++finished; });
    auto q = wolf->ReachedQuicktimeAnimationFrame.Subscribe([&] { ++quickTime; });

    wolf->PerformAction(Action(*wolf, *bull, Abilities::ClawAttack));
    RunFor(1.3);
    EXPECT_NEAR(wolf->Position().z, 5, 0.01);  // the midpoint
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 10));
    EXPECT_LT(bull->CurrentHealth(), 100);
    EXPECT_EQ(quickTime, 1);
    EXPECT_NEAR(wolf->Position().z, 0, 0.01);
    // Runs well past the end to catch a second report of the same action.
    RunFor(5);
    EXPECT_EQ(finished, 1);
}

TEST_F(BattleEntityControllerTest, ARangedActionStaysInPlaceAndEndsTwoSecondsAfterItLanded) {
    auto* wolf = Spawn("Wolf", {0, 0, 0});
    auto* bull = Spawn("Bull", {0, 0, 10});
    int finished = 0;
    auto f = wolf->ActionFinished.Subscribe([&](BattleEntityController&) { ++finished; });
    // Kept in a local so that the test can subscribe to this ability's completion before the
    // action starts.
    auto action = Action(*wolf, *bull, Abilities::ArrowAttack);
    bool landed = false;
    auto c = action->ability->AbilityComplete.Subscribe([&] { landed = true; });

    wolf->PerformAction(action);
    ASSERT_TRUE(RunUntil([&] { return landed; }, 5));
    EXPECT_NEAR(wolf->Position().z, 0, 0.001);
    // Measured from the landing, not from the start of the action: unfinished after 1.9 seconds,
    // finished after 2.1.
    RunFor(1.9);
    EXPECT_EQ(finished, 0);
    RunFor(0.2);
    EXPECT_EQ(finished, 1);
}

TEST_F(BattleEntityControllerTest, TheQuickTimeMarkMustMatchTheAbilitysReach) {
    auto* wolf = Spawn<BattleElephantController>("Wolf", {0, 0, 0});
    auto* bull = Spawn("Bull", {0, 0, 10});
    int quickTime = 0;
    auto q = wolf->ReachedQuicktimeAnimationFrame.Subscribe([&] { ++quickTime; });
    wolf->PerformAction(Action(*wolf, *bull, Abilities::ClawAttack));
    // No frame runs after PerformAction, so both marks come from these direct calls. For the claw
    // attack, mark 1 is ignored and mark 0 raises the event.
    wolf->ReachedQuicktimeFrame(1);
    EXPECT_EQ(quickTime, 0);
    wolf->ReachedQuicktimeFrame(0);
    EXPECT_EQ(quickTime, 1);
}

TEST_F(BattleEntityControllerTest, ACasterThatDiesMidActionEndsItOnce) {
    auto* wolf = Spawn("Wolf", {0, 0, 0});
    auto* bull = Spawn("Bull", {0, 0, 10});
    int finished = 0;
    auto f = wolf->ActionFinished.Subscribe([&](BattleEntityController&) { ++finished; });
    wolf->PerformAction(Action(*wolf, *bull, Abilities::ClawAttack));
    // Half a second in, the wolf is still on its way, as the claw test finds it at the midpoint
    // after 1.3 seconds.
    RunFor(0.5);
    wolf->ApplyDamage(1000);
    // The end is reported within ApplyDamage itself, before another frame runs. The five seconds
    // that follow show that the abandoned action does not report again.
    EXPECT_EQ(finished, 1);
    RunFor(5);
    EXPECT_EQ(finished, 1);
}

TEST_F(BattleEntityControllerTest, ADeadCasterTakesNoAction) {
    auto* wolf = Spawn("Wolf", {0, 0, 0});
    auto* bull = Spawn("Bull", {0, 0, 10});
    // Health is set directly, so the refusal is tested without a killing blow beforehand.
    wolf->SetCurrentHealth(0);
    wolf->PerformAction(Action(*wolf, *bull, Abilities::ClawAttack));
    EXPECT_FALSE(wolf->Acting());
}

// Puts the movement component alone on a body, with no controller or animator to act on it.
class BattleMovementTest : public test::EngineFixture {
protected:
    BattleMovement* Make() {
        BattleMovement* movement = nullptr;
        Build([&] { movement = Create("Body")->AddComponent<BattleMovement>(); });
        return movement;
    }
};

TEST_F(BattleMovementTest, ATimedMoveArrivesWhenItsTimeHasPassedAndReportsTheFrameAfter) {
    auto* movement = Make();
    int arrived = 0;
    auto c = movement->ArrivedAtPosition.Subscribe([&] { ++arrived; });
    engine.Step(1.0 / 30);
    movement->MoveToPosition({3, 0, 0}, 0.5f);
    int frames = 0;
    // The limit of 40 frames keeps a move that never arrives from looping forever. Half a second
    // at 30 frames per second is 15 frames, and the checks allow one either way for rounding.
    while (movement->OwnerTransform().Position().x < 3 - 1e-5f && frames < 40) {
        engine.Step(1.0 / 30);
        ++frames;
    }
    EXPECT_GE(frames, 14);
    EXPECT_LE(frames, 16);
    EXPECT_EQ(arrived, 0);
    engine.Step(1.0 / 30);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(movement->moving());
}

TEST_F(BattleMovementTest, ASecondMoveEndsTheFirstAndOnlyItReports) {
    auto* movement = Make();
    int arrived = 0;
    auto c = movement->ArrivedAtPosition.Subscribe([&] { ++arrived; });
    movement->MoveToPosition({3, 0, 0}, 0.5f);
    RunFor(0.2);
    // Redirects the body 0.2 seconds into the first move. The first move's end would fall within
    // the next second, so a leftover report from it would make the count 2.
    movement->MoveToPosition({0, 0, 3}, 0.5f);
    RunFor(1);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(movement->OwnerTransform().Position().z, 3, 1e-4);
    movement->MoveToPosition({0, 0, 0}, 0);
    EXPECT_EQ(arrived, 2);  // a move of no time reports at once
}

// Facing backwards is a turn of 180 degrees, and 180 / 10 = 18 seconds: still turning at 17.9,
// done by 18.1.
TEST_F(BattleMovementTest, TurningAroundAtTenDegreesASecondTakesEighteenSeconds) {
    auto* movement = Make();
    movement->FaceDirection({0, 0, -1});
    RunFor(17.9);
    EXPECT_TRUE(movement->rotating());
    RunFor(0.2);
    EXPECT_FALSE(movement->rotating());
    EXPECT_NEAR(movement->OwnerTransform().Forward().z, -1, 1e-3);
}

}  // namespace
}  // namespace Kestrune
