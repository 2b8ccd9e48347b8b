/*
 * Runs the rewarded ads from remote configuration to paid reward against fake outside services. A
 * test first publishes settings or arranges a failure, then Start creates the configuration
 * objects and the ad manager, and ArmButton adds a button whose reward raises a counter. Pressing
 * the button plays a fake ad, after which the tests look at the counter, the button's state, the
 * log and the recorded requests. Settings must be published before Start, because the manager
 * decides there whether the ad network runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "game/OutsideServices.h"
#include "game/ScenePart.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "services/ads/AdMobAdContainer.h"
#include "services/ads/AdMobButton.h"
#include "services/ads/AdMobManager.h"
#include "services/ads/IRoomKeepOpen.h"
#include "services/config/FirebaseInitialize.h"
#include "services/config/FirebaseRemoteConfig.h"

namespace {

using Kestrune::Ads::AdMobButton;
using Kestrune::Ads::AdMobManager;

class RewardedAdsTest : public test::EngineFixture {
protected:
    // Preferences are shared by the whole process, so an age stored by one test must not reach the
    // next.
    RewardedAdsTest() { platform::Prefs::ResetInMemory(); }
    ~RewardedAdsTest() override { platform::Prefs::ResetInMemory(); }

    // The start-up objects and the manager, run until the ad network has started (or not).
    void Start() {
        Build([&] {
            engine::GameObject* firebase = Create("Firebase");
            firebase->AddComponent<Kestrune::FirebaseInitialize>();
            firebase->AddComponent<Kestrune::FirebaseRemoteConfig>();
            manager = ::test::AddServiceIfFree<AdMobManager, AdMobManager, Kestrune::IRewardedAds>(
                Create("AdMobManager"));
        });
        // Six frames leave room for the dependency check, the fetch and the first ad loads to
        // answer.
        RunFrames(6);
    }
    // A watch-ad button of the placement, built (enabled) now and armed `armAfter` seconds later.
    AdMobButton* ArmButton(const std::string& placement, double armAfter = 0) {
        // Each call adds another object and points begin at its button, so Watch always presses
        // the newest one. Earlier buttons stay in the scene.
        AdMobButton* ad = nullptr;
        Build([&] {
            engine::GameObject* object = Create("WatchAd");
            begin = object->AddComponent<engine::ui::Button>();
            ad = object->AddComponent<AdMobButton>();
            ad->adName = placement;
            ad->beginAdButton = begin;
            // The container is the button's own object, so hiding the container makes ad->Owner()
            // inactive. The tests rely on this to see that a button is hidden.
            ad->buttonContainer = object;
        });
        // The button is already enabled during this wait but has no reward callback yet. The
        // view-logging test depends on that gap.
        if (armAfter > 0) RunFor(armAfter);
        ad->Initialise([this] { ++rewards; });
        return ad;
    }
    // A press and the frames until the ad has played.
    void Watch() {
        begin->Click();
        RunFor(0.5);
    }
    void PauseAndResume() {
        // Both calls happen without a frame in between, so whatever a pause pays is paid by the
        // notification itself.
        engine.SetApplicationPaused(true);
        engine.SetApplicationPaused(false);
    }

    test::OutsideServices outside;
    AdMobManager* manager = nullptr;
    engine::ui::Button* begin = nullptr;
    int rewards = 0;
};

TEST_F(RewardedAdsTest, NothingPublishedKeepsTheNetworkOffAndEveryButtonHidden) {
    Start();
    // Ready means that the fetch has finished, not that ads are allowed. With nothing published
    // the configuration is ready and the ads are still off.
    EXPECT_TRUE(Kestrune::FirebaseRemoteConfig::configReady);
    EXPECT_FALSE(AdMobManager::adsEnabled);
    EXPECT_TRUE(log.Has("Dont start MobileAds due to remote config"));
    EXPECT_TRUE(outside.ads.Requests().empty());
    AdMobButton* ad = ArmButton("EnergyRefill");
    EXPECT_FALSE(ad->Owner().ActiveSelf());
    EXPECT_EQ(ad->StateName(), "hidden");
}

TEST_F(RewardedAdsTest, AFailedDependencyCheckTurnsEverythingOff) {
    // Ads are switched on remotely so that the failed dependency check alone can be what keeps
    // them off. No fetch is even attempted.
    outside.PublishAdsOn();
    outside.config.dependencyStatus = platform::DependencyStatus::UnavailableMissing;
    Start();
    EXPECT_TRUE(log.Has("Could not resolve all Firebase dependencies: UnavailableMissing"));
    EXPECT_FALSE(Kestrune::FirebaseInitialize::initialised);
    EXPECT_FALSE(Kestrune::FirebaseRemoteConfig::configReady);
    EXPECT_FALSE(AdMobManager::adsEnabled);
    EXPECT_FALSE(Kestrune::FirebaseRemoteConfig::GetBool("GachaChestAd_bool"));
    EXPECT_EQ(outside.config.Fetches(), 0);
}

TEST_F(RewardedAdsTest, AFailedFetchStillMarksTheConfigurationReadyWithItsDefaults) {
    outside.PublishAdsOn();
    // The values are published but the fetch that would bring them fails, so the switch reads as
    // false. The configuration still becomes ready, so code waiting for it is not held up forever.
    outside.config.failNextFetch = true;
    Start();
    EXPECT_TRUE(Kestrune::FirebaseRemoteConfig::configReady);
    EXPECT_FALSE(Kestrune::FirebaseRemoteConfig::GetBool("AdMobEnabled_bool"));
    EXPECT_FALSE(AdMobManager::adsEnabled);
}

TEST_F(RewardedAdsTest, RemoteNumbersTellAnAbsentValueFromZero) {
    outside.config.Publish("Zero", "0");
    outside.config.Publish("Big", "4294967301");  // 2^32 + 5: the low 32 bits
    outside.config.Publish("Word", "many");
    Start();
    // FindInt gives zero only for a stored zero, and no value for a missing key or for text that
    // is not a number. GetInt turns a missing key into 0, so it cannot tell the two apart.
    EXPECT_EQ(Kestrune::FirebaseRemoteConfig::FindInt("Zero"), 0);
    EXPECT_EQ(Kestrune::FirebaseRemoteConfig::FindInt("Absent"), std::nullopt);
    EXPECT_EQ(Kestrune::FirebaseRemoteConfig::FindInt("Word"), std::nullopt);
    EXPECT_EQ(Kestrune::FirebaseRemoteConfig::GetInt("Big"), 5);
    EXPECT_EQ(Kestrune::FirebaseRemoteConfig::GetInt("Absent"), 0);
}

TEST_F(RewardedAdsTest, TheGemPopupOffersAnAdOnlyWhenAdsRunAndTheMissingGemsAreWithinTheLimit) {
    struct Case {
        bool adsOn;
        const char* maxValue;
        int missing;
        bool offered;
    };
    // The limit is inclusive: with 50 published, 50 missing gems still get the offer and 60 do
    // not. Without a published limit there is no offer even for 0 missing, and with ads off a
    // count within the limit does not help.
    for (const Case& c : {Case{true, "50", 40, true}, Case{true, "50", 60, false}, Case{true, "50", 50, true},
                          Case{true, nullptr, 0, false}, Case{false, "50", 40, false}}) {
        // New services for each case keep a limit published for one case from showing up in the
        // next.
        test::OutsideServices services;
        if (c.adsOn) services.PublishAdsOn();
        if (c.maxValue) services.config.Publish("GemPopupMaxValue_int", c.maxValue);
        // Start is not run here, so the fetch and activation that make published values readable
        // are done by hand, in that order.
        services.config.Fetch(nullptr);
        services.config.Activate();
        // This flag is static and set directly in place of a started network. The last case leaves
        // it false.
        AdMobManager::adsEnabled = c.adsOn;
        EXPECT_EQ(AdMobManager::OffersGemPopupAd(c.missing), c.offered) << c.missing << " missing";
    }
}

TEST_F(RewardedAdsTest, RequestsFollowThePlayersAge) {
    struct Case {
        bool over13;
        bool childDirected;
        const char* rating;
    };
    Start();
    for (const Case& c : {Case{false, true, "PG"}, Case{true, false, "T"}}) {
        // Stored before CreateRequest, which takes the age into account for each new request. A
        // player not over 13 gives a child-directed request rated PG, an older one a request rated
        // T.
        platform::ArrayPrefs::SetBool(AdMobManager::PLAYER_OVER_13_KEY, c.over13);
        const platform::AdRequest request =
            Kestrune::Ads::AdMobAdContainer(*manager, "x", "x", false).CreateRequest();
        EXPECT_EQ(request.childDirected, c.childDirected);
        EXPECT_EQ(request.extras.at("max_ad_content_rating"), c.rating);
    }
}

TEST_F(RewardedAdsTest, EachPlacementWhoseSwitchIsOnLoadsTheBufferedOneTwoAds) {
    outside.config.Publish("AdMobEnabled_bool", "true");
    outside.config.Publish("GachaChestAd_bool", "true");
    Start();
    EXPECT_TRUE(AdMobManager::adsEnabled);
    EXPECT_TRUE(log.Has("MobileAds Initialised"));
    // Only one placement has its switch on, so both requests belong to it and the others load
    // nothing.
    ASSERT_EQ(outside.ads.Requests().size(), 2u);
    for (const auto& request : outside.ads.Requests()) {
        // No age was stored in this test, so the requests fall back to the child-directed form.
        EXPECT_TRUE(request.request.childDirected);
        EXPECT_EQ(request.request.extras.at("max_ad_content_rating"), "PG");
    }
}

// Two ads are loaded at the start. The first press uses ad 2, which then reloads, while ad 1 is
// ready for the next press.
TEST_F(RewardedAdsTest, TheBufferedPlacementServesItsSecondAdWhileTheFirstReloads) {
    outside.PublishAdsOn();
    Start();
    ArmButton("GachaChestAd");
    ASSERT_TRUE(begin->IsEnabled());
    begin->Click();
    ASSERT_TRUE(RunUntil([this] { return rewards == 1; }));
    EXPECT_TRUE(log.Has("Give Ad 2"));
    // The used ad reloads; the other one is ready at once.
    int chestRequests = 0;
    // PublishAdsOn lets other placements load too, so only the requests of this one are counted:
    // two at the start and one reload make three.
    for (const auto& request : outside.ads.Requests())
        chestRequests += request.adUnitId == "GachaChestAd" ? 1 : 0;
    EXPECT_EQ(chestRequests, 3);
    Kestrune::Ads::AdMobAdContainer* chest = manager->GetAdContainerByName("GachaChestAd");
    EXPECT_TRUE(chest->CurrentAdLoaded());
    EXPECT_TRUE(begin->IsEnabled());
    // Cleared so that the message checked next can only come from the call in between.
    log.Clear();
    EXPECT_NE(chest->rewardedAd(), nullptr);
    EXPECT_TRUE(log.Has("Give ad 1"));
    begin->Click();
    ASSERT_TRUE(RunUntil([this] { return rewards == 2; }));
    EXPECT_EQ(outside.ads.AdsShown(), 2);
}

TEST_F(RewardedAdsTest, TheRewardIsPaidOnceWhenTheAdClosesWhateverPausesFollow) {
    outside.PublishAdsOn();
    Start();
    AdMobButton* ad = ArmButton("EnergyRefill");
    EXPECT_EQ(ad->StateName(), "ready");
    Watch();
    // Paid as the ad closed: a game killed now keeps it.
    EXPECT_EQ(rewards, 1);
    // Pausing is another moment at which a reward can be paid, so repeated pauses must find
    // nothing left to pay after the close.
    for (int i = 0; i < 3; ++i) PauseAndResume();
    RunFor(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ad->StateName(), "ready");
}

TEST_F(RewardedAdsTest, ARewardWhoseCloseNeverCameIsPaidAtTheNextPauseOnly) {
    outside.PublishAdsOn();
    Start();
    AdMobButton* ad = ArmButton("EnergyRefill");
    // Sets the state of an ad that earned its reward but never reported its close. The first pause
    // pays and clears it, so the second pays nothing and the count stays at 1.
    ad->giveReward = true;
    PauseAndResume();
    PauseAndResume();
    EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedAdsTest, AFailedLoadIsRetriedAfterAGrowingWait) {
    outside.config.Publish("AdMobEnabled_bool", "true");
    // Only this placement is switched on, so the request counts below are its loads alone. The key
    // is spelled with one l, unlike the placement name EnergyRefill.
    outside.config.Publish("EnergyRefilAd_bool", "true");
    outside.ads.noFillNextLoad = true;
    Start();
    AdMobButton* ad = ArmButton("EnergyRefill");
    EXPECT_TRUE(log.HasSubstring("HandleRewardedAdFailedToLoad event received with message: No fill"));
    EXPECT_EQ(ad->StateName(), "loading");
    // The flag spoils a single load, so it is set again to make the first retry fail too.
    outside.ads.noFillNextLoad = true;
    // With F as the first wait, the second request has gone out by F + 0.1. The next check falls
    // at 3F - 0.1, when a retry at a constant wait would already have made a third request. The
    // last falls at 3F + 0.2, after the doubled wait has run out.
    RunFor(Kestrune::Ads::AdMobAdContainer::FIRST_RETRY_SECONDS + 0.1);
    EXPECT_EQ(outside.ads.Requests().size(), 2u);
    EXPECT_EQ(ad->StateName(), "loading");
    // The second wait is twice the first.
    RunFor(Kestrune::Ads::AdMobAdContainer::FIRST_RETRY_SECONDS * 2 - 0.2);
    EXPECT_EQ(outside.ads.Requests().size(), 2u);
    RunFor(0.3);
    EXPECT_EQ(outside.ads.Requests().size(), 3u);
    EXPECT_EQ(ad->StateName(), "ready");
}

TEST_F(RewardedAdsTest, AFailedShowLeavesTheButtonWaitingForTheNextAd) {
    outside.PublishAdsOn();
    Start();
    ArmButton("EnergyRefill");
    // Set after the ad has loaded, so the load succeeds and only the showing fails. No reward is
    // paid and the button stays disabled.
    outside.ads.failNextShow = true;
    Watch();
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(log.HasSubstring("HandleRewardedAdFailedToShow event received with message: "));
    EXPECT_FALSE(begin->IsEnabled());
}

TEST_F(RewardedAdsTest, BeginAdWithNoAdReportsFalseAndLoadsOne) {
    // The network is on but no placement is, so the container exists without a loaded ad. BeginAd
    // reports false and starts a load itself, which the fake network answers within two frames.
    outside.config.Publish("AdMobEnabled_bool", "true");
    Start();
    Kestrune::Ads::AdMobAdContainer* energy = manager->GetAdContainerByName("EnergyRefill");
    EXPECT_FALSE(energy->BeginAd());
    EXPECT_TRUE(log.Has("rewardedAd is null"));
    RunFrames(2);
    EXPECT_TRUE(energy->CurrentAdLoaded());
}

TEST_F(RewardedAdsTest, AButtonArmedWithinThreeSecondsOfShowingLogsOneView) {
    outside.PublishAdsOn();
    Start();
    struct Case {
        double armAfter;
        int views;
    };
    // The cases lie on both sides of three seconds: armed at 0 or 2.5 s a view is logged, at 3.5 s
    // it is not.
    for (const Case& c : {Case{0, 1}, Case{2.5, 1}, Case{3.5, 0}}) {
        // Events of the previous case are dropped, because its button is still in the scene and
        // its view must not be counted again.
        outside.events.Clear();
        ArmButton("EnergyRefill", c.armAfter);
        RunFor(4);
        EXPECT_EQ(outside.events.Count(AdMobButton::VIEWED_EVENT), c.views) << "armed after " << c.armAfter;
        // The last record is read only when a view is expected.
        if (c.views == 1) {
            const platform::AnalyticsParameter* id = outside.events.Records().back().Find("AdID");
            ASSERT_NE(id, nullptr);
            EXPECT_EQ(std::get<std::string>(id->value), "EnergyRefill");
        }
    }
}

}  // namespace

namespace {

// The room's connection guard as the ads see it, recording what they ask and how many rewards had
// been paid by then.
class RecordingKeepOpen final : public Kestrune::Ads::IRoomKeepOpen {
public:
    // Registers itself for as long as it exists, so it has to be created before an ad is shown. As
    // a local of the test it is gone before the fixture is torn down.
    explicit RecordingKeepOpen(const int& rewards) : rewards_(rewards) {
        engine::Service<Kestrune::Ads::IRoomKeepOpen>::Register(this);
    }
    ~RecordingKeepOpen() override { engine::Service<Kestrune::Ads::IRoomKeepOpen>::Unregister(this); }
    // Each entry pairs the request with the number of rewards paid at that moment, which records
    // the order of the two. An entry of false with 0 means the room was let go before the first
    // reward was paid.
    void SetKeepOpen(bool open) override { asked.emplace_back(open, rewards_); }
    std::vector<std::pair<bool, int>> asked;

private:
    // A reference and not a copy, so each entry sees the current count. The counter has to outlive
    // this object, as the fixture's member does.
    const int& rewards_;
};

TEST_F(RewardedAdsTest, AShownAdHoldsTheRoomOpenUntilItClosesOrFailsToShow) {
    RecordingKeepOpen guard(rewards);
    outside.PublishAdsOn();
    Start();
    ArmButton("EnergyRefill");
    Watch();
    EXPECT_EQ(rewards, 1);
    // Held from the show, let go as the ad closed (before the reward is paid at the close).
    EXPECT_EQ(guard.asked, (std::vector<std::pair<bool, int>>{{true, 0}, {false, 0}}));

    // No close follows a show that failed: the room is let go all the same.
    guard.asked.clear();
    ArmButton("EnergyRefill");
    outside.ads.failNextShow = true;
    Watch();
    EXPECT_EQ(rewards, 1);
    // The reward from the first ad is still counted, so both entries carry 1. The failed show adds
    // none.
    EXPECT_EQ(guard.asked, (std::vector<std::pair<bool, int>>{{true, 1}, {false, 1}}));
}

}  // namespace
