/*
 * Runs small scene components in a test engine and checks when they hide, show, destroy or switch
 * off what they are attached to. A test creates its objects inside Build, then steps by frames or
 * seconds and looks at the resulting state. Exact frame steps are avoided in the timed tests by
 * checking a little before and after the moment of change.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/camera/CameraCulling.h"
#include "core/camera/ToggleComponentsOnVisibilty.h"
#include "core/camera/VisibilityDetector.h"
#include "core/effects/DeactivateOnEndOffFrame.h"
#include "core/time/ActivateAfterSeconds.h"
#include "core/time/DestroyOnTime.h"
#include "core/util/BehaviourDisabler.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"

using namespace Kestrune;

namespace {

class SceneBehavioursTest : public test::EngineFixture {};

TEST_F(SceneBehavioursTest, DestroyOnTimeWaitsWhileTheGameIsPaused) {
    Build([&] { Create("Spark")->AddComponent<DestroyOnTime>()->destroyTime = 0.5f; });
    engine.SetTimeScale(0);
    RunFor(2.0);
    // At time scale 0 the two seconds do not count towards the half second. After resuming, 0.6
    // seconds are enough.
    EXPECT_NE(engine.Find("Spark"), nullptr);
    engine.SetTimeScale(1);
    RunFor(0.6);
    EXPECT_EQ(engine.Find("Spark"), nullptr);
}

TEST_F(SceneBehavioursTest, ActivateAfterSecondsHidesItsObjectThenShowsIt) {
    engine::GameObject* sign = nullptr;
    Build([&] { (sign = Create("Sign"))->AddComponent<ActivateAfterSeconds>(); });
    RunFrames(1);
    EXPECT_FALSE(sign->ActiveSelf());
    // Checks just under and just over five seconds, the delay the component has when none is set.
    // It has to keep counting while its own object is inactive.
    RunFor(4.8);
    EXPECT_FALSE(sign->ActiveSelf());
    RunFor(0.3);
    EXPECT_TRUE(sign->ActiveSelf());
}

TEST_F(SceneBehavioursTest, DeactivateOnEndOffFrameShowsOneFrame) {
    engine::GameObject* flash = nullptr;
    Build([&] { (flash = Create("Flash"))->AddComponent<DeactivateOnEndOffFrame>(); });
    RunFrames(1);
    EXPECT_FALSE(flash->ActiveSelf());
}

TEST_F(SceneBehavioursTest, ComponentsRunOnlyWhileTheRendererIsSeen) {
    engine::GameObject* deer = nullptr;
    Build([&] {
        deer = Create("Deer");
        deer->AddComponent<engine::Renderer>();
        auto* detector = deer->AddComponent<VisibilityDetector>();
        auto* disabler = deer->AddComponent<BehaviourDisabler>();
        // The detector must stay on, or nothing would notice the renderer being seen again.
        disabler->behavioursToIgnore = {detector, deer->GetComponent<engine::Renderer>()};
        auto* toggle = deer->AddComponent<ToggleComponentsOnVisibilty>();
        toggle->visibilityDetector = detector;
        toggle->behaviourDisabler = disabler;
    });
    auto* renderer = deer->GetComponent<engine::Renderer>();
    renderer->SetVisible(false);  // before the first frame: told then
    RunFrames(1);
    // The disabler and the toggle are not on the ignore list, so they are switched off along with
    // the rest.
    EXPECT_FALSE(deer->GetComponent<BehaviourDisabler>()->Enabled());
    EXPECT_FALSE(deer->GetComponent<ToggleComponentsOnVisibilty>()->Enabled());
    EXPECT_TRUE(deer->GetComponent<VisibilityDetector>()->Enabled());
    EXPECT_TRUE(renderer->Enabled());
    renderer->SetVisible(true);
    // No frame runs in between: the change of visibility takes effect within the call. The
    // disabler was off itself, so the way back leads through the detector that stayed on.
    EXPECT_TRUE(deer->GetComponent<BehaviourDisabler>()->Enabled());
}

TEST_F(SceneBehavioursTest, CameraCullingOutsideTheMainSceneCullsTheDefaultLayerBeyond150) {
    engine::Camera* camera = nullptr;
    Build([&] {
        engine::GameObject* object = Create("Camera");
        camera = object->AddComponent<engine::Camera>();
        // A filler that is neither of the expected values, so the zeros checked below must have
        // been written by the culling component.
        camera->layerCullDistances.fill(7);
        object->AddComponent<CameraCulling>();
    });
    RunFrames(1);
    EXPECT_EQ(camera->layerCullDistances[0], CameraCulling::OTHER_SCENE_DISTANCE);
    for (std::size_t layer = 1; layer < camera->layerCullDistances.size(); ++layer)
        EXPECT_EQ(camera->layerCullDistances[layer], 0) << layer;
}

}  // namespace
