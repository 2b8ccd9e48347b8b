/*
 * Drives the booted game into the "Trans" scene and checks what the player meets there: a fact to
 * read, the joining of an offline room, and a room list that takes over the view when it is asked
 * for. Each test starts with EnterTrans, which leaves the engine inside that scene with its begin
 * step done and the trans pointer set. From there the tests either run frames and seconds to let
 * joins and delays pass, or call Trans directly and look at the panel, the camera and the loader.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BootFixture.h"
#include "app/RandomFacts.h"
#include "app/Trans.h"
#include "engine/camera/Camera.h"
#include "engine/i18n/TermBinding.h"
#include "engine/ui/Label.h"
#include "online/ChooseRoomPanel.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace {

using namespace Kestrune;

// trans is null until EnterTrans has run, so a test calls that first. The scene name turns to
// "Trans" before the begin step, hence the extra frame between the wait and the lookup.
class TransTest : public test::BootFixture {
protected:
    // Boots and stops in "Trans", before the offline room is joined.
    void EnterTrans() {
        Boot();
        ASSERT_TRUE(RunUntil([this] { return engine.ActiveSceneName() == "Trans"; }));
        RunFrames(1);  // Trans's begin step
        trans = engine.FindObjectOfType<Trans>();
        ASSERT_TRUE(trans);
    }
    Trans* trans = nullptr;
};

TEST_F(TransTest, ShowsOneOfTheFiveFactsAndJoinsTheOfflineRoomBeforeGoingOn) {
    EnterTrans();
    auto* label = engine.FindObjectOfType<DynamicLocalizedUILabel>();
    const auto& terms = RandomFacts::FACT_TERMS;
    // Which fact appears is not fixed, so the test reads the chosen term, checks that it belongs
    // to the known set, and then compares the shown text with the translation of that same term.
    const std::string term = label->TermBinding()->Term();
    EXPECT_NE(std::find(terms.begin(), terms.end(), term), terms.end()) << term;
    EXPECT_EQ(label->UiLabel()->Text(), *engine::i18n::Localization::Shared().GetTranslation(term));
    EXPECT_EQ(engine.FindObjectOfType<RandomFacts>()->randomFacts,
              (std::vector<std::string>(terms.begin(), terms.end())));
    // Passing true finds the panel although its object is inactive, which is the very state
    // checked here.
    EXPECT_FALSE(engine.FindObjectOfType<ChooseRoomPanel>(true)->Owner().ActiveSelf());

    ASSERT_TRUE(RunUntil([this] { return client.InRoom(); }, 1));
    RunFrames(1);
    // Joined: room messages wait until the wanted scene has loaded.
    EXPECT_FALSE(client.IsMessageQueueRunning());
    EXPECT_TRUE(RunUntilNormal());
    EXPECT_TRUE(client.IsMessageQueueRunning());
    EXPECT_EQ(Loader()->CameFrom, "Init");  // going on from "Trans" is not a new request
}

TEST_F(TransTest, RoomListIsShownOnlyWhenThePlayerAskedForIt) {
    EnterTrans();
    auto* panel = engine.FindObjectOfType<ChooseRoomPanel>(true);
    const std::vector<platform::RoomInfo> rooms{{"MAIN 123456 Den", 3, 12}};
    trans->UpdateRoomList(rooms);
    EXPECT_TRUE(panel->ShownRooms().empty());
    EXPECT_FALSE(trans->showingRoomsPanel);

    // The same list is sent twice and the flag alone differs: without it the panel stays empty,
    // with it the rooms are handed over and the panel opens.
    Loader()->ShowRoomList = true;
    trans->UpdateRoomList(rooms);
    EXPECT_EQ(panel->ShownRooms(), rooms);
    EXPECT_TRUE(trans->showingRoomsPanel);
    EXPECT_TRUE(panel->Owner().ActiveSelf());
    trans->HideRoomPanel();
    EXPECT_FALSE(trans->showingRoomsPanel);
}

TEST_F(TransTest, PanelsWalkInAndOutAndTheRoomListShortensTheCameraView) {
    EnterTrans();
    trans->transDDOL = nullptr;  // stays in "Trans" once the room is joined, so the walks can be watched
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_TRUE(camera);
    EXPECT_FLOAT_EQ(camera->FarClipPlane(), 20);
    engine::GameObject* fact = &trans->factsLabel->Owner();
    auto* panel = engine.FindObjectOfType<ChooseRoomPanel>(true);
    engine::Transform* listTransform = panel->OwnerTransform().Find("RoomList");
    ASSERT_TRUE(listTransform);
    engine::GameObject* list = &listTransform->Owner();
    engine::Transform* buttonTransform = trans->homeButton->transform.Find("Button");
    ASSERT_TRUE(buttonTransform);
    engine::GameObject* homeButton = &buttonTransform->Owner();
    RunFor(1);
    EXPECT_TRUE(fact->ActiveSelf());
    EXPECT_FALSE(homeButton->ActiveSelf());  // folded at the begin step

    trans->ShowRoomPanel();
    // The far plane drops from 20 to 2 within the call, before another frame runs; the items need
    // time to fold.
    EXPECT_FLOAT_EQ(camera->FarClipPlane(), 2);
    // Switched off by hand, so that finding it active later proves that the delayed show did it.
    list->SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(fact->ActiveSelf()) << "the loading display folds item by item, not at once";
    EXPECT_FALSE(list->ActiveSelf()) << "the room list appears after the show delay";
    RunFor(1);
    EXPECT_FALSE(fact->ActiveSelf());
    EXPECT_TRUE(list->ActiveSelf());

    trans->HideRoomPanel();
    EXPECT_FLOAT_EQ(camera->FarClipPlane(), 20);
    RunFor(1);
    EXPECT_TRUE(fact->ActiveSelf());
    EXPECT_FALSE(list->ActiveSelf());

    trans->ToggleHomeButton(true);
    // One frame is too short for the button's delay; half a second more is enough.
    RunFrames(1);
    EXPECT_FALSE(homeButton->ActiveSelf());
    RunFor(0.5);
    EXPECT_TRUE(homeButton->ActiveSelf());
}

}  // namespace
