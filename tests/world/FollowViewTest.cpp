/*
 * Boots the whole game and checks how FollowView opens, what it announces and when it closes. The
 * view is reached either by a camera glide to the player's wolf or by a plain view change, and its
 * FollowViewShown event records the wolf, the camera and the ownership flag in the fixture. The
 * tests also cover a popup opened over the view and a followed body that disappears.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/BootFixture.h"
#include "engine/GameObject.h"
#include "locomotion/AnimalMovement.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/PopupWindow.h"
#include "ui/framework/ViewNames.h"
#include "world/FollowView.h"
#include "world/HorseFreeLookCam.h"
#include "world/PlayerSpawner.h"

namespace {

using Kestrune::ViewNames;

class FollowViewTest : public test::BootFixture {
protected:
    // Does not open the follow view: it boots to normal play, subscribes to the shown event and
    // hands back the view for the test to open. Null means that the boot or the lookup failed, so
    // callers assert on it first.
    Kestrune::FollowView* BootToFollow() {
        Boot();
        if (!RunUntilNormal()) return nullptr;
        RunFrames(2);
        ui = engine::Service<Kestrune::MainSceneUIManager>::Find();
        auto* view = ui ? dynamic_cast<Kestrune::FollowView*>(ui->GetView(ViewNames::Follow)) : nullptr;
        if (!view) return nullptr;
        shown = view->FollowViewShown.Subscribe([this](const Kestrune::FollowViewEventArgs& args) {
            shownHorse = args.Horse.Get();
            shownOwn = args.IsPlayerHorse;
            shownCam = args.FollowCam.Get();
        });
        return view;
    }

    Kestrune::MainSceneUIManager* ui = nullptr;
    engine::Connection shown;
    engine::GameObject* shownHorse = nullptr;
    engine::Component* shownCam = nullptr;
    // Empty until the first event, so a comparison with true or false also fails when no event
    // came.
    std::optional<bool> shownOwn;
};

TEST_F(FollowViewTest, OpensOnTheOwnWolfAfterTheGlideAndNamesItInTheShownEvent) {
    Kestrune::FollowView* view = BootToFollow();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->MoveCameraToPlayerAndShowFollowView());
    EXPECT_FALSE(view->MoveCameraToPlayerAndShowFollowView());  // a glide is already under way
    // The view changes only at the end of the glide, so the test waits for it, for up to 5 s.
    ASSERT_TRUE(RunUntil([&] { return ui->CurrentViewName() == ViewNames::Follow; }, 5));
    engine::GameObject* wolf = engine::Service<Kestrune::PlayerSpawner>::Find()->PlayerHorse();
    EXPECT_EQ(shownHorse, wolf);
    EXPECT_EQ(shownOwn, true);
    EXPECT_EQ(shownCam, view->FreeLookCam());
    ASSERT_TRUE(view->FreeLookCam());
    EXPECT_EQ(view->FreeLookCam()->PlayerHorse(), wolf->GetComponentInChildren<Kestrune::AnimalMovement>());

    ui->ChangeView(ViewNames::Main);
    RunFrames(1);
    EXPECT_FALSE(view->horseFollowCameraRig->ActiveSelf());  // the main view switches the rig off
}

TEST_F(FollowViewTest, APopupClosedOverTheViewLeavesTheRigWhereThePlayerTurnedIt) {
    Kestrune::FollowView* view = BootToFollow();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->MoveCameraToPlayerAndShowFollowView());
    ASSERT_TRUE(RunUntil([&] { return ui->CurrentViewName() == ViewNames::Follow; }, 5));
    Kestrune::PopupWindow* popup = nullptr;
    Build([&] { popup = Create("Popup")->AddComponent<Kestrune::PopupWindow>(); });
    engine::GameObject* rig = view->horseFollowCameraRig.Get();
    const float heading =
        engine::Service<Kestrune::PlayerSpawner>::Find()->PlayerHorse()->transform.EulerAngles().y;
    rig->transform.SetEulerAngles({0, heading + 90, 0});  // the player looked aside

    // The popup was seen through the follow camera, so closing it keeps the rig as it was.
    ui->ShowPopupWindow(popup, {});
    // The popup takes over the follow view's camera, which is how closing it can tell that the rig
    // should be left alone.
    EXPECT_EQ(popup->popUpCamera.Get(), view->viewCamera.Get());
    ui->HidePopupWindow(popup, {});
    // Adding 720 keeps the value positive before the remainder is taken. With the rig at 10 and a
    // heading of 280, 10 - 280 + 720 = 450, which leaves 90. A rig turned back to the wolf's
    // heading would give 0.
    const float turned = std::fmod(rig->transform.EulerAngles().y - heading + 720.0f, 360.0f);
    EXPECT_NEAR(turned, 90, 0.5f);
}

TEST_F(FollowViewTest, AnotherBodyThatGoesReturnsToTheMainView) {
    Kestrune::FollowView* view = BootToFollow();
    ASSERT_TRUE(view);
    engine::GameObject* other = nullptr;
    Build([&] { other = Create("OtherPlayersWolf"); });
    // The target is set and automatic targeting switched off before the view opens, so the shown
    // event already speaks of the other wolf.
    view->HorseTransform = other;
    view->horseFollowCameraRig->GetComponent<Kestrune::HorseFreeLookCam>()->autoTargetPlayer = false;
    ui->ChangeView(ViewNames::Follow);
    RunFrames(2);
    ASSERT_EQ(ui->CurrentViewName(), ViewNames::Follow);
    EXPECT_EQ(shownOwn, false);
    EXPECT_FALSE(view->IsPlayerHorse());

    engine::Destroy(other);
    ASSERT_TRUE(RunUntil([&] { return ui->CurrentViewName() == ViewNames::Main; }, 1));
    // Once the other body is gone the view counts the player's own wolf as its subject again.
    EXPECT_TRUE(view->IsPlayerHorse());
}

}  // namespace
