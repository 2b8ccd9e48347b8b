/*
 * Checks the life of a VIP subscription bought with gems: purchase, running time, end, and what a
 * restart makes of the saved tier. A button takes the purchase to the controller, which charges
 * gems, saves tier and end time, and raises events that the fixture counts. Time comes from a mock
 * clock registered as the time service, so a test can jump days ahead and then step a few frames
 * for the controller to notice. StartScene must run before the controller or button is used, and
 * running it again acts as a restart on the same preferences and clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/time/MockTimeProvider.h"
#include "core/time/TimeProvider.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "game/ScenePart.h"
#include "platform/PreferenceStores.h"
#include "services/store/VIPStatusDisplayer.h"
#include "services/store/VIPSubButton.h"
#include "services/store/VIPSubscriptionController.h"
#include "support/EngineFixture.h"
#include "wolves/currencies/IVipSubscription.h"
#include "wolves/currencies/SupplyAssets.h"

namespace {

using Kestrune::VIPSubscriptionController;

class VIPSubscriptionTest : public test::EngineFixture {
protected:
    // Clock, preferences and balance are put in place before a scene exists, which lets a test
    // write saved values first and then call StartScene to have them loaded.
    VIPSubscriptionTest() : clock_(std::make_shared<Kestrune::MockTimeProvider>()) {
        platform::Prefs::ResetInMemory();
        engine::Service<Kestrune::TimeProvider>::Register(clock_);
        Kestrune::SupplyAssets::Gems().Initialize(500);
    }
    ~VIPSubscriptionTest() override {
        if (scene_) engine.Destroy(scene_);
        // The destroyed scene needs this frame to go away. The clock and preferences are reset
        // only afterwards, so its components never see them change.
        RunFrames(1);
        Kestrune::SupplyAssets::Gems().Initialize(0);
        Kestrune::TimeProvider::ResetToDefault();
        platform::Prefs::ResetInMemory();
    }

    void StartScene() {
        if (scene_) {
            engine.Destroy(scene_);
            RunFrames(1);
        }
        // The chest callback and the icon are assigned after AddComponent. Build delays OnCreate
        // until they are all set.
        Build([&] {
            scene_ = Create("Main");
            controller_ = ::test::AddService<VIPSubscriptionController, Kestrune::IVipSubscription>(
                Create("VIP", scene_));
            controller_->openEndangeredChest = [this] { ++chests_; };
            button_ = Create("VIPButton", scene_)->AddComponent<Kestrune::VIPSubButton>();
            icon_ = Create("VIPIcon", scene_);
            Create("Status", scene_)->AddComponent<Kestrune::VIPStatusDisplayer>()->VIPIcon = icon_;
        });
        // Each scene has a new controller, so the connections are made anew. They come before the
        // first frame because a tier that ran out between two scenes ends during that frame, and
        // the event would otherwise go uncounted.
        started_ = controller_->VIPSubscriptionStarted.Subscribe([this] { ++starts_; });
        ended_ = controller_->VIPSubscriptionEnded.Subscribe([this] { ++ends_; });
        RunFrames(1);
    }

    int Gems() const { return Kestrune::SupplyAssets::Gems().Amount(); }

    std::shared_ptr<Kestrune::MockTimeProvider> clock_;
    engine::GameObject* scene_ = nullptr;
    VIPSubscriptionController* controller_ = nullptr;
    Kestrune::VIPSubButton* button_ = nullptr;
    engine::GameObject* icon_ = nullptr;
    // These counters keep their values over StartScene, so they count for the whole test and not
    // for one scene.
    int chests_ = 0;
    int starts_ = 0;
    int ends_ = 0;
    engine::Connection started_;
    engine::Connection ended_;
};

TEST_F(VIPSubscriptionTest, AFirstTierOnePurchaseTakesItsGemsOpensTheChestAndEndsAtItsEndTime) {
    StartScene();
    EXPECT_FALSE(icon_->ActiveSelf());
    button_->PurchaseVIPSubscription(1);
    // Tier 1 costs 70 gems: 500 - 70 = 430.
    EXPECT_EQ(Gems(), 430);
    EXPECT_EQ(controller_->vipSubType(), 1);
    EXPECT_TRUE(Kestrune::IVipSubscription::PlayerIsVip());
    EXPECT_EQ(chests_, 1);
    EXPECT_EQ(starts_, 1);
    EXPECT_EQ(platform::Prefs::Second().GetInt(VIPSubscriptionController::VIP_CHEST_RECEIVED), 1);
    // The clock has not been moved since the purchase, so the saved end must match to the letter:
    // now plus the 7 days of tier 1.
    EXPECT_EQ(platform::Prefs::Second().GetString(VIPSubscriptionController::VIP_END_DATE_KEY),
              clock_->NowImpl().AddDays(7).ToText());
    EXPECT_TRUE(icon_->ActiveSelf());

    // Puts the clock exactly on the saved end. The 30 frames that follow raise no end event; one
    // second later the event arrives within 60 frames.
    clock_->AddDays(7);
    RunFor(0.3);
    EXPECT_EQ(ends_, 0);
    clock_->AddSeconds(1);
    RunFor(0.6);
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(controller_->vipSubType(), 0);
    EXPECT_FALSE(Kestrune::IVipSubscription::PlayerIsVip());
    EXPECT_EQ(platform::Prefs::Second().GetInt(VIPSubscriptionController::VIP_SUBTYPE_KEY), 0);
    EXPECT_TRUE(log.Has("VIP: InfoLabel_SubscriptionExpired"));
    EXPECT_FALSE(icon_->ActiveSelf());
}

TEST_F(VIPSubscriptionTest, TheTierIsCheckedBeforeTheGemsAreTaken) {
    StartScene();
    // Tiers run from 1 to 3. The numbers next to that range must be refused before any gems are
    // taken, or the player would pay for nothing.
    for (int tier : {0, 4, -1}) {
        button_->PurchaseVIPSubscription(tier);
        EXPECT_EQ(Gems(), 500) << tier;
    }
    button_->PurchaseVIPSubscription(3);
    EXPECT_EQ(Gems(), 500);  // too few gems: nothing taken
    // Tier 3 costs 1000 gems, so 500 were too few, and 1200 leave 200. Unlike the first tier 1
    // purchase, it opens no chest.
    Kestrune::SupplyAssets::Gems().Initialize(1200);
    button_->PurchaseVIPSubscription(3);
    EXPECT_EQ(Gems(), 200);
    EXPECT_EQ(chests_, 0);
    // A running subscription keeps the gems of a second purchase.
    button_->PurchaseVIPSubscription(2);
    EXPECT_EQ(Gems(), 200);
    EXPECT_EQ(controller_->vipSubType(), 3);
}

TEST_F(VIPSubscriptionTest, ASavedTierWithoutAReadableEndCountsAsEnded) {
    // Covers text that is no time at all and text shaped like a date and time whose numbers are
    // out of range. Neither may leave the player a VIP without an end.
    for (const char* end : {"", "31/13/2026 25:00:00", "soon"}) {
        // Written before StartScene, because the saved tier and end are loaded when the scene
        // starts.
        platform::Prefs::Second().SetInt(VIPSubscriptionController::VIP_SUBTYPE_KEY, 2);
        platform::Prefs::Second().SetString(VIPSubscriptionController::VIP_END_DATE_KEY, end);
        StartScene();
        EXPECT_EQ(controller_->vipSubType(), 0) << end;
        EXPECT_FALSE(Kestrune::IVipSubscription::PlayerIsVip());
        EXPECT_EQ(platform::Prefs::Second().GetInt(VIPSubscriptionController::VIP_SUBTYPE_KEY), 0);
    }
}

TEST_F(VIPSubscriptionTest, ARestartKeepsARunningTierAndEndsAPassedOne) {
    StartScene();
    button_->PurchaseVIPSubscription(2);
    StartScene();
    EXPECT_EQ(controller_->vipSubType(), 2);
    EXPECT_TRUE(icon_->ActiveSelf());
    // 31 days are more than tier 2 lasts, so it runs out while no frame is being stepped and has
    // to be ended by the next start.
    clock_->AddDays(31);
    StartScene();
    EXPECT_EQ(controller_->vipSubType(), 0);
    // Exactly one end over both restarts: the first one found the tier still running and raised
    // nothing.
    EXPECT_EQ(ends_, 1);
    EXPECT_TRUE(log.Has("VIP: InfoLabel_SubscriptionExpired"));
    EXPECT_FALSE(icon_->ActiveSelf());
}

}  // namespace
