/*
 * Checks single offers, the controller that lists groups of them, and chest offers, in three
 * fixtures that build on each other. Each one registers what its own level needs: the first the
 * gem pack and the saved preferences, the second a clock and groups, the third a chest opener. The
 * fakes keep the callbacks they are given, so a test decides when a pack closes or a chest
 * finishes opening. Saved keys are written and read directly, which fixes their names and the
 * stored state values 1 for running and 2 for finished.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/MockTimeProvider.h"
#include "core/time/TimeProvider.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "services/offers/ChestOffer.h"
#include "services/offers/IGemPackOffer.h"
#include "services/offers/IOfferChestOpener.h"
#include "services/offers/IOfferEventScreen.h"
#include "services/offers/Offer.h"
#include "services/offers/OfferButtonUI.h"
#include "services/offers/OfferButtonUIParent.h"
#include "services/offers/OfferController.h"
#include "services/offers/OfferGroup.h"
#include "services/offers/OfferUI.h"
#include "support/LogCapture.h"
#include "support/UIFixture.h"
#include "wolves/currencies/Supply.h"

namespace {

using namespace Kestrune;

// Records what a purchase without enough gems asks for and holds the pack open until the test
// calls `closed`.
class FakeGemPack : public IGemPackOffer {
public:
    std::vector<int> asked;
    // Empty until a pack has been asked for; calling it earlier would throw.
    std::function<void()> closed;
    void ShowPackToBuy(int gemCost, std::function<void()> onClosed) override {
        asked.push_back(gemCost);
        closed = std::move(onClosed);
    }
};

// Accepts every chest and leaves it opening until the test calls `finished`, so the time between
// paying and completion can be looked at.
class FakeChestOpener : public IOfferChestOpener {
public:
    std::vector<ChestType> opened;
    std::function<void()> finished;
    bool OpenChest(ChestType type, std::function<void()> onFinished) override {
        opened.push_back(type);
        finished = std::move(onFinished);
        return true;
    }
};

// Unlike a fixed answer, `over` can be set by the test, since the controller's draw depends on it.
class FakeEventScreen : public IOfferEventScreen {
public:
    bool over = false;
    int shown = 0;
    bool EventOver() const override { return over; }
    void ShowEventScreen() override { ++shown; }
};

// Gives one offer panel, a gem supply and a gem pack. The controller and chest fixtures inherit
// these.
class OfferTest : public test::UIFixture {
protected:
    OfferTest() {
        // Purchases are saved under the offer's name, and most tests use Chest1, so a purchase
        // left in the store would make the next test's offer already bought.
        platform::Prefs::ResetInMemory();
        prefabs_ = engine::Prefabs::Snapshot();
        // The name and description terms are keyed by the offer's name. The percent term is a
        // pattern whose {PERCENT} is filled in from the discount.
        UseTerms(R"({"50% off": "{PERCENT} off", "Offer_Name_Chest1": "Big chest",
                     "Offer_Desc_Chest1": "A chest of gold"})");
        engine::Prefabs::Register("TestOfferButton", [this](engine::GameObject* parent) {
            engine::GameObject* object = Create("OfferButton", parent);
            object->AddComponent<OfferButtonUI>();
            return object;
        });
        engine::Service<IGemPackOffer>::Register(&pack_);
    }
    ~OfferTest() override {
        // The registry holds a plain pointer to `pack_`, so it is taken out before that member is
        // destroyed.
        engine::Service<IGemPackOffer>::Unregister(&pack_);
        engine::Prefabs::Restore(prefabs_);
        platform::Prefs::ResetInMemory();
    }

    Offer* MakeOffer(std::string name, float percentOff, int cost) {
        Offer* offer = nullptr;
        Build([&] {
            // The first call makes the panel and later calls reuse it, so offers made in one test
            // replace each other on the same labels.
            if (!panel_) {
                engine::GameObject* p = AddWidget("OfferPanel");
                panel_ = p->AddComponent<OfferUI>();
                panel_->offerNameLabel = AddLabel("Name", "", p);
                panel_->offerDescriptionLabel = AddLabel("Desc", "", p);
                panel_->costLabel = AddLabel("Cost", "", p);
                panel_->previousCostLabel = AddLabel("Previous", "", p);
                panel_->percentOffLabel = AddLabel("Percent", "", p);
                panel_->buyOfferButton = AddButton("Buy", "Buy", p);
            }
            offer = Create(name, uiRoot)->AddComponent<Offer>();
            offer->offerUI = panel_;
            // The name is moved only here, after Create has used it; the other way round the
            // object would get an emptied name.
            offer->UNIQUE_OFFER_NAME_TERM = std::move(name);
            offer->percentOff = percentOff;
            offer->cost = cost;
            offer->supply = &gems_;
        });
        RunFrames(1);
        return offer;
    }

    // Starts without a set balance; tests that pay call Initialize first.
    Supply gems_{"Gems"};
    FakeGemPack pack_;
    OfferUI* panel_ = nullptr;
    engine::Prefabs::Registry prefabs_;
    test::LogCapture log;
};

TEST_F(OfferTest, PanelShowsPriceBeforeDiscountAndPercent) {
    Offer* offer = MakeOffer("Chest1", 0.5f, 90);
    offer->ShowOffer();
    EXPECT_EQ(panel_->offerNameLabel->Text(), "Big chest");
    EXPECT_EQ(panel_->offerDescriptionLabel->Text(), "A chest of gold");
    EXPECT_EQ(panel_->costLabel->Text(), "90");
    // The price before the discount is cost / (1 - percentOff): 90 / 0.5 = 180.
    EXPECT_EQ(panel_->previousCostLabel->Text(), "180");
    EXPECT_EQ(panel_->percentOffLabel->Text(), "50% off");
    EXPECT_TRUE(panel_->Showing());
}

TEST_F(OfferTest, PriceTextsFollowTheDiscount) {
    struct Case {
        float percentOff;
        const char* percent;
        int cost;
        const char* previousCost;
        float storePrice;
        const char* previousStore;
    };
    // Store prices are rounded to the nearest cent, not cut: 6.99 / 0.7 is about 9.986 and gives
    // 9.99, and 2.99 / 0.75 is about 3.987 and gives 3.99. A discount of 0 leaves both prices as
    // they are.
    const Case cases[] = {
        {0.5f, "50%", 90, "180", 1.99f, "3.98"},
        {0.3f, "30%", 70, "100", 6.99f, "9.99"},
        {0.25f, "25%", 75, "100", 2.99f, "3.99"},
        {0.0f, "0%", 40, "40", 0.99f, "0.99"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Offer::PercentText(c.percentOff), c.percent);
        EXPECT_EQ(Offer::PreviousSupplyCost(c.cost, c.percentOff), c.previousCost);
        EXPECT_EQ(Offer::PreviousStorePrice(c.storePrice, c.percentOff), c.previousStore);
    }
}

// A discount of 1 would make the earlier price a division by zero, so the valid range includes 0
// but not 1. The offer is refused and logged, and the panel stays hidden.
TEST_F(OfferTest, WholeDiscountIsNotSold) {
    Offer* offer = MakeOffer("Chest1", 1.0f, 90);
    offer->ShowOffer();
    EXPECT_FALSE(panel_->Showing());
    EXPECT_TRUE(log.HasSubstring("percentOff outside [0, 1)"));
    EXPECT_FALSE(Offer::ValidPercentOff(1.5f));
    EXPECT_FALSE(Offer::ValidPercentOff(-0.1f));
    EXPECT_TRUE(Offer::ValidPercentOff(0.99f));
}

TEST_F(OfferTest, GemPriceNotPaidOpensThePackAndShowsTheOfferAgainWhenItCloses) {
    Offer* offer = MakeOffer("Chest1", 0.5f, 90);
    gems_.Initialize(50);
    offer->ShowOffer();
    ASSERT_TRUE(TapPath("OfferPanel/Buy"));
    EXPECT_FALSE(panel_->Showing());
    // The pack is asked for the full price of 90, not for the 40 gems that are missing.
    EXPECT_EQ(pack_.asked, std::vector<int>{90});
    EXPECT_EQ(gems_.Amount(), 50);
    EXPECT_FALSE(offer->HasBeenPurchased());

    gems_.AddSupply(100, false);
    // Plays the player closing the pack, which must bring the offer back without another
    // ShowOffer.
    pack_.closed();
    EXPECT_TRUE(panel_->Showing());
    ASSERT_TRUE(TapPath("OfferPanel/Buy"));
    // 50 + 100 - 90 = 60, so the failed first attempt took nothing.
    EXPECT_EQ(gems_.Amount(), 60);
    EXPECT_TRUE(offer->HasBeenPurchased());
    // The saved key is the offer's name followed by HasBeenPurchased, so renaming an offer would
    // lose its purchase.
    EXPECT_TRUE(platform::ArrayPrefs::GetBool("Chest1HasBeenPurchased"));

    offer->ResetOffer();
    EXPECT_FALSE(offer->HasBeenPurchased());
}

// Adds a movable clock, a controller and a button list, and can rebuild them on the same saved
// data.
class OfferControllerTest : public OfferTest {
protected:
    OfferControllerTest() : clock_(std::make_shared<MockTimeProvider>()) {
        engine::Service<TimeProvider>::Register(clock_);
    }
    ~OfferControllerTest() override { TimeProvider::ResetToDefault(); }

    // Makes groups without offers and without a popup. Tests add offers themselves, before
    // starting the controller, when they need something to show or sell.
    void MakeGroups(int normal, bool special) {
        Build([&] {
            engine::GameObject* list = AddWidget("OfferButtons");
            buttons_ = list->AddComponent<OfferButtonUIParent>();
            buttons_->offerButtonGrid = Create("Grid", list)->AddComponent<engine::ui::Grid>();
            controller_ = Create("Offers", uiRoot)->AddComponent<OfferController>();
            auto add = [&](std::string prefix, bool isSpecial) {
                auto* group = Create(prefix, uiRoot)->AddComponent<OfferGroup>();
                group->UNIQUE_OFFER_GROUP_PREFIX = std::move(prefix);
                group->IsSpecialEventOffer = isSpecial;
                group->buttonTemplate = "TestOfferButton";
                group->offerButtonParent = buttons_;
                controller_->offerGroups.push_back(group);
                groups_.push_back(group);
            };
            // The special group comes first, so with one present Normal0 is groups_[1], Normal1 is
            // groups_[2] and so on; without it Normal0 is groups_[0].
            if (special) add("Special", true);
            for (int i = 0; i < normal; ++i) add("Normal" + std::to_string(i), false);
        });
        RunFrames(1);
    }

    // The prefab names its objects OfferButton, yet group prefixes are expected here, so each name
    // tells which group a button belongs to. Buttons being destroyed are skipped.
    std::vector<std::string> ButtonOrder() const {
        std::vector<std::string> names;
        for (engine::Transform* child : buttons_->offerButtonGrid->Owner().transform.Children())
            if (!child->Owner().Destroying()) names.push_back(child->Owner().Name());
        return names;
    }

    // Destroys the scene and builds it again on the same save, as a restart does.
    void Restart(int normal) {
        // Preferences are left alone, as they are what a restart keeps. Offers and their panel
        // also stay, but the new groups begin with no offers, so the test has to add some again.
        for (OfferGroup* group : groups_) engine.Destroy(&group->Owner());
        engine.Destroy(&controller_->Owner());
        engine.Destroy(&buttons_->Owner());
        // Lets the destruction take effect before new objects with the same names are made.
        RunFrames(1);
        // The old pointers refer to destroyed groups, and clearing them makes index 0 mean the
        // first new group.
        groups_.clear();
        MakeGroups(normal, false);
    }

    std::shared_ptr<MockTimeProvider> clock_;
    OfferButtonUIParent* buttons_ = nullptr;
    OfferController* controller_ = nullptr;
    std::vector<OfferGroup*> groups_;
};

// The test sets no limits, so three normal and one special are the controller's own defaults.
// Normal3 and Normal4 wait as inactive until a place is freed.
TEST_F(OfferControllerTest, ListsThreeNormalAndOneSpecialAndRefillsAFreedPlace) {
    MakeGroups(5, true);
    controller_->StartOfferGroups();
    EXPECT_EQ(ButtonOrder(), (std::vector<std::string>{"Special", "Normal0", "Normal1", "Normal2"}));
    EXPECT_EQ(controller_->numDisplayingNormalOfferGroups, 3);
    EXPECT_EQ(controller_->numDisplayingSpecialOfferGroups, 1);
    EXPECT_EQ(groups_[4]->offerGroupState, OfferGroupState::Inactive);

    groups_[2]->EndOfferGroup();  // Normal1
    RunFrames(1);
    // Normal3 takes the place, but at the end of the list: the remaining buttons keep their order
    // and move up.
    EXPECT_EQ(ButtonOrder(), (std::vector<std::string>{"Special", "Normal0", "Normal2", "Normal3"}));
    EXPECT_EQ(groups_[4]->offerGroupState, OfferGroupState::Active);
    EXPECT_EQ(platform::Prefs::Second().GetInt("Normal1OfferState"), 2);
    EXPECT_EQ(controller_->numDisplayingNormalOfferGroups, 3);
}

TEST_F(OfferControllerTest, NormalIndexNeverOpensTheSpecialGroup) {
    MakeGroups(2, true);
    // With one normal place, the start lists Special and Normal0, and Normal1 has to wait.
    controller_->numDisplayableNormalOfferGroups = 1;
    groups_[0]->offers.push_back(MakeOffer("Special1", 0.5f, 30));
    groups_[1]->offers.push_back(MakeOffer("Chest1", 0.5f, 90));
    groups_[2]->offers.push_back(MakeOffer("Chest2", 0.5f, 60));
    controller_->StartOfferGroups();
    groups_[1]->EndOfferGroup();  // the refill lists Normal1 after the special group
    RunFrames(1);
    // The index counts within its own kind. Normal 0 is now Normal1, costing 60, and special 0
    // costs 30, wherever their buttons stand in the list.
    controller_->ShowOfferGroup(0, false);
    EXPECT_EQ(panel_->costLabel->Text(), "60");
    controller_->ShowOfferGroup(0, true);
    EXPECT_EQ(panel_->costLabel->Text(), "30");
    // Only one normal group is listed, so index 1 is refused and not carried over to the special
    // group.
    controller_->ShowOfferGroup(1, false);
    EXPECT_TRUE(log.HasSubstring("Offer index out of range!"));
}

TEST_F(OfferControllerTest, FinishedGroupIsNotListedUntilReset) {
    // Saved before the groups exist, as if an earlier session had finished this one.
    platform::Prefs::Second().SetInt("Normal0OfferState", 2);
    MakeGroups(2, false);
    Offer* bought = MakeOffer("Chest1", 0.5f, 90);
    bought->SetHasBeenPurchased(true);
    groups_[1]->offers.push_back(bought);
    platform::Prefs::Second().SetInt("Normal1OfferState", 1);  // running with nothing left to sell
    controller_->StartOfferGroups();
    EXPECT_TRUE(ButtonOrder().empty());

    // Reset removes the saved state and also clears the purchases of the offers inside, or Normal1
    // would come back with nothing to sell.
    controller_->ResetOfferGroups();
    EXPECT_FALSE(platform::Prefs::Second().HasKey("Normal0OfferState"));
    EXPECT_FALSE(bought->HasBeenPurchased());
}

TEST_F(OfferControllerTest, DrawWhileTheEventIsOverShowsANormalGroupWhenOneIsListed) {
    FakeEventScreen events;
    events.over = true;
    // Registers a local object, so the test has to unregister it before it returns.
    engine::Service<IOfferEventScreen>::Register(&events);
    MakeGroups(1, false);
    controller_->ShowRandomOfferGroup();  // nothing listed yet: the event screen
    EXPECT_EQ(events.shown, 1);

    groups_[0]->offers.push_back(MakeOffer("Chest1", 0.5f, 90));
    controller_->StartOfferGroups();
    // The draw is random, so it is repeated; the count of 1 from the empty draw must not rise in
    // any of the five.
    for (int i = 0; i < 5; ++i) controller_->ShowRandomOfferGroup();
    EXPECT_EQ(events.shown, 1);
    EXPECT_TRUE(panel_->Showing());
    engine::Service<IOfferEventScreen>::Unregister(&events);
}

TEST_F(OfferControllerTest, GroupEndsAtItsEndDateWhichIsWrittenOnce) {
    MakeGroups(1, false);
    groups_[0]->offers.push_back(MakeOffer("Chest1", 0.5f, 90));
    controller_->StartOfferGroups();
    // The end date is written when the group first starts, and later starts must leave it alone.
    const std::string end = platform::Prefs::Second().GetString("Normal0EndDate");
    ASSERT_FALSE(end.empty());

    clock_->AddDays(1);
    Restart(1);
    groups_[0]->offers.push_back(MakeOffer("Chest1", 0.5f, 90));
    controller_->StartOfferGroups();
    EXPECT_EQ(platform::Prefs::Second().GetString("Normal0EndDate"), end);
    EXPECT_EQ(ButtonOrder(), std::vector<std::string>{"Normal0"});

    // 1 + 2.5 = 3.5 days since the first start, past the three days. Had the restart written a new
    // date, the end would lie at day 4 and the group would still be running.
    clock_->AddDays(2.5f);
    RunFrames(1);
    EXPECT_EQ(groups_[0]->offerGroupState, OfferGroupState::Finished);
    EXPECT_TRUE(ButtonOrder().empty());
    EXPECT_EQ(controller_->numDisplayingNormalOfferGroups, 0);
}

// The time runs out while no group exists to notice it. No frame is run after StartOfferGroups, so
// the group must be finished by the time that call returns.
TEST_F(OfferControllerTest, ThreeDayGroupReopenedAfterFourDaysIsFinished) {
    MakeGroups(1, false);
    groups_[0]->offers.push_back(MakeOffer("Chest1", 0.5f, 90));
    controller_->StartOfferGroups();
    clock_->AddDays(4);
    Restart(1);
    groups_[0]->offers.push_back(MakeOffer("Chest1", 0.5f, 90));
    controller_->StartOfferGroups();
    EXPECT_EQ(groups_[0]->offerGroupState, OfferGroupState::Finished);
    EXPECT_TRUE(ButtonOrder().empty());
}

TEST_F(OfferControllerTest, UnreadableEndDateEndsTheGroup) {
    // A running state with a date that can't be parsed. The group is ended and saved as finished,
    // since without an end it could otherwise run on for good.
    platform::Prefs::Second().SetInt("Normal0OfferState", 1);
    platform::Prefs::Second().SetString("Normal0EndDate", "soon");
    MakeGroups(1, false);
    groups_[0]->offers.push_back(MakeOffer("Chest1", 0.5f, 90));
    controller_->StartOfferGroups();
    EXPECT_TRUE(ButtonOrder().empty());
    EXPECT_EQ(platform::Prefs::Second().GetInt("Normal0OfferState"), 2);
    EXPECT_TRUE(log.HasSubstring("no readable end date"));
}

TEST_F(OfferControllerTest, ResetStopsTheRunningCountdown) {
    MakeGroups(1, false);
    groups_[0]->offers.push_back(MakeOffer("Chest1", 0.5f, 90));
    controller_->StartOfferGroups();
    controller_->ResetOfferGroups();
    // Five days is past the end. A countdown that survived the reset would end the group now and
    // write its state back, so the missing keys show that it stopped.
    clock_->AddDays(5);
    RunFrames(1);
    EXPECT_FALSE(platform::Prefs::Second().HasKey("Normal0OfferState"));
    EXPECT_FALSE(platform::Prefs::Second().HasKey("Normal0EndDate"));
}

// Adds a chest opener, the one service that ChestOffer needs beyond those of a plain offer.
class ChestOfferTest : public OfferControllerTest {
protected:
    ChestOfferTest() { engine::Service<IOfferChestOpener>::Register(&chests_); }
    ~ChestOfferTest() override { engine::Service<IOfferChestOpener>::Unregister(&chests_); }

    ChestOffer* MakeChestOffer(std::string name, int cost, ChestType type) {
        // Called for its side effect; the offer it returns belongs to no group and is not used.
        MakeOffer("Panel", 0.5f, 0);  // makes the shared panel
        ChestOffer* offer = nullptr;
        Build([&] {
            offer = Create(name, uiRoot)->AddComponent<ChestOffer>();
            offer->offerUI = panel_;
            offer->UNIQUE_OFFER_NAME_TERM = std::move(name);
            offer->percentOff = 0.5f;
            offer->cost = cost;
            offer->supply = &gems_;
            offer->chestType = type;
        });
        RunFrames(1);
        return offer;
    }

    FakeChestOpener chests_;
};

TEST_F(ChestOfferTest, BuyingTheMiddleShowsTheNextAndTheLastEndsTheGroupASecondLater) {
    gems_.Initialize(200);
    MakeGroups(1, false);
    ChestOffer* first = MakeChestOffer("Chest1", 90, ChestType::RARE);
    ChestOffer* second = MakeChestOffer("Chest2", 60, ChestType::HERO);
    // The order matters: the first is shown first, and buying it must lead on to the second.
    groups_[0]->offers = {first, second};
    controller_->StartOfferGroups();
    int completed = 0;
    auto connection = first->OfferPurchased.Subscribe([&](const std::string& name) {
        EXPECT_EQ(name, "Chest1");
        ++completed;
    });

    groups_[0]->ShowOfferGroup();
    ASSERT_TRUE(TapPath("OfferPanel/Buy"));
    EXPECT_EQ(gems_.Amount(), 110);
    EXPECT_EQ(chests_.opened, std::vector<ChestType>{ChestType::RARE});
    // The offer is paid for and marked as bought as soon as the chest starts opening, while
    // OfferPurchased waits for the opener's callback.
    EXPECT_TRUE(first->HasBeenPurchased());
    EXPECT_EQ(completed, 0);  // complete only once the opening show is over
    chests_.finished();
    EXPECT_EQ(completed, 1);
    // The group reacts to that event by putting the second offer on the panel, so the next tap on
    // Buy pays for Chest2.
    EXPECT_EQ(panel_->costLabel->Text(), "60");

    ASSERT_TRUE(TapPath("OfferPanel/Buy"));
    chests_.finished();
    // Half a second after the last purchase the group is still active; at 1.1 s it has ended and
    // its button is gone.
    RunFor(0.5);
    EXPECT_EQ(groups_[0]->offerGroupState, OfferGroupState::Active);
    RunFor(0.6);
    EXPECT_EQ(groups_[0]->offerGroupState, OfferGroupState::Finished);
    EXPECT_TRUE(ButtonOrder().empty());
}

TEST_F(ChestOfferTest, WithoutAChestOpenerNothingIsCharged) {
    // Undoes the fixture's registration, so the offer finds no opener when Buy is tapped.
    engine::Service<IOfferChestOpener>::Unregister(&chests_);
    gems_.Initialize(200);
    ChestOffer* offer = MakeChestOffer("Chest1", 90, ChestType::RARE);
    offer->ShowOffer();
    ASSERT_TRUE(TapPath("OfferPanel/Buy"));
    // The opener has to be looked for before paying, or 90 gems would be gone with no chest to
    // show for them.
    EXPECT_EQ(gems_.Amount(), 200);
    EXPECT_FALSE(offer->HasBeenPurchased());
    EXPECT_TRUE(log.HasSubstring("No chest opener is installed"));
}

}  // namespace
