/*
 * Drives the early feedback question from the day it falls due, through its dialogs, to the stored
 * answer, the food reward and the store link. The fixture installs a movable clock, the dialog
 * templates and the store settings; a test then calls BuildScene to create the asker and Ask to
 * put the question on the screen. Answers are taps on widget paths, so the tests depend on the
 * object names below the UI root. What came of them is read from the preference stores, the Meat
 * supply, the finished counter and the opened pages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/time/TimeProvider.h"
#include "core/util/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/ui/RenderText.h"
#include "game/ScenePart.h"
#include "platform/AppInstaller.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "platform/WebBrowser.h"
#include "scenes/SceneServices.h"
#include "scenes/SceneTemplates.h"
#include "scenes/SocialObjects.h"
#include "services/social/EarlyFeedbackAsker.h"
#include "services/social/RateUsPanel.h"
#include "support/UIFixture.h"
#include "ui/framework/UIFramework.h"
#include "ui/ports/IRateLink.h"
#include "wolves/BankTestSupport.h"
#include "wolves/currencies/SupplyAssets.h"

namespace Kestrune {
namespace {

// A game clock that stands where the test puts it.
class StandingClock final : public TimeProvider {
public:
    platform::DateTime NowImpl() const override { return now; }
    // Half an hour before midnight, so the single hour added by NextDay reaches a new calendar
    // day: 23:30 becomes 00:30 on 11 March, far less than 24 hours later.
    platform::DateTime now = *platform::DateTime::FromCivil(2026, 3, 10, 23, 30);
};

class EarlyFeedbackAskerTest : public test::UIFixture {
protected:
    EarlyFeedbackAskerTest() {
        engine::Service<TimeProvider>::Register(clock);
        SupplyAssets::Meat().SetAmount(0);
        UseShippedTerms();
        RegisterDialogTemplates();
        RegisterSocialTemplates();
        platform::WebBrowser::ClearOpened();
        GameSettings::Shared() = GameSettings();
        GameSettings::Shared().gameStorePage = "market://details?id=kestrune";
        GameSettings::Shared().gameSecondStorePage = "https://second.example/kestrune";
        GameSettings::Shared().secondStoreInstaller = "second.store";
    }
    ~EarlyFeedbackAskerTest() override {
        // The destructor body runs before the members are destroyed, so the default clock is back
        // while the registered one still exists.
        TimeProvider::ResetToDefault();
        GameSettings::Shared() = GameSettings();
        platform::AppInstaller::SetPackageName("");
        platform::WebBrowser::ClearOpened();
    }

    void BuildScene() {
        Build([&] {
            test::BuildMainUI(uiRoot);
            auto* framework = uiRoot->GetComponentInChildren<UIFramework>(true);
            framework->dialog1 = "Dialog1";
            framework->dialog3 = "Dialog3";
            BuildSocialServices(uiRoot);
            RegisterMainSceneServices(engine);
        });
        RunFrames(1);
        asker = engine.FindObjectOfType<EarlyFeedbackAsker>();
        finished = asker->FeedbackFinished.Subscribe([this] { ++finishedCount; });
    }
    void NextDay() { clock->now = clock->now.AddHours(1); }
    std::string ScreenWithPaths() const { return engine::ui::RenderText({true, false}); }
    int Food() const { return SupplyAssets::Meat().Amount(); }
    void Ask() {
        asker->AskForFeedback();
        RunFor(0.5);
    }

    test::ScopedBankWorld world;  // its clock is replaced by the standing one
    std::shared_ptr<StandingClock> clock = std::make_shared<StandingClock>();
    EarlyFeedbackAsker* asker = nullptr;
    engine::Connection finished;
    int finishedCount = 0;
};

TEST_F(EarlyFeedbackAskerTest, IsNotDueOnTheFirstDayAndDueFromTheNextCalendarDayUntilAnswered) {
    BuildScene();
    EXPECT_FALSE(asker->DisplayFeedbackDialog());
    EXPECT_EQ(platform::Prefs::Second().GetString("DateStartedPlaying"), "03/10/2026 00:00:00");
    NextDay();  // 00:30 of the next day
    EXPECT_TRUE(asker->DisplayFeedbackDialog());
    asker->SetFeedbackGiven();
    EXPECT_FALSE(asker->DisplayFeedbackDialog());
    EXPECT_TRUE(platform::ArrayPrefs::GetBool("FeedbackGiven", false));
}

// The flag is read while the notice is still up, which pins the order: save first, then the
// notice, then the finished event on Ok.
TEST_F(EarlyFeedbackAskerTest, NoSavesTheFlagBeforeTheSorryNoticeAndItsOkFinishes) {
    BuildScene();
    Ask();
    ASSERT_TRUE(TapPath("UI Root/Dialog/Button1")) << ScreenWithPaths();  // No
    RunFor(1.5);                                                          // the question's dialog is gone
    EXPECT_TRUE(platform::ArrayPrefs::GetBool("FeedbackGiven", false));
    EXPECT_NE(Screen().find("Sorry!"), std::string::npos);
    EXPECT_EQ(finishedCount, 0);
    ASSERT_TRUE(TapPath("UI Root/Dialog/Button1"));  // Ok
    EXPECT_EQ(finishedCount, 1);
    EXPECT_EQ(Food(), 0);
}

TEST_F(EarlyFeedbackAskerTest, ClosingTheQuestionFinishesAndLeavesItDue) {
    BuildScene();
    // On the first day the question is not due whatever the answer, so the last check needs the
    // new day to show that closing stored no answer.
    NextDay();
    Ask();
    ASSERT_TRUE(TapPath("UI Root/Dialog/Close"));
    EXPECT_EQ(finishedCount, 1);
    EXPECT_TRUE(asker->DisplayFeedbackDialog());
}

TEST_F(EarlyFeedbackAskerTest, YesPaysThreeHundredOnceWhenTheRatingPopupClosesEitherWay) {
    for (const char* button : {"Close", "RateUsButton"}) {
        SCOPED_TRACE(button);
        // Clears the answer stored by the previous pass, so both buttons start from an unanswered
        // question.
        platform::Prefs::ResetInMemory();
        SupplyAssets::Meat().SetAmount(0);
        finishedCount = 0;
        BuildScene();
        Ask();
        ASSERT_TRUE(TapPath("UI Root/Dialog/Button2"));  // Yes
        RunFor(1.5);
        // Yes alone stores and pays nothing; the flag, the 300 food and the finished event come
        // with the tap that closes the rating popup.
        EXPECT_FALSE(platform::ArrayPrefs::GetBool("FeedbackGiven", false));
        EXPECT_NE(Screen().find("You won 300 Food!"), std::string::npos) << Screen();
        EXPECT_EQ(finishedCount, 0);
        ASSERT_TRUE(TapPath(std::string("UI Root/RateUs/") + button));
        EXPECT_EQ(Food(), 300);
        EXPECT_TRUE(platform::ArrayPrefs::GetBool("FeedbackGiven", false));
        EXPECT_EQ(finishedCount, 1);
        RunFor(1.5);
        EXPECT_EQ(engine.FindObjectOfType<RateUsPanel>(true), nullptr);  // gone after its hide
        // Checked again after the hide has run out, so that a second payment at its end would show
        // as 600.
        EXPECT_EQ(Food(), 300);
        EXPECT_EQ(platform::WebBrowser::Opened().size(), std::string(button) == "Close" ? 0u : 1u);
        // The next pass looks the asker up by type, so the old one must be gone before a new scene
        // is built.
        engine.Destroy(&asker->Owner());
        RunFrames(1);
    }
}

// The link is chosen at each call: once the installer name equals secondStoreInstaller the second
// page opens, with no scene rebuilt in between.
TEST_F(EarlyFeedbackAskerTest, TheRateLinkFollowsTheInstaller) {
    BuildScene();
    IRateLink::Open();
    platform::AppInstaller::SetPackageName("second.store");
    IRateLink::Open();
    EXPECT_EQ(platform::WebBrowser::Opened(),
              (std::vector<std::string>{"market://details?id=kestrune", "https://second.example/kestrune"}));
}

}  // namespace
}  // namespace Kestrune
