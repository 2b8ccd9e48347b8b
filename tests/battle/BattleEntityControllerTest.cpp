#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineFixture.h"
#include "battle/ActionParams.h"
#include "battle/BattleAbility.h"
#include "battle/BattleAbilityResource.h"
#include "battle/BattleElephantController.h"
#include "battle/BattleEntityData.h"
#include "battle/BattleMovement.h"
#include "battle/BattleWolfController.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/Label.h"
#include "ui/FloatingDamageOverlay.h"

namespace Kestrune {
namespace {

class BattleEntityControllerTest : public test::EngineFixture {
protected:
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
        controller->InitializeOverlays(nullptr, body->GetComponent<FloatingDamageOverlay>());
        RunFrames(1);
        return controller;
    }
    static std::string LastText(BattleEntityController& c) {
        const auto& entries = c.Owner().GetComponent<engine::ui::FloatingText>()->Entries();
        return entries.empty() ? "" : engine::ui::FloatingText::Format(entries.back());
    }
    std::shared_ptr<ActionParams> Action(BattleEntityController& caster, BattleEntityController& target,
                                         Abilities ability) {
        auto action = std::make_shared<ActionParams>();
        action->caster = &caster;
        action->targets = {&target};
        action->ability = BattleAbilityResource::CreateAbilityInstance(ability);
        return action;
    }
};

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
    engine::Ref<engine::GameObject> body(&wolf->Owner());

    wolf->ApplyDamage(150);
    wolf->ApplyDamage(10);  // a blow still under way
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(wolf->CurrentHealth(), -50);
    EXPECT_TRUE(wolf->AttackTimer().paused);
    RunFor(2.5);
    EXPECT_TRUE(body.Get());
    RunFor(0.2);
    EXPECT_FALSE(body.Get());
    EXPECT_TRUE(IBattleCombatant::IsGone(wolf));
}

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
    RunFor(5);
    EXPECT_EQ(finished, 1);
}

TEST_F(BattleEntityControllerTest, ARangedActionStaysInPlaceAndEndsTwoSecondsAfterItLanded) {
    auto* wolf = Spawn("Wolf", {0, 0, 0});
    auto* bull = Spawn("Bull", {0, 0, 10});
    int finished = 0;
    auto f = wolf->ActionFinished.Subscribe([&](BattleEntityController&) { ++finished; });
    auto action = Action(*wolf, *bull, Abilities::ArrowAttack);
    bool landed = false;
    auto c = action->ability->AbilityComplete.Subscribe([&] { landed = true; });

    wolf->PerformAction(action);
    ASSERT_TRUE(RunUntil([&] { return landed; }, 5));
    EXPECT_NEAR(wolf->Position().z, 0, 0.001);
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
    wolf->ReachedQuicktimeFrame(1);
    EXPECT_EQ(quickTime, 0);
    wolf->ReachedQuicktimeFrame(0);
    EXPECT_EQ(quickTime, 1);
}

TEST_F(BattleEntityControllerTest, ADeadCasterTakesNoAction) {
    auto* wolf = Spawn("Wolf", {0, 0, 0});
    auto* bull = Spawn("Bull", {0, 0, 10});
    wolf->SetCurrentHealth(0);
    wolf->PerformAction(Action(*wolf, *bull, Abilities::ClawAttack));
    EXPECT_FALSE(wolf->Acting());
}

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
    movement->MoveToPosition({0, 0, 3}, 0.5f);
    RunFor(1);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(movement->OwnerTransform().Position().z, 3, 1e-4);
    movement->MoveToPosition({0, 0, 0}, 0);
    EXPECT_EQ(arrived, 2);  // a move of no time reports at once
}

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
