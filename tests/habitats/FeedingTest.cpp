/*
 * Tests feeding a wolf and the displays that follow from it. A feed takes meat from the fake hub
 * and gives experience through its xpBank, whose level event BuildWithWolves subscribes to so that
 * the record levels up. The feeder acts on the wolf that Show last selected, while a level-up
 * offered in a dialog stays with the wolf it was offered for. The attribute counter is tested
 * apart, in a small scene of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/ui/Label.h"
#include "habitats/AttributeDisplay.h"
#include "habitats/CharacterFeeder.h"
#include "habitats/HabitatSceneFixture.h"
#include "habitats/WolfXPDisplay.h"
#include "ui/widgets/BarDisplay.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {
namespace {

constexpr int TUNDRA = 4;

class FeedingTest : public test::HabitatSceneFixture {
protected:
    // The food is a bare named object, enough for tests that ask whether it exists and whether it
    // is the same one. It is registered before a feeder is given the name.
    FeedingTest() {
        engine::Prefabs::Register(
            "TestFood", [](engine::GameObject* parent) { return engine::CreateObject("Food", parent); });
    }
    // The wolves of habitat 0 at these levels; the first is shown and bound to the feeder.
    void BuildWithWolves(std::vector<int> levels) {
        // Wolves go into the store before the scene is built, and their order here is the index
        // that Show takes.
        for (int level : levels) wolves.push_back(AddWolf(store, 0, TUNDRA, level));
        BuildScene([this] {
            feeder = Create("Feeder")->AddComponent<CharacterFeeder>();
            feeder->foodPrefab = "TestFood";
            feeder->foodAppearParticlePrefab = "FoodAppear";
            feeder->meatCostLabel = Create("MeatCost")->AddComponent<engine::ui::Label>();
        });
        // What the hub does for every wolf level-up: the record first.
        connections.push_back(hub->xpBank.WolfLevelChanged.Subscribe(
            [](const XPandLevelBank::Wolf& wolf, int level) { wolf->LevelUpCharacter(level); }));
        connections.push_back(
            hub->xpBank.WolfXPValueChanged.Subscribe([](const XPandLevelBank::Wolf&, bool) {}));
        Show(0);
    }
    // Selecting the wolf comes first, then the controller's update passes the selection on;
    // CurrentChar gives the new wolf afterwards. The camera is set to habitat 0, where the wolves
    // live.
    void Show(int index) {
        Habitat* habitat = controller->HabitatAt(0);
        camera->SetCameraPosition(0);
        habitat->SelectWolf(wolves[index]);
        controller->UpdateWolfHabitatInfo();
    }

    CharacterFeeder* feeder = nullptr;
    std::vector<std::shared_ptr<CharacterEntity>> wolves;
};

// A feed costs 50 meat and gives 50 experience: 120 meat drops to 70 and then 20, while experience
// goes from 50 to 100 and the second feed reaches level 3. The remaining 20 cannot pay for a
// third.
TEST_F(FeedingTest, HundredTwentyMeatGivesTwoFeedsThenOffersTheLevelUp) {
    BuildWithWolves({2});
    EXPECT_EQ(feeder->meatCostLabel->Text(), "50");
    hub->meat = 120;
    std::shared_ptr<CharacterEntity> wolf = wolves[0];
    ASSERT_EQ(feeder->CurrentChar(), wolf);
    ASSERT_EQ(wolf->xp(), 50);

    feeder->TryIncreaseCharacterXP();
    EXPECT_EQ(hub->meat, 70);
    EXPECT_EQ(wolf->xp(), 100);
    feeder->TryIncreaseCharacterXP();
    EXPECT_EQ(hub->meat, 20);
    EXPECT_EQ(wolf->Level(), 3);

    feeder->TryIncreaseCharacterXP();
    // A refused feed takes no meat; it opens a dialog instead, and the level-up waits until the
    // test runs the dialog's action.
    EXPECT_EQ(hub->meat, 20);
    EXPECT_EQ(hub->dialogs, std::vector<std::string>{"DialogueBody_NeedMoreFood 150"});
    hub->dialogAction();
    EXPECT_EQ(wolf->Level(), 4);
    EXPECT_EQ(wolf->xp(), 300);
}

TEST_F(FeedingTest, AFeedBelowTheNextLevelPlacesOneFoodForTheMeal) {
    BuildWithWolves({2});
    hub->meat = 500;
    feeder->TryIncreaseCharacterXP();
    ASSERT_NE(feeder->CurrentFood(), nullptr);
    engine::GameObject* food = feeder->CurrentFood();
    RunFor(1);
    hub->meat = 500;
    // The first feed left 100, and another 50 would reach level 3, which removes the food. Back at
    // 50, the second feed ends at 100 and the meal goes on.
    wolves[0]->SetXp(50);  // still short of the next level after the second feed
    feeder->TryIncreaseCharacterXP();
    EXPECT_EQ(feeder->CurrentFood(), food);  // no second food object
    // The wait is counted from the second feed, so the meal is over whichever of the two feeds its
    // time runs from.
    RunFor(CharacterFeeder::EAT_SECONDS + 0.1);
    EXPECT_EQ(feeder->CurrentFood(), nullptr);
}

TEST_F(FeedingTest, ALevelUpRemovesTheFoodAndPlaysTheEffect) {
    BuildWithWolves({2});
    hub->meat = 500;
    feeder->TryIncreaseCharacterXP();  // eats
    ASSERT_NE(feeder->CurrentFood(), nullptr);
    feeder->TryIncreaseCharacterXP();  // levels
    // The food is gone in the same call as the level-up, with no frame run in between. The effect
    // is looked up by name after a frame and must be gone once its own time is over.
    EXPECT_EQ(feeder->CurrentFood(), nullptr);
    RunFrames(1);
    EXPECT_NE(engine.Find(CharacterFeeder::LEVEL_UP_EFFECT), nullptr);
    RunFor(CharacterFeeder::LEVEL_UP_EFFECT_SECONDS + 0.1);
    EXPECT_EQ(engine.Find(CharacterFeeder::LEVEL_UP_EFFECT), nullptr);
}

// Level 10 is the cap at stage 0. Plenty of meat shows that nothing is charged; no meat at all
// shows that the purchase offer, which a lower level would get, is held back too.
TEST_F(FeedingTest, AtTheLevelCapNothingIsChargedOrOffered) {
    BuildWithWolves({10});
    hub->meat = 500;
    feeder->TryIncreaseCharacterXP();
    EXPECT_EQ(hub->meat, 500);
    hub->meat = 0;
    feeder->TryIncreaseCharacterXP();
    EXPECT_TRUE(hub->dialogs.empty());
    EXPECT_EQ(wolves[0]->Level(), 10);
}

TEST_F(FeedingTest, BoughtLevelUpGoesToTheWolfPaidForEvenAfterTheScreenMovedOn) {
    BuildWithWolves({2, 3});
    feeder->TryIncreaseCharacterXP();  // no meat: the level-up of wolf 0 is offered
    ASSERT_EQ(hub->dialogs.size(), 1u);
    Show(1);
    ASSERT_EQ(feeder->CurrentChar(), wolves[1]);
    // The action must keep the wolf from the time of the offer. If it took the current wolf, wolf
    // 0 would stay at 2 and wolf 1 would rise to 4.
    hub->dialogAction();
    EXPECT_EQ(wolves[0]->Level(), 3);
    EXPECT_EQ(wolves[1]->Level(), 3);
}

TEST(AttributeDisplayTest, CountLengthsFollowTheRatioWithinTheirBounds) {
    struct Case {
        int from;
        int to;
        float seconds;
    };
    // The change is measured against the starting value: 20 to 21 is 5% and takes 0.1 seconds, 100
    // to 110 and 40 to 52 are 10% and 30% and take 0.3, and 10 to 30 is 200% and takes 1. A fall
    // counts like a rise, no change still takes 0.1, and a start at zero takes the full second.
    for (const Case& c : {Case{40, 52, 0.3f}, Case{10, 30, 1.0f}, Case{100, 110, 0.3f}, Case{20, 21, 0.1f},
                          Case{20, 20, 0.1f}, Case{0, 5, 1.0f}, Case{50, 40, 0.3f}}) {
        EXPECT_NEAR(AttributeDisplay::CountLength(c.from, c.to), c.seconds, 1e-5) << c.from << " to " << c.to;
    }
}

class AttributeCountTest : public ::test::EngineFixture {
protected:
    AttributeCountTest() {
        Build([&] {
            engine::GameObject* object = Create("Health");
            display = object->AddComponent<AttributeDisplay>();
            display->attributeValue = Create("Value", object)->AddComponent<engine::ui::Label>();
        });
        RunFrames(1);
    }
    // Seconds until the label shows the value.
    double CountTime(int from, int to) {
        // InitialiseValue sets the start without counting, so the time measured belongs to the
        // second call alone. The limit of 3 seconds ends the loop if the value never appears, and
        // the caller's comparison then fails. Time advances in whole frames, hence the tolerance
        // of 0.03 in the callers.
        display->InitialiseValue(from);
        display->LerpToNewValue(to);
        double t = 0;
        while (display->attributeValue->Text() != std::to_string(to) && t < 3) {
            RunFrames(1);
            t += kStep;
        }
        return t;
    }
    AttributeDisplay* display = nullptr;
};

TEST_F(AttributeCountTest, CountsReachTheirValueInTheirLength) {
    EXPECT_NEAR(CountTime(40, 52), 0.3, 0.03);
    // Starts while the first count still has its closing frame to run, so InitialiseValue also has
    // to replace a count in progress.
    EXPECT_NEAR(CountTime(10, 30), 1.0, 0.03);
    RunFrames(1);  // the count ends on the frame after it shows the value
    EXPECT_FALSE(display->Counting());
    EXPECT_EQ(display->PreviousValue(), 30);
}

TEST_F(AttributeCountTest, AHiddenDisplayCountsWhenItShowsAgain) {
    display->InitialiseValue(40);
    display->Owner().SetActive(false);
    display->LerpToNewValue(52);
    // While hidden the label keeps the old value; the target is remembered and the count runs
    // after the object is active again. It needs 0.3 seconds, so 0.5 is enough.
    EXPECT_EQ(display->attributeValue->Text(), "40");
    display->Owner().SetActive(true);
    RunFor(0.5);
    EXPECT_EQ(display->attributeValue->Text(), "52");
    display->LerpToNewValue(80);
    RunFrames(2);
    display->Owner().SetActive(false);  // hidden mid-count: jumps to the target
    EXPECT_EQ(display->attributeValue->Text(), "80");
}

TEST_F(FeedingTest, ExperienceBarShowsTheCapNoteAtTheCap) {
    BuildWithWolves({10, 4});
    WolfXPDisplay* bar = nullptr;
    engine::ui::Label* fraction = nullptr;
    Build([&] {
        engine::GameObject* object = Create("XpBar");
        auto* display = object->AddComponent<BarDisplay>();
        fraction = Create("Fraction", object)->AddComponent<engine::ui::Label>();
        display->fractionLabel = fraction;
        bar = object->AddComponent<WolfXPDisplay>();
        bar->wolfLevelLabel = Create("Level", object)->AddComponent<engine::ui::Label>();
        bar->maxLevelLabel = Create("Max", object)->AddComponent<engine::ui::Label>();
        bar->evoLimitReachedLabel = Create("Note", object)->AddComponent<engine::ui::Label>();
    });
    RunFrames(1);
    // At the cap the note takes the place of the fraction, as there is no next level to count
    // towards.
    bar->SetCurrentWolf(wolves[0]);
    EXPECT_EQ(bar->wolfLevelLabel->Text(), "10");
    EXPECT_EQ(bar->maxLevelLabel->Text(), "10");
    EXPECT_TRUE(bar->evoLimitReachedLabel->Owner().ActiveSelf());
    EXPECT_FALSE(fraction->Owner().ActiveSelf());
    EXPECT_TRUE(bar->WolfIsMaxLevel());

    // The same bar now shows a wolf below its cap, so both visibility flags must be switched back,
    // not just the level text.
    bar->SetCurrentWolf(wolves[1]);
    EXPECT_EQ(bar->wolfLevelLabel->Text(), "4");
    EXPECT_FALSE(bar->evoLimitReachedLabel->Owner().ActiveSelf());
    EXPECT_TRUE(fraction->Owner().ActiveSelf());
    hub->meat = 500;
    hub->xpBank.AddWolfXP(wolves[0], 50);  // news of another wolf is ignored
    EXPECT_EQ(bar->wolfLevelLabel->Text(), "4");
}

}  // namespace
}  // namespace Kestrune
