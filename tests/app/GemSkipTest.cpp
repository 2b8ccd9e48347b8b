/*
 * Starts three kinds of timed wait in the main scene, pays gems to skip them and checks the saved
 * values before another frame runs. A table supplies each wait with a way to start it, pay for it
 * and read its result from the save, and one loop runs the rows in order against the same scene.
 * The payment goes through the UI controls, so the path from button to supply and save is covered
 * as a whole.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/time/TimeDelay.h"
#include "game/MainSceneFixture.h"
#include "habitats/HabitatController.h"
#include "habitats/HabitatModel.h"
#include "platform/ArrayPrefs.h"
#include "progression/chests/ChestBank.h"
#include "progression/chests/ChestSlotsController.h"
#include "ui/framework/UIFramework.h"
#include "ui/widgets/TimeDelayUI.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/roster/CharEntityID.h"

namespace Kestrune {
namespace {

constexpr int TUNDRA = 4;

class GemSkipTest : public test::MainSceneFixture {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running against a scene that never
        // came up.
        ASSERT_TRUE(StartMainScene());
        RunFor(0.5);  // the chest slot bar takes up its bank
    }

    // The -1 default sets a missing key apart from a saved balance of zero.
    static int SavedGems() { return Second().GetInt(SupplyContainer::GEM_SUPPLY_KEY, -1); }
    static HabitatModel& Habitats() { return *engine::Service<HabitatController>::Find()->Model(); }
    // Pays the skip of a timed action through the shared timer bar, as its Skip button does.
    static int PaySkip(TimeDelay* delay) {
        // One bar serves all timers, so it is first pointed at the delay to be skipped. A missing
        // delay or a bar of another type gives -1, which the caller's check for a positive cost
        // turns into a failure.
        auto* bar = dynamic_cast<TimeDelayUI*>(engine::Service<UIFramework>::Find()->timeDelay.Get());
        if (delay == nullptr || bar == nullptr) return -1;
        // The price is read before the press, because the press ends the wait it is worked out
        // from.
        const int cost = delay->SkipCost();
        bar->SetTimeDelay(delay);
        bar->SkipTimeDelayPressed();
        return cost;
    }
};

// Whatever a gem skip buys is saved in the call that takes the gems, so a kill before the next frame
// (or the next poll) can never keep the payment without the thing paid for.
TEST_F(GemSkipTest, ThePaymentAndWhatItBoughtAreSavedTogetherInTheCallThatPays) {
    struct Case {
        const char* name;
        std::function<bool()> start;  // starts the wait
        std::function<int()> pay;     // pays its skip; gives the price
        std::function<bool()> saved;
    };
    // Set by the wolf row's start and read by its pay and saved steps, all by reference; it has to
    // be declared before the table so that it outlives the lambdas.
    int arrivalHabitat = -1;
    const Case cases[] = {
        {"chest slot",
         [] {
             engine::Service<ChestBank>::Find()->AddChestToNextAvailableSlot(ChestType::BATTLE_NORMAL);
             // A timer on slot 0 shows that the chest landed there, and the steps below rely on
             // that slot.
             return static_cast<bool>(engine::Service<ChestBank>::Find()->chestSlots()[0].timer);
         },
         [this] {
             ChestSlotsController* slots = nullptr;
             // The scene can hold more than one slot bar; only one that has started is ready to
             // take the press.
             for (ChestSlotsController* bar : engine.FindObjectsOfType<ChestSlotsController>())
                 if (bar->Started()) slots = bar;
             if (slots == nullptr) return -1;
             const int cost = slots->SkipCostOfSlot(0);
             slots->OnSkipButtonPressed(0);
             return cost;
         },
         [] {
             const auto unlocked = platform::ArrayPrefs::GetBoolArray(ChestBank::chestUnlockedBySlotKey);
             return !unlocked.empty() && unlocked[0];
         }},
        {"wolf arrival",
         [&arrivalHabitat] {
             arrivalHabitat = Habitats().StartAddingWolfToHabitat(TUNDRA, 0, Personality::Hunter).habitatID;
             return arrivalHabitat >= 0;
         },
         [&arrivalHabitat] {
             return PaySkip(engine::Service<HabitatController>::Find()->ArrivalTimeDelay(arrivalHabitat));
         },
         [&arrivalHabitat] {
             const auto adding = platform::ArrayPrefs::GetIntArray(HabitatModel::WOLVES_ADDING_KEY);
             // The size check comes first, so a save without that entry counts as not finished
             // instead of being read out of range. An empty adding entry means that the wolf is no
             // longer on its way.
             return static_cast<int>(adding.size()) > arrivalHabitat &&
                    adding[static_cast<std::size_t>(arrivalHabitat)] == HabitatModel::HABITAT_EMPTY;
         }},
        {"habitat upgrade",
         [] {
             // Plenty of gold, so that the upgrade's start cannot fail on its price; only the gems
             // are under test.
             engine::Service<SupplyContainer>::Find()->Gold->SetAmount(1000000);
             return Habitats().StartUpgradingHabitat(0);
         },
         [] { return PaySkip(engine::Service<HabitatController>::Find()->UpgradeTimeDelay(0)); },
         [] {
             const auto levels = platform::ArrayPrefs::GetIntArray(HabitatModel::HABITAT_LEVEL_KEY);
             return !levels.empty() && levels[0] == 2;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fixed balance for each row makes the expected save simple: a skip costing 12 would
        // leave 488.
        engine::Service<SupplyContainer>::Find()->Gems->SetAmount(500);
        ASSERT_TRUE(c.start());
        RunFrames(1);
        // The goal must not be reached yet, or the check after payment would pass without the skip
        // having done anything.
        ASSERT_FALSE(c.saved());
        const int cost = c.pay();
        ASSERT_GT(cost, 0);
        // No frame runs between the payment and these two checks; a save left to a later update
        // would fail here.
        EXPECT_EQ(SavedGems(), 500 - cost);
        EXPECT_TRUE(c.saved()) << "paid for but not saved in the frame it was paid";
        // A second of further frames would expose a late second charge or a result that is undone
        // again.
        RunFor(1);
        EXPECT_EQ(SavedGems(), 500 - cost) << "paid once";
        EXPECT_TRUE(c.saved());
    }
}

}  // namespace
}  // namespace Kestrune
