/*
 * Drives the main scene's UI manager through screen changes, stacked popups, screenshots and its
 * begin step, with fakes in place of the camera, overlays, habitat UI, screenshot and share. The
 * fixture builds a small scene with two screens and two popups, starts it on Main and lets the
 * fades settle. Tests call the manager or a popup, or raise an event of a fake, and then read the
 * stack, the navigator, the fakes' flags and the counted sounds. The begin step has a fixture of
 * its own, because the saved start count must be set before the manager exists.
 */
#include <gtest/gtest.h>

#include "engine/Service.h"
#include "platform/SandboxReviewPrompt.h"
#include "ui/UITestScene.h"
#include "ui/framework/PopupWindow.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/UIView.h"
#include "ui/ports/IHabitatUI.h"
#include "ui/ports/IScreenshotShare.h"
#include "ui/ports/IScreenshotTaker.h"
#include "ui/ports/IUIOverlayDisplayer.h"

using engine::GameObject;
using namespace Kestrune;

namespace {

class FakeScreenshotTaker : public engine::Component, public IScreenshotTaker {
public:
    engine::Event<>& TakingScreenshot() override { return taking; }
    engine::Event<const std::string&>& ScreenshotTaken() override { return taken; }
    // Keeps the last value the manager passed. It starts as true, so a test can see the manager
    // hold the capture back and release it later.
    void ToggleHaltScreenshot(bool allowed) override { captureAllowed = allowed; }

    engine::Event<> taking;
    engine::Event<const std::string&> taken;
    bool captureAllowed = true;
};

class FakeShare : public engine::Component, public IScreenshotShare {
public:
    engine::Event<>& ScreenshotShareComplete() override { return complete; }
    engine::Event<>& ScreenshotShareFailed() override { return failed; }
    engine::Event<> complete;
    engine::Event<> failed;
};

class FakeOverlays : public engine::Component, public IUIOverlayDisplayer {
public:
    void ShowUIOverlays() override { shown = true; }
    void HideUIOverlays() override { shown = false; }
    bool shown = true;
};

class FakeHabitatUI : public engine::Component, public IHabitatUI {
public:
    void BuyHabitat() override { ++bought; }
    int bought = 0;
};

class MainSceneUIManagerTest : public test::UITestScene {
protected:
    MainSceneUIManagerTest() {
        // The service is given the address of a member, so it is registered before the manager
        // begins and reset in the destructor, while the member still exists.
        engine::Service<platform::ReviewPrompt>::Register(&review);
        Build([&] {
            taker = Create("Screenshot")->AddComponent<FakeScreenshotTaker>();
            share = Create("Social")->AddComponent<FakeShare>();
            habitat = Create("HabitatUI")->AddComponent<FakeHabitatUI>();
            navigator = Create("MainCamera")->AddComponent<test::FakeNavigator>();
            GameObject* ui = Create("MainSceneUI");
            overlays = ui->AddComponent<FakeOverlays>();
            manager = ui->AddComponent<MainSceneUIManager>();
            // Just these two screens are registered; the test of a refused change relies on Shop
            // not being among them.
            for (ViewNames name : {ViewNames::Main, ViewNames::Habitat}) {
                GameObject* screen = Create(std::string(ViewNamesText(name)));
                auto* view = screen->AddComponent<UIView>();
                GameObject* group = AddWidget(std::string(ViewNamesText(name)) + "Panels");
                // The item starts inactive, so it takes the manager's showing of the screen to
                // make it appear.
                Item("Item", group)->SetActive(false);
                view->uiParents.emplace_back(group->AddComponent<UIParent>());
                manager->views.Add(name, view);
            }
            manager->pleaseWaitLabelParent = Container("PleaseWait", 1);
            manager->logoParent = Container("Logo", 1);
            for (auto* parent : {manager->pleaseWaitLabelParent.Get(), manager->logoParent.Get()})
                Children(parent)[0]->SetActive(false);
            popupA = Container("PopupA", 1)->AddComponent<PopupWindow>();
            popupB = Container("PopupB", 1)->AddComponent<PopupWindow>();
            for (PopupWindow* popup : {popupA, popupB}) Children(&popup->Owner())[0]->SetActive(false);
        });
        RunFrames(1);
        manager->ChangeView(ViewNames::Main);
        // Time for the fades of the first screen to end, so that each test starts from a screen at
        // rest.
        RunFor(1.0);
    }
    ~MainSceneUIManagerTest() override { engine::Service<platform::ReviewPrompt>::Reset(); }

    bool NavigationOn() const { return navigator->Enabled(); }
    bool Shown(const char* containerPath) const {
        // The first item stands for the whole container. ActiveSelf reads the item's own flag, not
        // those of its parents.
        return Find(std::string(containerPath) + "/Item0")->ActiveSelf();
    }

