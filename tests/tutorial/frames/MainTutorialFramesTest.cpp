/*
 * Plays parts of the main tutorial on the real main scene and checks what the player sees and can
 * control at each point. Start loads the scene, fills the three shared pointers and launches the
 * event; the tests then let time pass, record taps and wait for a named frame to become active.
 * The last test leaves the event out: it builds single SelectAdultWolfFrame objects by hand, wires
 * them to objects found in the scene, and starts and ends them directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/camera/TouchCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RenderText.h"
#include "habitats/Habitat.h"
#include "habitats/HabitatCamera.h"
#include "habitats/HabitatUI.h"
#include "habitats/HabitatWolfButton.h"
#include "support/game/MainSceneFixture.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/frames/ExplodingWaypoint.h"
#include "tutorial/frames/ITutorialHub.h"
#include "tutorial/frames/SelectAdultWolfFrame.h"
#include "tutorial/steps/TutorialEvent.h"
#include "tutorial/steps/TutorialEventHolder.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/PointingArrow.h"
#include "world/MainViewNavigator.h"

namespace {

using namespace Kestrune;

// The main tutorial's frames on the real main scene.
class MainTutorialFramesTest : public test::MainSceneFixture {
protected:
    // Returns null when the scene, the event or one of the fields is missing, so a test must
    // assert on the result before it touches navigator or arrow. The event is started only once
    // everything has been found.
    TutorialEvent* Start() {
        if (!StartMainScene()) return nullptr;
        holder = engine.FindObjectOfType<TutorialEventHolder>();
        navigator = engine.FindObjectOfType<MainViewNavigator>(true);
        arrow = engine.FindObjectOfType<PointingArrow>(true);
        TutorialEvent* event = holder ? holder->GetTutorialEvent("tutorialmainscene") : nullptr;
        if (!event || !navigator || !arrow) return nullptr;
        holder->StartEvent("tutorialmainscene");
        return event;
    }
    // The recorded tap needs a frame to run before the tutorial can react to it.
    void Tap() {
        engine::ui::PointerInput::RecordTap({5, 5});
        RunFrames(1);
    }
    bool RunUntilFrame(TutorialEvent& event, const std::string& name, double seconds = 5) {
        return RunUntil([&] { return event.activeFrameName() == name; }, seconds);
    }

    TutorialEventHolder* holder = nullptr;
    MainViewNavigator* navigator = nullptr;
    PointingArrow* arrow = nullptr;
};

TEST_F(MainTutorialFramesTest, TheFirstFrameHidesTheChestStripAtOnceAndTheControlsHalfASecondLater) {
    TutorialEvent* event = Start();
    ASSERT_TRUE(event);
    auto* touch = navigator->Owner().GetComponent<engine::TouchCamera>();
    ASSERT_TRUE(touch);
    EXPECT_EQ(event->activeFrameName(), "InitializeTutorial");
    EXPECT_FALSE(navigator->canInteract);
    // The two waits bracket the half second: at 0.45 s the controls must still be on, and at 0.45
    // + 0.1 = 0.55 s they must be off.
    RunFor(0.45);
    EXPECT_TRUE(navigator->Enabled());
    EXPECT_TRUE(touch->Enabled());
    EXPECT_EQ(engine::ui::RenderText().find("(Screens/Main/ChestSlots/ChestButton)"), std::string::npos)
        << "the strip went at once";
    RunFor(0.1);
    EXPECT_FALSE(navigator->Enabled());
    EXPECT_FALSE(touch->Enabled());
    EXPECT_EQ(engine::ui::RenderText().find("(Overlays/Rabbit_"), std::string::npos)
        << "the labels are hidden";
}

TEST_F(MainTutorialFramesTest, ASkipWhileWalkingLeavesTheMarkerWhichStillTakesTheArrowDown) {
    TutorialEvent* event = Start();
    ASSERT_TRUE(event);
    ASSERT_TRUE(RunUntilFrame(*event, "Welcome"));
    RunFor(0.2);
    Tap();
    ASSERT_TRUE(RunUntilFrame(*event, "MoveToPoint"));
    RunFor(0.6);
    Tap();
    ASSERT_TRUE(RunUntil([&] { return engine.FindObjectOfType<ExplodingWaypoint>() != nullptr; }));
    auto* marker = engine.FindObjectOfType<ExplodingWaypoint>();
    EXPECT_EQ(arrow->Target(), &marker->Owner());
    EXPECT_TRUE(navigator->Enabled()) << "the player steers again";

    // Time is stopped first so that the scale of 1 read after the skip can only come from the
    // cleanup.
    engine::Time::SetTimeScale(0);
    event->ForceComplete();
    EXPECT_FALSE(event->Running());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1) << "the cleanup restores normal speed";
    EXPECT_TRUE(navigator->canInteract);
    EXPECT_TRUE(navigator->canStopDrag);
    auto* manager = engine.FindObjectOfType<MainSceneUIManager>(true);
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->CurrentViewName(), ViewNames::Main);

    // The Ref is used to see whether the marker still exists: it must hold after the skip and read
    // null once the marker is gone.
    engine::Ref<ExplodingWaypoint> kept = marker;
    RunFor(0.5);
    ASSERT_TRUE(kept.Get()) << "the marker stays in the world";
    EXPECT_TRUE(arrow->Active());
    engine::GameObject* wolf = TutorialHub().CurrentWolf();
    ASSERT_TRUE(wolf);
    // The wolf is put straight onto the marker instead of walking there. Reaching it must remove
    // the marker and the arrow even though the event has already ended.
    wolf->transform.SetPosition(kept->Owner().transform.Position());
    RunFrames(2);
    EXPECT_FALSE(kept.Get());
    EXPECT_FALSE(arrow->Active());
}

TEST_F(MainTutorialFramesTest, TheAdultWolfLessonAsksForATapNearTheFirstTwoHabitatsAndForADragFurtherOn) {
    ASSERT_TRUE(StartMainScene());
    auto* screen = engine.FindObjectOfType<HabitatUI>(true);
    auto* camera = engine.FindObjectOfType<HabitatCamera>(true);
    auto* pointer = engine.FindObjectOfType<PointingArrow>(true);
    auto* speech = engine.FindObjectOfType<TutorialDialogue>(true);
    ASSERT_TRUE(screen && camera && pointer && speech && camera->mtCamera.Get());
    Habitat* near = nullptr;
    Habitat* far = nullptr;
    // Keeps the first habitat found on each side of the limit. With ids 0, 1, 2, 3 in that order,
    // near is habitat 0 and far is habitat 2.
    for (Habitat* habitat : engine.FindObjectsOfType<Habitat>(true)) {
        const int id = habitat->SelectedWolfID().habitatID;
        if (id < 2 && !near) near = habitat;
        if (id >= 2 && !far) far = habitat;
    }
    ASSERT_TRUE(near && far);
    for (Habitat* nearest : {near, far}) {
        const bool tap = nearest == near;
        camera->UpdateNearestHabitatProperty(nearest);
        // The first pass ends with mtCamera enabled, so drag movement is switched off again before
        // each frame starts; otherwise the second pass could inherit the state it checks for.
        camera->ToggleDragMovement(false);
        SelectAdultWolfFrame* frame = nullptr;
        Build([&] {
            frame = Create(tap ? "SelectByTap" : "SelectByDrag")->AddComponent<SelectAdultWolfFrame>();
        });
        frame->habitatUI = screen;
        frame->habCamera = camera;
        frame->arrow = pointer;
        frame->tutorialDialogue = speech;
        frame->arrowData = {&screen->Owner(), {0, -1, 0}, 40, 0};
        frame->dragFrom = {0, 0, 0};
        frame->dragTo = {10, 0, 0};
        frame->StartFrame();
        RunFor(0.1);
        Tap();
        RunFor(0.4);
        // Near habitat: tap is true, so the camera must be off and the arrow still. Far habitat:
        // tap is false, so both must be dragging. The streamed value tells which pass failed.
        EXPECT_EQ(camera->mtCamera->Enabled(), !tap) << tap;
        EXPECT_EQ(pointer->Dragging(), !tap) << tap;
        EXPECT_TRUE(pointer->Active()) << tap;
        // A skip leaves the habitat camera dragging.
        frame->ForceEnd();
        EXPECT_TRUE(camera->mtCamera->Enabled());
        EXPECT_FALSE(pointer->Active());
    }
}

}  // namespace
