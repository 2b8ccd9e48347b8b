/*
 * Checks that the controller keeps one creature on each route of the open areas, through deaths,
 * escapes, battles and areas opening or closing, and that overlays follow their creatures. The
 * fixture opens areas by level or by VIP, and reads the population back from PreyMonitor. Time
 * matters throughout: a lost creature is replaced ten seconds later, and switching activity off or
 * closing the area must cancel that replacement, or a route would end up with two creatures.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/OversightModel.h"
#include "core/util/IntIdEventArgs.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIInput.h"
#include "game/MainSceneFixture.h"
#include "game/ScopedVipStore.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/currencies/EnergyContainer.h"
#include "wolves/levels/PlayerXpBank.h"
#include "world/AnimalPrey.h"
#include "world/Area.h"
#include "world/AreaPreyActivityController.h"
#include "world/AreaUnlockController.h"
#include "world/PreyActivityRoute.h"
#include "world/PreyMonitor.h"
#include "world/PreyOverlay.h"
#include "world/PreySpawner.h"

namespace {

using namespace Kestrune;

class AreaPreyActivityControllerTest : public test::MainSceneFixture {
protected:
    // Members are built before the constructor body runs, so this store is already in place when
    // the scene starts.
    test::ScopedVipStore vipStore;
    AreaPreyActivityControllerTest() {
        EXPECT_TRUE(StartMainScene());
        activity = engine.FindObjectOfType<AreaPreyActivityController>();
        monitor = engine.FindObjectOfType<PreyMonitor>();
        areas = engine.FindObjectOfType<AreaUnlockController>();
    }

    // Each call advances the game by one frame and returns a snapshot. Pointers from an earlier
    // call may refer to creatures removed since.
    std::vector<AnimalPrey*> Creatures() {
        RunFrames(1);  // removals land at the end of a frame
        return monitor->Preys();
    }

    // The isPrey check keeps fighting animals out of the count, whatever their preyType holds.
    // Dead creatures that have not been removed yet still count.
    int CountOf(PreyType kind) {
        int count = 0;
        for (AnimalPrey* prey : Creatures()) count += prey->isPrey && prey->preyType == kind;
        return count;
    }

    // The bank is set first, then the handler is called by hand with the same level, so both agree
    // when the areas are worked out.
    void LevelUpTo(int level) {
        PlayerXpBank* bank = OversightModel::Instance()->GetPlayerXpBank();
        bank->SetPlayerLevel(level);
        areas->OnPlayerLevelUp(*bank, IntIdEventArgs(level));
        RunFrames(1);
    }

    // VIP opens the territories without touching the player's level; the frame lets the new
    // creatures settle.
    void OpenAll() {
        vipStore.Start();
        RunFrames(1);
    }

    // No two living creatures share a route.
    void ExpectOnePerRoute() {
        // insert reports false for a route already in the set, so the second creature on a route
        // fails the check and is named. Two creatures without a route would fail as well. Dead and
        // escaped ones are skipped, as they no longer hold their route.
        std::set<const PreyActivityRoute*> routes;
        for (AnimalPrey* prey : Creatures()) {
            if (prey->CurrentPreyState() == PreyState::DEAD || prey->CurrentPreyState() == PreyState::ESCAPED)
                continue;
            EXPECT_TRUE(routes.insert(prey->ActivityRoute()).second) << prey->Owner().Name();
        }
    }

    // Coarse steps where only the timers matter.
    void Skip(double seconds) { RunFrames(static_cast<int>(seconds / 0.05), 0.05); }

    AreaPreyActivityController* activity = nullptr;
    PreyMonitor* monitor = nullptr;
    AreaUnlockController* areas = nullptr;
};

TEST_F(AreaPreyActivityControllerTest,
       TheFirstNormalStartPutsOneRabbitOnEachHomeRouteAndOnTwicePopulatesOnce) {
    EXPECT_TRUE(activity->PreyActive());
    EXPECT_TRUE(activity->IsAreaPopulated(EnvironmentArea::Home));
    EXPECT_EQ(CountOf(PreyType::Rabbit), 2);
    // Activity is already on, so this must not add a second pair of rabbits.
    activity->TogglePreyActivity(true);
    EXPECT_EQ(Creatures().size(), 2u);

    activity->TogglePreyActivity(false);
    EXPECT_TRUE(Creatures().empty());
    EXPECT_FALSE(activity->IsAreaPopulated(EnvironmentArea::Home));
    activity->TogglePreyActivity(true);
    EXPECT_EQ(CountOf(PreyType::Rabbit), 2);
    ExpectOnePerRoute();
}

TEST_F(AreaPreyActivityControllerTest, EveryOpenTerritoryGetsItsPreyAndItsFightingAnimal) {
    OpenAll();
    // Creature names carry their kind before the first underscore, and that prefix is the key. A
    // kind that never appeared reads as 0 here, so it fails its count instead of being overlooked.
    std::map<std::string, int> kinds;
    for (AnimalPrey* creature : Creatures())
        ++kinds[creature->Owner().Name().substr(0, creature->Owner().Name().find('_'))];
    EXPECT_EQ(kinds["Rabbit"], 6);  // Home, Bulls, GrisBear
    EXPECT_EQ(kinds["Sheep"], 6);
    EXPECT_EQ(kinds["Gazelle"], 6);
    EXPECT_EQ(kinds["Giraffe"], 4);
    for (const char* animal : {"Bull", "GrisslyBear", "DoomshroudWolf", "Rhino", "Jaguar", "PolarBear",
                               "Crocodile", "Elephant", "ArcticWolf", "Tiger"})
        EXPECT_EQ(kinds[animal], 1) << animal;
    ExpectOnePerRoute();

    for (AnimalPrey* creature : Creatures()) {
        if (creature->animalType != AnimalType::DoomshroudWolf &&
            creature->animalType != AnimalType::ArcticWolf)
            continue;
        const WolfBody* body = creature->Owner().GetComponent<WolfBody>();
        ASSERT_TRUE(body && body->CharData());
        // The two wolf kinds are told apart by their character data, 101 for Doomshroud and 102
        // for Arctic, and both fight at level 30.
        EXPECT_EQ(body->CharData()->charID, creature->animalType == AnimalType::DoomshroudWolf ? 101 : 102);
        EXPECT_EQ(body->CharData()->level, 30);
        EXPECT_EQ(creature->Owner().Tag(),
                  creature->animalType == AnimalType::DoomshroudWolf ? "DoomshroudWolf" : "ArcticWolf");
        EXPECT_FALSE(creature->isPrey);
    }
}

TEST_F(AreaPreyActivityControllerTest, ADeadCreatureIsReplacedOnItsRouteTenSecondsLater) {
    AnimalPrey* rabbit = Creatures().front();
    // Name and route are taken before the kill, because the rabbit's object is gone by the time
    // its replacement arrives.
    const std::string name = rabbit->Owner().Name();
    const PreyActivityRoute* route = rabbit->ActivityRoute();
    rabbit->Kill();
    // The two runs bracket the delay: nothing at 9.9 seconds, a new rabbit by 10.1.
    RunFor(9.9);
    EXPECT_FALSE(log.Has("Spawned a Rabbit"));
    RunFor(0.2);
    EXPECT_TRUE(log.Has("Spawned a Rabbit"));
    AnimalPrey* next = activity->CreatureOn(*route);
    ASSERT_TRUE(next);
    EXPECT_NE(next->Owner().Name(), name);
    EXPECT_EQ(next->ActivityRoute(), route);
    ExpectOnePerRoute();
}

TEST_F(AreaPreyActivityControllerTest, AReplacementDueAfterABattleNeverDoublesARoute) {
    AnimalPrey* rabbit = Creatures().front();
    rabbit->Kill();
    Skip(2);
    // The replacement is still eight seconds away. Switching off has to drop it, because switching
    // on fills the route at once and a late arrival would be the second creature there.
    activity->TogglePreyActivity(false);  // a battle
    activity->TogglePreyActivity(true);
    EXPECT_EQ(activity->PendingRespawns(), 0);
    Skip(10);
    // Populating an area does not log this text, so its absence shows that no timed replacement
    // came through.
    EXPECT_FALSE(log.HasSubstring("Spawned a"));
    EXPECT_EQ(CountOf(PreyType::Rabbit), 2);

    // Many kills, escapes and battles later each route still holds one creature.
    LevelUpTo(4);
    // Even rounds touch creatures 0, 2, 4 and so on, odd rounds 1, 3, 5. Indexes divisible by
    // three flee and the others are killed. Rounds 0 and 3 wait 5 seconds, less than the respawn
    // delay, and the others 11. Round 3 is also odd, so its battle starts while replacements are
    // still pending.
    for (int round = 0; round < 6; ++round) {
        std::vector<AnimalPrey*> creatures = Creatures();
        for (std::size_t i = round % 2; i < creatures.size(); i += 2) {
            if (i % 3)
                creatures[i]->Kill();
            else
                creatures[i]->StartFleeing();
        }
        Skip(round % 3 == 0 ? 5 : 11);
        if (round % 2) {
            activity->TogglePreyActivity(false);
            activity->TogglePreyActivity(true);
        }
        ExpectOnePerRoute();
    }
    // The last round ended with a battle that refilled the routes. Twelve seconds is longer than
    // the respawn delay, so any leftover replacement would show up now as a doubled route.
    Skip(12);
    ExpectOnePerRoute();
    EXPECT_EQ(CountOf(PreyType::Rabbit), 6);
}

TEST_F(AreaPreyActivityControllerTest, ClosingAnAreaRemovesOnlyItsCreaturesAndItsPendingReplacements) {
    LevelUpTo(4);
    const int rabbits = CountOf(PreyType::Rabbit);
    AnimalPrey* bullsRabbit = nullptr;
    // A route object sits two levels below its area's object, so the grandparent's name tells
    // which area the rabbit lives in.
    for (AnimalPrey* creature : Creatures())
        if (creature->preyType == PreyType::Rabbit &&
            creature->ActivityRoute()->Owner().transform.Parent()->Parent()->Owner().Name() == "Bulls")
            bullsRabbit = creature;
    ASSERT_TRUE(bullsRabbit);
    bullsRabbit->Kill();
    const int pending = activity->PendingRespawns();
    EXPECT_EQ(pending, 1);
    areas->ToggleAreaAcessibility(EnvironmentArea::Bulls, false);
    EXPECT_EQ(activity->PendingRespawns(), 0);
    // Both Bulls rabbits go, the killed one as well as the living one, which takes the count from
    // 6 to 4.
    EXPECT_EQ(CountOf(PreyType::Rabbit), rabbits - 2);  // Home's and GrisBear's stay
    int bulls = 0;
    for (AnimalPrey* creature : Creatures()) bulls += creature->animalType == AnimalType::Bull;
    EXPECT_EQ(bulls, 0);
    // Longer than the ten-second delay, so the cancelled replacement would have appeared by now.
    Skip(11);
    EXPECT_EQ(CountOf(PreyType::Rabbit), rabbits - 2);

    areas->ToggleAreaAcessibility(EnvironmentArea::Bulls, true);
    // Reopening fills both routes straight away, without waiting for a respawn.
    EXPECT_EQ(CountOf(PreyType::Rabbit), rabbits);
    ExpectOnePerRoute();
}

TEST_F(AreaPreyActivityControllerTest, ARabbitsOverlayShowsItsCostAndATapMakesItTheTarget) {
    AnimalPrey* rabbit = Creatures().front();
    PreyOverlay* overlay = rabbit->Overlay();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->energyCostLabel->Text(), "20");
    EXPECT_EQ(overlay->Owner().Name(), rabbit->Owner().Name());

    int targeted = 0;
    auto c = monitor->PreyTargeted.Subscribe([&](AnimalPrey&) { ++targeted; });
    // One tap does three things: it raises PreyTargeted, stores the target in the monitor and
    // moves the game from Normal to PreHunt.
    overlay->PressPreyButton();
    EXPECT_EQ(targeted, 1);
    EXPECT_EQ(monitor->TargetPrey(), rabbit);
    EXPECT_EQ(Machine()->GetActiveState(), StateNames::PreHunt);

    // A second tap outside the Normal state still names the target, but starts nothing.
    AnimalPrey* other = Creatures().back();
    other->Overlay()->PressPreyButton();
    EXPECT_EQ(monitor->TargetPrey(), other);
    EXPECT_EQ(Machine()->GetActiveState(), StateNames::PreHunt);
}

TEST_F(AreaPreyActivityControllerTest, AnOverlayMadeWhileOverlaysAreHiddenHidesItselfHalfASecondLater) {
    monitor->HideOverlays();
    AnimalPrey* rabbit = Creatures().front();
    const PreyActivityRoute* route = rabbit->ActivityRoute();
    rabbit->Kill();
    // Just past the ten-second delay, so the replacement is only moments old and its overlay has
    // not yet reacted to the hidden state.
    RunFor(10.01);
    AnimalPrey* next = activity->CreatureOn(*route);
    ASSERT_TRUE(next && next->Overlay());
    // HideOverlays came before this overlay existed, so it starts out shown and catches up by
    // itself within half a second.
    EXPECT_TRUE(next->Overlay()->canMoveInOverlay);
    RunFor(0.5);
    EXPECT_FALSE(next->Overlay()->canMoveInOverlay);
    monitor->ShowOverlays();
    EXPECT_TRUE(next->Overlay()->canMoveInOverlay);
}

TEST_F(AreaPreyActivityControllerTest, ABattleAnimalsOverlayHasNoCostAndFearSwitchesForEveryCreature) {
    OpenAll();
    for (AnimalPrey* creature : Creatures()) {
        ASSERT_TRUE(creature->Overlay()) << creature->Owner().Name();
        // The label is present exactly when the creature is prey; the cast turns the reference
        // into a yes or no that can be compared with isPrey.
        EXPECT_EQ(static_cast<bool>(creature->Overlay()->energyCostLabel), creature->isPrey);
    }
    monitor->TogglePreyFearBehaviour(false);
    for (AnimalPrey* creature : Creatures()) EXPECT_FALSE(creature->canBeScared);
    monitor->TogglePreyFearBehaviour(true);
    for (AnimalPrey* creature : Creatures()) EXPECT_TRUE(creature->canBeScared);
}

}  // namespace