    platform::SandboxReviewPrompt review;
    FakeScreenshotTaker* taker = nullptr;
    FakeShare* share = nullptr;
    FakeHabitatUI* habitat = nullptr;
    FakeOverlays* overlays = nullptr;
    PopupWindow* popupA = nullptr;
    PopupWindow* popupB = nullptr;
};

TEST_F(MainSceneUIManagerTest, ChangingToTheCurrentScreenOnlyRaisesTheEvent) {
    int changed = 0;
    int hidden = 0;
    auto c1 = manager->OnViewChanged.Subscribe([&] { ++changed; });
    auto c2 = manager->GetView(ViewNames::Main)->OnViewHide.Subscribe([&] { ++hidden; });

    manager->ChangeView(ViewNames::Main);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(hidden, 0);
    // An unforced change to the same screen still moves the current name into the previous one, so
    // both now read Main.
    EXPECT_EQ(manager->PreviousViewName(), ViewNames::Main);
    EXPECT_TRUE(manager->GetView(ViewNames::Main)->Showing());

    // Forced: hidden against itself and shown again.
    manager->ChangeView(ViewNames::Main, true);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(manager->IsShowingView(ViewNames::Main));

    manager->ChangeView(ViewNames::Habitat);
    EXPECT_EQ(manager->PreviousViewName(), ViewNames::Main);
    EXPECT_TRUE(manager->GetView(ViewNames::Habitat)->Showing());
    EXPECT_FALSE(manager->GetView(ViewNames::Main)->Showing());
    // One event for each of the three calls: the plain change, the forced one and the change to
    // Habitat.
    EXPECT_EQ(changed, 3);
}

TEST_F(MainSceneUIManagerTest, UnregisteredScreenIsRefusedAndNothingChanges) {
    manager->ChangeView(ViewNames::Shop);
    EXPECT_TRUE(log.HasSubstring("no screen registered under Shop"));
    EXPECT_EQ(manager->CurrentViewName(), ViewNames::Main);
}

TEST_F(MainSceneUIManagerTest, TwoPopupsStackAndUnwindInOrderWithOneBackSound) {
    std::vector<PopupWindow*> hiddenEvents;
    auto c = manager->PopupWindowHidden.Subscribe([&](PopupWindow* p) { hiddenEvents.push_back(p); });

    popupA->Show();
    EXPECT_FALSE(NavigationOn());
    EXPECT_FALSE(manager->GetView(ViewNames::Main)->Showing());
    popupB->Show();
    EXPECT_EQ(manager->PopupStackSize(), 2u);
    // The second popup covers the first: A is hidden but keeps its place in the stack, so it can
    // come back when B closes.
    EXPECT_FALSE(popupA->Showing());
    EXPECT_EQ(manager->CurrentPopup(), popupB);
    EXPECT_EQ(manager->PreviousPopup(), popupA);

    popupA->Hide();  // not on top: its entry stays
    EXPECT_EQ(manager->PopupStackSize(), 2u);

    popupB->Hide();
    // Closing the top popup brings back the one below. Navigation stays off and the back sound
    // waits, because a popup is still open.
    EXPECT_TRUE(popupA->Showing());
    EXPECT_EQ(manager->PopupStackSize(), 1u);
    EXPECT_FALSE(NavigationOn());
    EXPECT_EQ(sounds["backButton"], 0);

    popupA->Hide();
    EXPECT_EQ(manager->PopupStackSize(), 0u);
    EXPECT_TRUE(NavigationOn());
    EXPECT_EQ(manager->CurrentPopup(), nullptr);
    EXPECT_TRUE(manager->GetView(ViewNames::Main)->Showing());
    // The screen returns with a mark that a popup had covered it, which sets this apart from an
    // ordinary change of screen.
    EXPECT_TRUE(manager->GetView(ViewNames::Main)->shownFromPopup);
    EXPECT_EQ(sounds["backButton"], 1);
    EXPECT_EQ(sounds["dialogOpen"], 3);  // A, B, A again
    // The earlier Hide on the covered A left no entry here; the list holds just the two closings
    // from the top.
    EXPECT_EQ(hiddenEvents, (std::vector<PopupWindow*>{popupB, popupA}));
}

TEST_F(MainSceneUIManagerTest, ShowingThePopupOnTopAgainDoesNotPushItTwice) {
    popupA->Show();
    // Goes to the manager directly, past the popup's own Show. A second entry would need a second
    // Hide before the screen could return.
    manager->ShowPopupWindow(popupA, {});
    EXPECT_EQ(manager->PopupStackSize(), 1u);
}

TEST_F(MainSceneUIManagerTest, ClearedPopupLeavesNavigationOffUntilTheNextScreen) {
    popupA->Show();
    // Clearing empties the stack without the steps that follow closing the last popup: no back
    // sound, and navigation is not switched on again.
    popupA->ClearPopup();
    EXPECT_EQ(manager->PopupStackSize(), 0u);
    EXPECT_FALSE(popupA->Showing());
    EXPECT_FALSE(NavigationOn());
    EXPECT_EQ(sounds["backButton"], 0);
}

TEST_F(MainSceneUIManagerTest, TouchCameraFollowsTheNavigationStyleAndTheArgument) {
    struct Case {
        std::optional<int> savedStyle;  // "standardNavigationActive"; none: never chosen
        bool argument;
        bool touchCam;
    };
    // The touch camera is on when the argument is true and the saved style is not 0; a style never
    // chosen counts like 1. So {0, true} gives false and {none, true} gives true.
    const Case cases[] = {
        {std::nullopt, true, true},   {1, true, true}, {0, true, false}, {1, false, false},
        {std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        platform::Prefs::ResetInMemory();
        if (c.savedStyle) platform::Prefs::Plain().SetInt("standardNavigationActive", *c.savedStyle);
        manager->ToggleMobileTouchCamera(c.argument);
        EXPECT_EQ(navigator->touchCam, c.touchCam) << c.argument;
    }
}

TEST_F(MainSceneUIManagerTest, BuyingAHabitatIsRoutedByItsAction) {
    // The text alone must not trigger the purchase; what counts is the action.
    manager->ButtonClick(UIButtonAction::None, "Buy Habitat");
    EXPECT_EQ(habitat->bought, 0);
    manager->ButtonClick(UIButtonAction::BuyHabitat);
    EXPECT_EQ(habitat->bought, 1);
}

TEST_F(MainSceneUIManagerTest, ScreenshotFoldsTheUICapturesAfterTwoSecondsAndWaitsForTheShare) {
    int shownWithoutPopup = 0;
    // Counts the events that carry a null popup, which is how the manager tells its listeners that
    // the UI is folded away for a picture.
    auto c = manager->PopupWindowShown.Subscribe([&](PopupWindow* p) { shownWithoutPopup += p ? 0 : 1; });

    taker->taking.Raise();
    EXPECT_EQ(shownWithoutPopup, 1);
    EXPECT_FALSE(taker->captureAllowed);
    EXPECT_FALSE(manager->GetView(ViewNames::Main)->Showing());
    EXPECT_FALSE(NavigationOn());
    RunFor(1.9);
    // 1.9 s after the start the capture is still held back; another 0.2 s passes the two-second
    // mark and releases it.
    EXPECT_FALSE(taker->captureAllowed);
    EXPECT_TRUE(Shown("Logo"));
    RunFor(0.2);
    EXPECT_TRUE(taker->captureAllowed);

    taker->taken.Raise("shot.png");
    RunFor(1.0);
    EXPECT_TRUE(Shown("PleaseWait"));
    EXPECT_FALSE(Shown("Logo"));
    // The waiting notice is shown outside the popup stack, so closing it does not go through the
    // popups.
    EXPECT_EQ(manager->PopupStackSize(), 0u);

    share->complete.Raise();
    RunFor(1.0);
    EXPECT_FALSE(Shown("PleaseWait"));
    EXPECT_TRUE(manager->GetView(ViewNames::Main)->Showing());
}

// A share pressed in a popup: the picture shows none of the popups, and the share ends on the screen
// with the world's overlays, as closing the last popup would have.
TEST_F(MainSceneUIManagerTest, AScreenshotClosesTheOpenPopupsAndTheShareEndsOnTheScreen) {
    using Phase = MainSceneUIManager::ScreenshotPhase;
    int topClosed = 0;
    auto c = popupB->OnPopUpHide.Subscribe([&] { ++topClosed; });
    popupA->Show();
    popupB->Show();
    RunFor(1.0);
    // These checks make sure that the popup is really up and the overlays are off, since otherwise
    // the later checks would prove nothing.
    ASSERT_TRUE(Shown("PopupB"));
    ASSERT_FALSE(overlays->shown);
    EXPECT_EQ(manager->CurrentScreenshotPhase(), Phase::None);

    taker->taking.Raise();
    RunFor(2.1);
    EXPECT_TRUE(taker->captureAllowed);
    // Releasing the capture does not end this phase. The manager stays in Clearing until the taker
    // reports the finished picture, and moves on to Sharing then.
    EXPECT_EQ(manager->CurrentScreenshotPhase(), Phase::Clearing);
    EXPECT_FALSE(Shown("PopupA"));
    EXPECT_FALSE(Shown("PopupB"));
    EXPECT_FALSE(popupB->Showing());
    // The popup's own hide event still fires, exactly once, although the screenshot closed it and
    // not the player.
    EXPECT_EQ(topClosed, 1);
    EXPECT_EQ(manager->PopupStackSize(), 0u);
    EXPECT_EQ(manager->CurrentPopup(), nullptr);
    // Nothing of the screen came back for the picture.
    EXPECT_FALSE(manager->GetView(ViewNames::Main)->Showing());
    EXPECT_FALSE(NavigationOn());
    EXPECT_FALSE(overlays->shown);
    EXPECT_TRUE(Shown("Logo"));
    EXPECT_EQ(sounds["backButton"], 0);

    taker->taken.Raise("shot.png");
    EXPECT_EQ(manager->CurrentScreenshotPhase(), Phase::Sharing);
    share->complete.Raise();
    RunFor(1.0);
    EXPECT_EQ(manager->CurrentScreenshotPhase(), Phase::None);
    EXPECT_TRUE(manager->GetView(ViewNames::Main)->Showing());
    // The overlays were switched off by the popups, not by the screenshot, yet the end of the
    // share has to bring them back.
    EXPECT_TRUE(overlays->shown);
    EXPECT_FALSE(Shown("PopupB"));
    // The popups open and close as usual afterwards.
    popupA->Show();
    EXPECT_EQ(manager->PopupStackSize(), 1u);
    popupA->Hide();
    EXPECT_EQ(manager->PopupStackSize(), 0u);
    EXPECT_TRUE(NavigationOn());
}

TEST_F(MainSceneUIManagerTest, PleaseWaitClosesWhenTheShareFailsOrNeverAnswers) {
    // The second round starts from the state the first one left, so it also shows that a failed
    // share does not block the next screenshot.
    for (bool fails : {true, false}) {
        SCOPED_TRACE(fails);
        taker->taking.Raise();
        RunFor(2.1);
        taker->taken.Raise("shot.png");
        RunFor(1.0);
        ASSERT_TRUE(Shown("PleaseWait"));
        if (fails) {
            share->failed.Raise();
            RunFor(1.0);
        } else {
            // One second has passed since the picture was reported, so the wait in total is a
            // second longer than the timeout.
            RunFor(MainSceneUIManager::SCREENSHOT_SHARE_TIMEOUT);
            EXPECT_TRUE(log.HasSubstring("the screenshot share did not answer"));
        }
        EXPECT_FALSE(Shown("PleaseWait"));
        EXPECT_TRUE(manager->GetView(ViewNames::Main)->Showing());
    }
    // A late answer after the timeout changes nothing.
    share->complete.Raise();
    EXPECT_FALSE(Shown("PleaseWait"));
}

// The manager's begin step on a scene of its own, with "start_count" as saved.
class StartCountTest : public test::UITestScene {};

TEST_F(StartCountTest, ReviewIsAskedFromTheThirdStartOn) {
    struct Case {
        std::optional<int> saved;
        int requests;
        int written;
    };
    // The begin step writes the saved count plus one, with a missing count taken as 0, and asks
    // once the new count reaches 3: saved 1 becomes 2 and does not ask, saved 2 becomes 3 and
    // does.
    const Case cases[] = {{std::nullopt, 0, 1}, {0, 0, 1}, {1, 0, 2}, {2, 1, 3}, {7, 1, 8}};
    for (const Case& c : cases) {
        platform::Prefs::ResetInMemory();
        platform::SandboxReviewPrompt review;
        engine::Service<platform::ReviewPrompt>::Register(&review);
        if (c.saved) platform::Prefs::Plain().SetInt("start_count", *c.saved);
        auto* ui = Create("MainSceneUI")->AddComponent<MainSceneUIManager>();
        RunFor(0.1);
        EXPECT_EQ(review.RequestCount(), c.requests) << c.written;
        EXPECT_EQ(review.LaunchCount(), c.requests) << c.written;
        EXPECT_EQ(platform::Prefs::Plain().GetInt("start_count"), c.written);
        // The manager goes first and a frame runs to remove it, then the service is reset. Both
        // must happen before the local review prompt ends with this round, and the next round
        // needs a scene without a manager.
        engine.Destroy(&ui->Owner());
        RunFrames(1);
        engine::Service<platform::ReviewPrompt>::Reset();
    }
}

TEST_F(StartCountTest, AFailedReviewRequestLaunchesNothing) {
    platform::SandboxReviewPrompt review;
    review.requestError = "store not reachable";
    engine::Service<platform::ReviewPrompt>::Register(&review);
    // A saved 4 becomes 5, which is past the third start, so the request is certain to be made and
    // its error is what stops the launch.
    platform::Prefs::Plain().SetInt("start_count", 4);
    Create("MainSceneUI")->AddComponent<MainSceneUIManager>();
    RunFor(0.1);
    EXPECT_EQ(review.RequestCount(), 1);
    EXPECT_EQ(review.LaunchCount(), 0);
    engine::Service<platform::ReviewPrompt>::Reset();
}

}  // namespace
