/*
 * Loads the game's scenes and checks that the objects other code looks up are there and connected.
 * Two tests load a scene and run a single step of zero length, which is enough to find objects
 * before play begins. The last one boots the game through the fixture until it reaches its normal
 * state, because its cameras are tied together only when the main view is shown.
 */
#include <gtest/gtest.h>

#include "app/BootFixture.h"
#include "app/Init.h"
#include "app/MainSceneGameManager.h"
#include "app/StateMachine.h"
#include "app/Trans.h"
#include "engine/camera/Camera.h"
#include "online/PhotonConnector.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIOverlayDisplayer.h"
#include "ui/framework/UIView.h"
#include "ui/framework/ViewNames.h"

namespace {

class GameScenesTest : public test::BootFixture {};

TEST_F(GameScenesTest, EverySceneHasItsUiRootByNameAndTag) {
    for (const char* scene : {"Init", "Trans", "MainScene", "Start"}) {
        ASSERT_TRUE(engine.HasScene(scene)) << scene;
        engine.LoadScene(scene);
        engine.Step(0);  // activates, nothing begins yet
        auto* root = engine.Find("UI Root");
        ASSERT_TRUE(root) << scene;
        EXPECT_EQ(root->Tag(), "UI Root") << scene;
        // Both ways of looking must end at the same object; a second root with the same tag could
        // otherwise be the one found.
        EXPECT_EQ(engine.FindWithTag("UI Root"), root) << scene;
    }
}

TEST_F(GameScenesTest, EachSceneCarriesItsParts) {
    engine.LoadScene("Init");
    engine.Step(0);
    auto* scripts = engine.FindWithTag("ScriptsDDOL");
    ASSERT_TRUE(scripts);
    EXPECT_TRUE(scripts->GetComponent<Kestrune::TransDDOL>());
    // The object must outlive the scene that made it, since other scenes are loaded after Init.
    EXPECT_TRUE(scripts->Persistent());
    EXPECT_TRUE(engine.FindObjectOfType<Kestrune::Init>());

    engine.LoadScene("Trans");
    engine.Step(0);
    auto* trans = engine.FindObjectOfType<Kestrune::Trans>();
    ASSERT_TRUE(trans);
    EXPECT_TRUE(trans->Owner().GetComponent<Kestrune::PhotonConnector>());
    // Checks that the references were filled in when the scene was built.
    EXPECT_TRUE(trans->factsLabel && trans->loadingParent && trans->homeButton && trans->spawnPoint);

    engine.LoadScene("MainScene");
    engine.Step(0);
    auto* manager = engine::Service<Kestrune::MainSceneGameManager>::Find();
    ASSERT_TRUE(manager);
    ASSERT_TRUE(manager->gameStateMachine);
    // Goes through the state numbers from 0 up to STATE_COUNT, so a state added to the enum
    // without an object in the machine fails here with its number.
    for (int i = 0; i < STATE_COUNT; ++i)
        EXPECT_TRUE(manager->gameStateMachine->GetState(static_cast<StateNames>(i))) << i;
}

TEST_F(GameScenesTest, TheMainScreenShowsTheWorldThroughTheMainCameraAndTheOverlaysFollowIt) {
    Boot();
    ASSERT_TRUE(RunUntilNormal());
    auto* manager = engine::Service<Kestrune::MainSceneUIManager>::Find();
    ASSERT_TRUE(manager);
    Kestrune::UIView* main = manager->views.Find(Kestrune::ViewNames::Main);
    ASSERT_TRUE(main);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_TRUE(camera);
    EXPECT_EQ(main->viewCamera.Get(), camera);
    auto* overlays = engine.FindObjectOfType<Kestrune::UIOverlayDisplayer>();
    ASSERT_TRUE(overlays);
    EXPECT_EQ(overlays->CurrentGameCamera(), camera);  // Main showed, and its camera went to the overlays
}

}  // namespace
