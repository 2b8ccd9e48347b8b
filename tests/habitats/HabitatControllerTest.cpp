/*
 * Runs the habitat controller in a full scene with a fake hub and a hand-moved clock, and checks
 * that saved timers, the wolf roster, the habitat row and the camera agree. Tests put wolves in
 * the store and save timers before building the scene, because the controller picks up saved
 * progress while the scene starts. Afterwards they call the controller and compare the store, the
 * model, the habitat objects and the recorded events. Time passes for timers only when a test
 * moves the clock; frames must then run for the controller to notice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/TimeDelay.h"
#include "core/util/FixedPlayerNames.h"
#include "core/util/ProfanityCheck.h"
#include "habitats/HabitatSceneFixture.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {
namespace {

constexpr int TUNDRA = 4;   // Common, arrives after 1 minute
constexpr int TIMBER = 12;  // Endangered, arrives after 60 minutes

class HabitatControllerTest : public test::HabitatSceneFixture {
protected:
    // Saves an arrival (and optionally an upgrade) as an earlier session left it.
    void SaveTimers(int kind, bool upgrade = false) {
        // A short-lived model with its own hub writes the timers and is then gone, as if the game
        // had been closed. Its gold stays out of the hub that the scene uses.
        test::FakeHabitatHub earlier;
        earlier.gold = 1000;
        HabitatModel model(earlier, store);
        // The arrival has to be started before the upgrade: a habitat under upgrade takes no new
        // wolf, while one awaiting a wolf may still be upgraded.
        model.StartAddingWolfToHabitat(kind, 1, Personality::Hunter);
        if (upgrade) model.StartUpgradingHabitat(0);
    }
    // The name of an arriving wolf is picked from a fixed list, so a test can only check that it
    // belongs there.
    bool IsSingleName(const std::string& name) {
        for (int i = 0; i < FixedPlayerNames::SINGLE_NAME_COUNT; ++i) {
            if (FixedPlayerNames::SingleNameAt(i) == name) return true;
        }
        return false;
    }
};

TEST_F(HabitatControllerTest, ArrivalThatRanOutWhileClosedCreatesItsWolfBeforeTheRowIsBuilt) {
    AddWolf(store, 0, TUNDRA);
    SaveTimers(TIMBER);  // goes to habitat 1
    // Ten minutes more than the 60 a timber wolf needs, so the arrival is already over when the
    // scene starts.
    clock->AddMinutes(70);
    BuildScene();

    ASSERT_EQ(store.GetCharactersInHabitat(1).size(), 1u);
    auto wolf = store.GetCharactersInHabitat(1)[0];
    EXPECT_EQ(wolf->CharID(), TIMBER);
    EXPECT_EQ(wolf->Level(), 1);
    EXPECT_EQ(wolf->evolution(), 1);
    EXPECT_EQ(wolf->Personality(), Personality::Hunter);
    EXPECT_TRUE(IsSingleName(wolf->name()));
    EXPECT_FALSE(Model().IsWolfBeingAdded(1));
    EXPECT_EQ(arrivals, 1);
    Habitat* habitat = controller->HabitatAt(1);
    ASSERT_NE(habitat, nullptr);
    // The row shows the very wolf held by the store, which works only if the wolf was created
    // before the row was filled.
    EXPECT_EQ(habitat->SelectedWolf, wolf);
    EXPECT_TRUE(habitat->WolfBody);
}

TEST_F(HabitatControllerTest, RunningArrivalGetsATimedActionThatCreatesTheWolfWhenDueOrSkipped) {
    AddWolf(store, 0, TUNDRA);
    SaveTimers(TIMBER);
    BuildScene();
    TimeDelay* delay = controller->ArrivalTimeDelay(1);
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(delay->DescriptionTerm(), "Adding Wolf");
    EXPECT_FLOAT_EQ(delay->TotalTimeToWait(), 60);
    Habitat* habitat = controller->HabitatAt(1);
    ASSERT_NE(habitat, nullptr);
    EXPECT_TRUE(habitat->IsAddingWolf);
    EXPECT_EQ(habitat->CurrentTimeDelay.Get(), delay);
    EXPECT_FALSE(habitat->WolfBody);

    delay->SkipTimer(true);  // as a paid skip does
    // The clock has not moved, so the wolf can only come from the skip; the frames let the
    // controller handle it and drop the timed action.
    RunFor(1);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(store.GetCharactersInHabitat(1).size(), 1u);
    EXPECT_EQ(controller->ArrivalTimeDelay(1), nullptr);
    EXPECT_FALSE(Model().IsWolfBeingAdded(1));
}

TEST_F(HabitatControllerTest, UpgradeAndArrivalInOneHabitatKeepTheirOwnTimers) {
    SaveTimers(TIMBER, true);  // habitat 0: arrival and upgrade
    BuildScene();
    TimeDelay* upgrade = controller->UpgradeTimeDelay(0);
    TimeDelay* arrival = controller->ArrivalTimeDelay(0);
    ASSERT_NE(upgrade, nullptr);
    ASSERT_NE(arrival, nullptr);
    EXPECT_NE(upgrade, arrival);
    EXPECT_EQ(upgrade->DescriptionTerm(), "Upgrading Habitat");

    // One step past both timers: the upgrade from level 1 takes 10 minutes and the arrival 60.
    // Each must finish once, giving level 2 and one wolf.
    clock->AddMinutes(61);
    RunFor(1);
    EXPECT_EQ(Model().GetHabitatLevel(0), 2);
    EXPECT_EQ(store.GetCharactersInHabitat(0).size(), 1u);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(HabitatControllerTest, UntimedFourthWolfJoinsItsKindAndIsShownWithoutChangingTheScreen) {
    for (int i = 0; i < 3; ++i) AddWolf(store, 0, TUNDRA);
    BuildScene();
    // The fourth wolf is the last one that fits, as a habitat holds four. The result is the
    // habitat's number, and the new wolf gets index 3.
    EXPECT_EQ(controller->AddWolfToHabitat(TUNDRA, 0, std::nullopt, false, false), 0);
    ASSERT_EQ(store.GetCharactersInHabitat(0).size(), 4u);
    Habitat* habitat = camera->NearestHabitat();
    ASSERT_NE(habitat, nullptr);
    EXPECT_EQ(habitat->ID, 0);
    EXPECT_EQ(habitat->SelectedWolf, store.GetCharactersInHabitat(0)[3]);
    EXPECT_EQ(wolvesAdded, std::vector<int>{TUNDRA});
}

TEST_F(HabitatControllerTest, TimedWolfShowsItsArrivalAndKeepsEvolutionAndPersonality) {
    AddWolf(store, 0, TUNDRA);
    BuildScene();
    // Habitat 0 holds another kind, so the timber wolf goes to habitat 1. Until it arrives, its
    // evolution and personality live in the model, not in a roster entry.
    EXPECT_EQ(controller->AddWolfToHabitat(TIMBER, 2, Personality::Alpha, true, false), 1);
    Habitat* habitat = camera->NearestHabitat();
    ASSERT_NE(habitat, nullptr);
    EXPECT_EQ(habitat->ID, 1);
    EXPECT_TRUE(habitat->IsAddingWolf);
    EXPECT_FALSE(habitat->WolfBody);
    EXPECT_EQ(Model().GetEvolutionOfWolfBeingAdded(1), 2);
    EXPECT_EQ(Model().GetPersonalityOfWolfBeingAdded(1), ToInt(Personality::Alpha));
    EXPECT_EQ(wolvesAdded, std::vector<int>{TIMBER});
}

TEST_F(HabitatControllerTest, NoHabitatForTheWolfGivesMinusOneAndNoEvent) {
    // Four wolves in each of the three starting habitats leave no room, not even for a tundra wolf
    // among its own kind.
    for (int h = 0; h < 3; ++h)
        for (int i = 0; i < 4; ++i) AddWolf(store, h, TUNDRA);
    BuildScene();
    EXPECT_EQ(controller->AddWolfToHabitat(TIMBER), -1);
    EXPECT_EQ(controller->AddWolfToHabitat(TUNDRA, 0, std::nullopt, false), -1);
    EXPECT_TRUE(wolvesAdded.empty());
    // One message for two refusals: the timed request tells the player, the untimed one fails
    // silently.
    EXPECT_EQ(hub->infos, std::vector<std::string>{"InfoLabel_NeedMoreHabitats HABITATLEVEL=Endangered"});
}

TEST_F(HabitatControllerTest, WonHabitatIsBuiltAtTheTopLevelAndTheCameraGlidesThere) {
    AddWolf(store, 0, TUNDRA);
    BuildScene();
    controller->canChangeViewOnWolfAdded = false;
    ASSERT_TRUE(controller->AddHabitatWithWolf(TIMBER));
    EXPECT_TRUE(camera->movingToSpecificHabitat());
    Habitat* won = controller->HabitatAt(3);
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->Level, 5);
    EXPECT_FALSE(won->CanUpgrade);
    EXPECT_EQ(won->UpgradeCost, 0);
    // A wolf that comes with a won habitat does not raise the wolf-added event.
    EXPECT_TRUE(wolvesAdded.empty());
    EXPECT_EQ(controller->GetNumOwnedHabitats(), 4);
}

TEST_F(HabitatControllerTest, SellingSelectsTheFirstWolfOfHabitatZero) {
    AddWolf(store, 0, TUNDRA);
    AddWolf(store, 1, TIMBER);
    AddWolf(store, 1, TIMBER);
    BuildScene();
    controller->SellWolf(CharEntityID(1, 1));
    // A fifth of the timber wolf's price: 12000 / 5 = 2400.
    EXPECT_EQ(hub->gold, 2400);
    ASSERT_TRUE(hub->selectedId);
    // The selection goes to habitat 0 even though the sale was in habitat 1, where a wolf is still
    // left.
    EXPECT_EQ(*hub->selectedId, CharEntityID(0, 0));
    EXPECT_EQ(store.GetCharactersInHabitat(1).size(), 1u);
    EXPECT_EQ(controller->HabitatAt(1)->Wolves.size(), 1u);  // the row was rebuilt
}

TEST_F(HabitatControllerTest, RenameRefusesHeavyBadWordsAndBlankNames) {
    auto wolf = AddWolf(store, 0, TUNDRA);
    BuildScene();
    // The bad word is joined to other letters with no space, so a check of whole words alone would
    // miss it.
    const std::string bad = "Big" + std::string(ProfanityCheck::heavyBadwords[0]);
    struct Case {
        std::string name;
        std::string expected;
    };
    for (const Case& c : {Case{bad, "Wolf"}, Case{"   ", "Wolf"}, Case{"Shadow", "Shadow"}}) {
        controller->ChangeWolfName(*wolf->ID(), c.name);
        EXPECT_EQ(wolf->name(), c.expected) << c.name;
    }
    // Each refusal is told: the bad word as such, the blank name as a name that cannot be kept.
    EXPECT_EQ(hub->infos,
              (std::vector<std::string>{"InfoLabel_WolfNameProfanity", "InfoLabel_WolfNameRefused"}));
}

TEST_F(HabitatControllerTest, GoingToAHabitatWithAnArrivalShowsNoBody) {
    AddWolf(store, 0, TUNDRA);
    AddWolf(store, 1, TIMBER);
    BuildScene();
    // Habitat 1 already has a grown timber wolf, yet its body stays hidden as long as another one
    // is on the way.
    controller->AddWolfToHabitat(TIMBER, 0, std::nullopt, true, false);  // joins habitat 1
    controller->GoToHabitat(1);
    Habitat* habitat = camera->NearestHabitat();
    ASSERT_NE(habitat, nullptr);
    EXPECT_EQ(habitat->ID, 1);
    EXPECT_FALSE(habitat->WolfBody);
    EXPECT_EQ(controller->WolfBeingAdded(), 1);
}

TEST_F(HabitatControllerTest, RemovingAWolfRebuildsItsHabitat) {
    AddWolf(store, 0, TUNDRA);
    AddWolf(store, 0, TUNDRA);
    BuildScene();
    // The removed wolf comes first in its habitat, so the remaining one has to be found again by
    // the rebuilt row.
    controller->RemoveWolf(CharEntityID(0, 0));
    EXPECT_EQ(store.GetCharactersInHabitat(0).size(), 1u);
    EXPECT_EQ(controller->HabitatAt(0)->Wolves.size(), 1u);
    EXPECT_EQ(controller->GetNumOwnedWolves(), 1);
}

}  // namespace
}  // namespace Kestrune
