/*
 * Runs the Facebook controller and the award manager against a sandbox network that records each
 * request and answers it in a later frame. A test builds the scene, usually logs in, sets the
 * outcome of the next operation if it should not succeed, triggers an action and runs frames until
 * the answer has arrived. It then compares the event counters, the recorded requests, the stored
 * flags and the rewards. Meat for logins and page visits goes through the recording hub, while the
 * promotional prize lands in the Meat supply itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/util/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/ScenePart.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "platform/WebBrowser.h"
#include "services/social/FacebookController.h"
#include "services/social/ScreenshotTaker.h"
#include "services/social/SocialMediaAwardManager.h"
#include "services/social/SocialNetworkTestSupport.h"
#include "support/UIFixture.h"
#include "wolves/BankTestSupport.h"
#include "wolves/currencies/SupplyAssets.h"

namespace Kestrune {
namespace {

using Outcome = platform::SandboxSocialNetwork::Outcome;

class FacebookControllerTest : public test::UIFixture {
protected:
    FacebookControllerTest() {
        GameSettings::Shared() = GameSettings();
        GameSettings::Shared().levelUpImageUrls = {"https://img/1", "https://img/2", "https://img/3",
                                                   "https://img/4", "https://img/5", "https://img/6",
                                                   "https://img/7"};
        GameSettings::Shared().facebookPage = "https://fb/page";
        GameSettings::Shared().instagramPage = "https://ig/page";
        platform::WebBrowser::ClearOpened();
        // Opens the age gate for the suite; the under-thirteen test shuts it again before it
        // builds its scene.
        platform::ArrayPrefs::SetBool("PlayerOver13", true);
    }
    ~FacebookControllerTest() override {
        GameSettings::Shared() = GameSettings();
        platform::WebBrowser::ClearOpened();
    }

    void BuildScene() {
        Build([&] {
            test::BuildMainUI(uiRoot);
            engine::GameObject* social = Create("SocialServices");
            ::test::AddService<ScreenshotTaker>(social);
            fb = ::test::AddService<FacebookController>(social);
            awards = social->AddComponent<SocialMediaAwardManager>();
            awards->food = &SupplyAssets::Meat();
        });
        RunFrames(1);
        // Subscribed after the start-up frame and kept in a member, so the handlers stay connected
        // after BuildScene returns.
        connections.push_back(fb->FacebookActivityStarted.Subscribe([this] { ++started; }));
        connections.push_back(fb->FacebookActivityEnded.Subscribe([this] { ++ended; }));
        connections.push_back(fb->LoginSuccessful.Subscribe([this] { ++logins; }));
        connections.push_back(fb->PromotionalLinkPostSuccessful.Subscribe([this] { ++promotions; }));
    }
    // Two frames are enough for both answers, since one login makes a read request and a publish
    // request.
    void LogIn() {
        fb->FBLogin();
        RunFrames(2);
    }
    platform::SandboxSocialNetwork& Network() { return social.network; }
    static platform::PlainStore& Plain() { return platform::Prefs::Plain(); }
    static platform::SecondStore& Second() { return platform::Prefs::Second(); }
    // Compared before and after an action, this count shows whether the action reached the network
    // at all. It is not zero at the start, because the initialisation is recorded too.
    std::size_t Calls() { return Network().Calls().size(); }

    test::ScopedBankWorld world;
    test::RecordingHub hub;
    test::ScopedSocialNetwork social;
    FacebookController* fb = nullptr;
    SocialMediaAwardManager* awards = nullptr;
    std::vector<engine::Connection> connections;
    int started = 0, ended = 0, logins = 0, promotions = 0;
};

TEST_F(FacebookControllerTest, UnderThirteenLoginAndScreenshotShareShowTheToastAndNothingElse) {
    platform::ArrayPrefs::SetBool("PlayerOver13", false);
    BuildScene();
    const std::size_t before = Calls();  // the initialisation
    const std::vector<std::function<void(FacebookController&)>> actions = {
        [](FacebookController& c) { c.FBLogin(); }, [](FacebookController& c) { c.ShareScreenshot(); }};
    for (const auto& action : actions) {
        action(*fb);
        RunFor(0.5);
        EXPECT_NE(Screen().find("This function is not available for under thirteens."), std::string::npos);
    }
    EXPECT_EQ(Calls(), before);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(ended, 0);
}

// Starts and ends do not pair up for a login: it starts one activity, but each of its two answers
// ends one and reports success. A listener must therefore put up with a second end. The 50 meat
// hangs on the stored flag, not on the number of answers, so neither the second answer nor the
// second login pays again.
TEST_F(FacebookControllerTest, OnlyTheFirstLoginWritesTheFlagAndPaysFiftyMeatOnce) {
    BuildScene();
    EXPECT_FALSE(fb->HasLoggedInBefore());
    LogIn();  // a read and a publish login: two answers
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(Second().GetBool("hasLoggedInBefore", false));
    EXPECT_EQ(hub.MeatGranted(), 50);
    LogIn();
    EXPECT_EQ(hub.MeatGranted(), 50);
    EXPECT_TRUE(fb->HasLoggedInBefore());
}

TEST_F(FacebookControllerTest, ACancelledOrFailedOperationStillEndsItsActivity) {
    BuildScene();
    LogIn();
    // The login above has already moved both counters, so they restart here and the two posts
    // alone account for the two starts and two ends.
    ended = started = 0;
    for (const Outcome outcome : {Outcome::Cancel, Outcome::Fail}) {
        Network().nextOutcome = outcome;
        fb->PostPromotionalLink();
        RunFrames(2);
    }
    EXPECT_EQ(started, 2);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(promotions, 0);
    Network().nextOutcome = Outcome::Cancel;
    LogIn();
    // Two ends from the posts plus two from the answers to the cancelled login.
    EXPECT_EQ(ended, 4);  // a cancelled login answers and ends too
}

TEST_F(FacebookControllerTest, ALevelWithoutAWellFormedPictureSharesNothingAndStillEnds) {
    BuildScene();
    LogIn();
    GameSettings::Shared().levelUpImageUrls = {"not a link"};
    ended = 0;
    const std::size_t before = Calls();
    fb->ShareLevelUp();
    RunFrames(2);
    EXPECT_EQ(Calls(), before);
    // Only a lower bound: the point is that the activity does not stay open when no request is
    // sent and so no answer can end it.
    EXPECT_GE(ended, 1);
}

// A chosen outcome holds for one operation and then falls back to success, which is why the third
// share succeeds without setting it. The flag stays 0 through the cancelled and the failed share.
TEST_F(FacebookControllerTest, DidFbIsWrittenOnlyWhenTheLevelUpPostSucceeded) {
    BuildScene();
    LogIn();
    hub.bank.SetPlayerLevel(3);
    for (const Outcome outcome : {Outcome::Cancel, Outcome::Fail}) {
        Network().nextOutcome = outcome;
        fb->ShareLevelUp();
        RunFrames(2);
        EXPECT_EQ(Plain().GetInt("DidFB", 0), 0);
    }
    fb->ShareLevelUp();
    RunFrames(2);
    EXPECT_EQ(Plain().GetInt("DidFB", 0), 1);
    EXPECT_EQ(Network().Calls().back().feed.pictureUrl, "https://img/2");  // level 3 shows picture 2
}

TEST_F(FacebookControllerTest, TheTimeScaleFoundWhenADialogHidesTheGameComesBackAlsoInALaterScene) {
    for (int scene = 0; scene < 2; ++scene) {
        // The second controller finds the network initialised by the first.
        if (fb) engine.Destroy(&fb->Owner());
        RunFrames(1);
        BuildScene();
        // A value other than 1, so that putting back the saved scale can be told from resetting it
        // to normal speed.
        engine::Time::SetTimeScale(0.5f);
        fb->FBLogin();
        // No frame has run yet, so the game must be stopped within the FBLogin call itself.
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << scene;
        RunFrames(2);
        EXPECT_EQ(engine::Time::TimeScale(), 0.5f) << scene;
        // The network outlives the controller; logging out makes the second pass start from the
        // same logged-out state as the first.
        Network().LogOut();
    }
    // The time scale is static and would otherwise leak into later tests.
    engine::Time::SetTimeScale(1);
}

TEST_F(FacebookControllerTest, AScreenshotIsUploadedAsJpegAndSharedOnlyWhenTheUploadSucceeded) {
    BuildScene();
    LogIn();
    int complete = 0, failed = 0;
    connections.push_back(fb->ScreenshotShareCompleteEvent.Subscribe([&] { ++complete; }));
    connections.push_back(fb->ScreenshotShareFailedEvent.Subscribe([&] { ++failed; }));

    // The screen manager clears the screen for 2 s before the capture.
    fb->ShareScreenshot();
    // The capture waits about 2 s, so the upload is the first operation to meet this outcome.
    // Running 2.5 s covers the wait and the answer.
    Network().nextOutcome = Outcome::Fail;
    RunFor(2.5);
    EXPECT_EQ(failed, 1);
    // A failed upload ends the chain: there is no photo to link to, so no share follows.
    EXPECT_NE(Network().Calls().back().kind, "feed share");

    fb->ShareScreenshot();
    RunFor(2.5);
    EXPECT_EQ(complete, 1);
    const auto& calls = Network().Calls();
    ASSERT_GE(calls.size(), 2u);
    // The share is the last request and the upload the one before it, hence the index two from the
    // end.
    const auto& upload = calls[calls.size() - 2];
    EXPECT_EQ(upload.kind, "api POST me/photos");
    EXPECT_EQ(upload.form.fileName, "Screenshot.png");
    EXPECT_EQ(upload.form.fields.at("no_story"), "true");
    ASSERT_GE(upload.form.fileBytes.size(), 2u);
    // JPEG data begins with the byte 0xFF and PNG data with 0x89, so the first byte tells the two
    // formats apart.
    EXPECT_EQ(static_cast<unsigned char>(upload.form.fileBytes[0]), 0xFF);  // a JPEG
    EXPECT_EQ(calls.back().kind, "feed share");
    // The shared picture is the page of the uploaded photo, so the share can only be composed from
    // the upload's answer.
    EXPECT_NE(calls.back().feed.pictureUrl.find("photo.php?fbid=sandbox-photo-"), std::string::npos);
}

// The page opens on both visits, but the stored flag lets the 50 meat through on the first one
// only.
TEST_F(FacebookControllerTest, ASecondPageVisitPaysNothingAndKeepsItsCheckMark) {
    BuildScene();
    awards->FacebookLink();
    awards->FacebookLink();
    EXPECT_EQ(hub.MeatGranted(), 50);
    EXPECT_TRUE(awards->HasVisitedFacebook);
    EXPECT_TRUE(Second().GetBool("VisitedFacebook", false));
    EXPECT_EQ(platform::WebBrowser::Opened(),
              (std::vector<std::string>{"https://fb/page", "https://fb/page"}));
}

TEST_F(FacebookControllerTest, ThePromotionalPrizeIsPaidOnceInAllByThePostOrAnyPopupButton) {
    BuildScene();
    LogIn();
    // Read after the login, so the difference at the end is the promotional prize alone. The post
    // claims it, and the two chest links then find it taken: 300 in all, not 900.
    const int meat = SupplyAssets::Meat().Amount();
    fb->PostPromotionalLink();
    RunFrames(2);
    EXPECT_EQ(promotions, 1);
    awards->InstagramChestLink();
    awards->YoutubeChestLink();
    EXPECT_EQ(SupplyAssets::Meat().Amount(), meat + 300);
    EXPECT_TRUE(Second().GetBool("hasPostedPromotionalLinkBefore", false));
    EXPECT_EQ(platform::WebBrowser::Opened().front(), "https://ig/page");
}

}  // namespace
}  // namespace Kestrune
