/*
 * Checks how the overlays above prey follow the screen on display: which camera they use, how high
 * they float, whether their range limiter runs and when they are hidden. The fixture builds the
 * main scene's screens, lets the prey make their overlays during one frame and then opens the
 * world screen. From there the tests change views through the manager or call the displayer
 * directly, and read the results from each prey's overlay. The displayer keeps a list of overlays,
 * whose count shows when a destroyed one is dropped. The last test covers OverlayIcon, which needs
 * just the main camera and a target.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Prefabs.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Widget.h"
#include "scenes/MainSceneScreens.h"
#include "scenes/SceneTemplates.h"
#include "ui/UITestScene.h"
#include "ui/framework/UIOverlay.h"
#include "ui/framework/UIOverlayDisplayer.h"
#include "ui/widgets/DisableOutsideRange.h"
#include "ui/widgets/OverlayIcon.h"
#include "ui/widgets/UIFollowTarget.h"
#include "world/FollowView.h"

using namespace Kestrune;
using engine::GameObject;

namespace {

constexpr const char* OVERLAY_TEMPLATE = "TestOverlay";

// The main scene's UI with a main camera, a follow camera on a wolf and two prey carrying overlays.
class UIOverlayDisplayerTest : public test::UIFixture {
protected:
    UIOverlayDisplayerTest() {
        // Preferences are reset here and again in the destructor, so no stored value passes from
        // one test to the next.
        platform::Prefs::ResetInMemory();
        RegisterSceneTemplates();
        engine::Prefabs::Register(OVERLAY_TEMPLATE, [](GameObject* parent) {
            GameObject* overlay = engine::CreateObject("Overlay", parent);
            overlay->AddComponent<engine::ui::Widget>();
            return overlay;
        });
        Build([&] {
            GameObject* mainCameraObject = Create("MainCamera");
            mainCameraObject->SetTag(engine::Camera::kMainCameraTag);
            mainCamera = mainCameraObject->AddComponent<engine::Camera>();
            followCamera = Create("FollowCamera")->AddComponent<engine::Camera>();
            wolf = Create("Wolf");
            for (const char* name : {"Rabbit", "Sheep"}) {
                GameObject* prey = Create(name);
                // The template name is set while the scene is being built, ahead of the frame in
                // which the prey make their overlays.
                prey->AddComponent<UIOverlay>()->uiOverlayTemplate = OVERLAY_TEMPLATE;
                prey_.push_back(prey);
            }
            manager = BuildMainSceneScreens(uiRoot).manager;
            manager->GetView(ViewNames::Main)->viewCamera = mainCamera;
        });
        // The overlays come into being in this frame. Opening the world screen before it would
        // find none to set up.
        RunFrames(1);
        displayer = engine.FindObjectOfType<UIOverlayDisplayer>(true);
        manager->ChangeView(ViewNames::Main);
        RunFor(1);
    }
    ~UIOverlayDisplayerTest() override { platform::Prefs::ResetInMemory(); }

    UIFollowTarget* OverlayOf(int preyIndex) const {
        return prey_[static_cast<std::size_t>(preyIndex)]->GetComponent<UIOverlay>()->Overlay();
    }
    void ShowFollowScreen() {
        manager->ChangeView(ViewNames::Follow);
        auto* follow = dynamic_cast<FollowView*>(manager->GetView(ViewNames::Follow));
        ASSERT_NE(follow, nullptr);
        // Changing the view is not enough: this announcement carries the camera and the wolf that
        // the overlays are to switch to.
        follow->AnnounceShown(FollowViewEventArgs{followCamera, wolf, true});
    }
    // Camera, offset and range limiter of an overlay.
    void ExpectPointedAt(UIFollowTarget* overlay, engine::Component* camera, float offset,
                         GameObject* viewer) {
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->gameCamera.Get(), camera);
        EXPECT_FLOAT_EQ(overlay->YOffset(), offset);
        auto* limiter = overlay->Owner().GetComponent<DisableOutsideRange>();
        ASSERT_NE(limiter, nullptr);
        EXPECT_EQ(limiter->POVHorseTransform.Get(), viewer);
        // The limiter measures from a viewer, so it runs only when there is one: the wolf on the
        // follow screen, nobody on the world screen.
        EXPECT_EQ(limiter->Enabled(), viewer != nullptr);
    }

    MainSceneUIManager* manager = nullptr;
    UIOverlayDisplayer* displayer = nullptr;
    engine::Camera* mainCamera = nullptr;
    engine::Camera* followCamera = nullptr;
    GameObject* wolf = nullptr;
    std::vector<GameObject*> prey_;
};

TEST_F(UIOverlayDisplayerTest, TheFollowScreenLowersTheOverlaysToTheWolfAndTheWorldScreenRaisesThemAgain) {
    ASSERT_EQ(displayer->OverlayCount(), 2u);
    EXPECT_EQ(OverlayOf(0)->target.Get(), prey_[0]);
    // The world screen was shown after the prey made their overlays.
    for (int i : {0, 1}) ExpectPointedAt(OverlayOf(i), mainCamera, 2.4f, nullptr);

    ShowFollowScreen();
    // Three things change together: the follow camera, an offset down from 2.4 to 2.2, and the
    // wolf as viewer.
    for (int i : {0, 1}) ExpectPointedAt(OverlayOf(i), followCamera, 2.2f, wolf);

    manager->ChangeView(ViewNames::Main);
    for (int i : {0, 1}) ExpectPointedAt(OverlayOf(i), mainCamera, 2.4f, nullptr);
}

TEST_F(UIOverlayDisplayerTest, AnOverlayMadeWhileFollowingTakesTheFollowCameraAndTheCallersOffset) {
    ShowFollowScreen();
    GameObject* gazelle = Create("Gazelle");
    // The camera and viewer come from the screen now showing, while the offset of 1.5 is the
    // caller's own.
    UIFollowTarget* overlay = displayer->SpawnUIOverlayForTransform(gazelle, OVERLAY_TEMPLATE, 1.5f);
    ExpectPointedAt(overlay, followCamera, 1.5f, wolf);
    displayer->AdaptTextToCamera();
    // AdaptTextToCamera replaces the caller's 1.5 with 2.4, although the follow screen is still
    // showing.
    EXPECT_FLOAT_EQ(overlay->YOffset(), 2.4f);
}

TEST_F(UIOverlayDisplayerTest, ScreensWithoutTheWorldHideEveryOverlayAndBringAllBackWhenTheyClose) {
    for (ViewNames screen : {ViewNames::Habitat, ViewNames::Breed, ViewNames::ChaseView}) {
        OverlayOf(1)->Owner().SetActive(false);  // hidden for another reason
        manager->ChangeView(screen);
        EXPECT_FALSE(OverlayOf(0)->Owner().ActiveSelf()) << ViewNamesText(screen);
        EXPECT_FALSE(OverlayOf(1)->Owner().ActiveSelf()) << ViewNamesText(screen);
        // Going back to the world screen ends each pass, so the next screen again starts from
        // visible overlays.
        manager->ChangeView(ViewNames::Main);
        EXPECT_TRUE(OverlayOf(0)->Owner().ActiveSelf()) << ViewNamesText(screen);
        // The displayer does not remember who hid an overlay: one that was already off before the
        // screen opened comes back with the rest.
        EXPECT_TRUE(OverlayOf(1)->Owner().ActiveSelf()) << ViewNamesText(screen);
    }
    prey_[0]->GetComponent<UIOverlay>()->ToggleActivity(false);
    EXPECT_FALSE(OverlayOf(0)->Owner().ActiveSelf());
}

TEST_F(UIOverlayDisplayerTest, OverlaysDestroyedElsewhereAreForgottenAtTheNextPass) {
    engine::Destroy(&OverlayOf(0)->Owner());
    RunFrames(1);
    // The displayer is not told of this destruction, so the dead entry still counts until a pass
    // over the list, here HideUIOverlays, drops it.
    EXPECT_EQ(displayer->OverlayCount(), 2u);
    displayer->HideUIOverlays();
    EXPECT_EQ(displayer->OverlayCount(), 1u);
    EXPECT_FALSE(OverlayOf(1)->Owner().ActiveSelf());
    // Through the owner's own call the overlay leaves the list at once.
    displayer->DestroyUIOverlay(OverlayOf(1));
    EXPECT_EQ(displayer->OverlayCount(), 0u);
    RunFrames(1);
    // Cleared so that the check below sees just what SwitchToGameCamera logs on an empty list.
    log.Clear();
    displayer->SwitchToGameCamera(followCamera, wolf);
    EXPECT_EQ(displayer->OverlayCount(), 0u);
    // The message after << is evaluated only when the check fails, so front() is not reached on an
    // empty log.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_F(UIOverlayDisplayerTest, AnOverlayIconStaysOverItsTargetInTheUIPlane) {
    mainCamera->Owner().transform.SetPosition({0, 0, -10});
    GameObject* icon = AddWidget("Icon");
    // A z other than 0 makes both outcomes visible: it stays 3 without a target and becomes 0 with
    // one.
    icon->transform.SetPosition({5, 5, 3});
    auto* overlayIcon = icon->AddComponent<OverlayIcon>();
    RunFrames(1);
    EXPECT_FLOAT_EQ(icon->transform.Position().z, 3.0f) << "no target: left where it is";
    overlayIcon->SetTargetTransform(prey_[0]);
    RunFrames(1);
    // The icon takes x and y from the screen point as they are, but not its depth: z is set to 0.
    const engine::Vector3 screen = mainCamera->WorldToScreenPoint(prey_[0]->transform.Position());
    EXPECT_FLOAT_EQ(icon->transform.Position().x, screen.x);
    EXPECT_FLOAT_EQ(icon->transform.Position().y, screen.y);
    EXPECT_FLOAT_EQ(icon->transform.Position().z, 0.0f);
}

}  // namespace
