/*
 * Plays single waiting steps against events that the test raises itself, and checks two things:
 * how often the step reports its finish, and whether it has let go of its events. Make builds a
 * step and wires its finish to a counter shared by the steps of a test, and Through turns an event
 * into the subscribe function the step expects. A step subscribes on Play, not when it is made.
 */
#include <gtest/gtest.h>

#include <memory>

#include "abilities/Abilities.h"
#include "engine/GameObject.h"
#include "habitats/HabitatCamera.h"
#include "progression/quests/QuestTestSupport.h"
#include "progression/quests/QuestType.h"
#include "support/EngineFixture.h"
#include "tutorial/steps/WaitingProcesses.h"
#include "wolves/roster/CharEntityID.h"
#include "wolves/roster/CharacterEntity.h"
#include "world/MainViewNavigator.h"

namespace {

using namespace Kestrune;

class WaitingProcessesTest : public ::test::EngineFixture {
protected:
    // Makes a step and counts its finishes.
    template <class Step, class... Args>
    std::shared_ptr<Step> Make(Args&&... args) {
        auto step = std::make_shared<Step>(std::forward<Args>(args)...);
        step->SetFinished([this] { ++finishes; });
        return step;
    }
    template <class... Args>
    static auto Through(engine::Event<Args...>& event) {
        // The returned function holds the event by reference, so the event must outlive the step.
        // The tests declare their events before the steps that use them for this reason.
        return [&event](std::function<void(Args...)> handler) { return event.Subscribe(std::move(handler)); };
    }

    Kestrune::test::QuestStateScope state;
    int finishes = 0;
};

TEST_F(WaitingProcessesTest, AnEventRaisedTwiceFinishesTheStepOnceAndASkipDetachesIt) {
    engine::Event<> shown;
    auto step = Make<WaitForActionProcess>(Through(shown));
    // Making the step must not subscribe yet; otherwise an event raised before its turn in a
    // script would finish it early.
    EXPECT_EQ(shown.SubscriberCount(), 0u);
    step->Play();
    shown.Raise();
    shown.Raise();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(shown.SubscriberCount(), 0u);

    engine::Event<Abilities> picked;
    auto skipped = Make<WaitForAbilitySelectionProcess>(Through(picked));
    skipped->Play();
    EXPECT_EQ(picked.SubscriberCount(), 1u);
    skipped->ForceFinish();
    EXPECT_EQ(picked.SubscriberCount(), 0u);
    // The count stays at the 1 left by the first step: a forced finish detaches the step and does
    // not report a finish.
    picked.Raise(Abilities{});
    EXPECT_EQ(finishes, 1);
}

TEST_F(WaitingProcessesTest, OnlyAnOwnedAdultShownEndsTheAdultWait) {
    auto cub = state.AddWolf(0, 3);
    auto adult = state.AddWolf(0, 6);
    ASSERT_TRUE(cub && adult);
    engine::Event<const CharEntityID&> shown;
    auto step = Make<WaitForAdultSelectedActionProcess>(Through(shown));
    step->Play();
    shown.Raise(*cub->ID());
    // This id is taken from neither of the two wolves, so the step has to ignore it just as it
    // ignores the cub.
    shown.Raise(CharEntityID(5, 3));
    EXPECT_EQ(finishes, 0);
    shown.Raise(*adult->ID());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(shown.SubscriberCount(), 0u);
}

TEST_F(WaitingProcessesTest, AWrongQuestKindIsLoggedAndKeepsTheStepWaiting) {
    engine::Event<QuestType> going;
    auto step = Make<WaitForQuestTypeAction<QuestType>>(Through(going), QuestType::BATTLE);
    step->Play();
    going.Raise(QuestType::HUNT);
    EXPECT_TRUE(log.Has("Wrong quest type action occured"));
    EXPECT_EQ(finishes, 0);
    going.Raise(QuestType::BATTLE);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(going.SubscriberCount(), 0u);
}

TEST_F(WaitingProcessesTest, ACancelledGlideEndsTheNavigatorWait) {
    auto* navigator = Create("MainCamera")->AddComponent<MainViewNavigator>();
    engine::Event<MainViewNavigator&> reached;
    engine::Event<MainViewNavigator&> cancelled;
    auto step = Make<WaitForEventProcess>(Through(reached), Through(cancelled));
    step->Play();
    cancelled.Raise(*navigator);
    // The cancel has already finished the step and dropped both subscriptions, so the later
    // arrival finds no listener and the count stays at 1.
    reached.Raise(*navigator);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(reached.SubscriberCount() + cancelled.SubscriberCount(), 0u);
}

TEST_F(WaitingProcessesTest, TheCameraStepFinishesAtOnceAndOnceWhenTheCameraIsNotGliding) {
    engine::GameObject* slots = Create("Slots");
    Create("Slot0", slots)->transform.SetPosition({100, 0, 0});
    auto* camera = Create("HabitatCamera")->AddComponent<HabitatCamera>();
    // MoveToHabitat(0) below needs a slot to glide to, so the parent of the slots is set first.
    camera->habitatSpawnsParent = slots;
    auto settled = Make<WaitForHabitatCameraSnapProcess>(camera);
    settled->Play();
    EXPECT_EQ(finishes, 1);
    RunFrames(5);
    EXPECT_EQ(finishes, 1);
    // Gliding (no screen shows, so the glide never ends): it waits until it is skipped.
    camera->MoveToHabitat(0);
    ASSERT_TRUE(camera->movingToSpecificHabitat());
    auto gliding = Make<WaitForHabitatCameraSnapProcess>(camera);
    gliding->Play();
    RunFrames(5);
    EXPECT_EQ(finishes, 1);
    // The count is still the 1 of the settled step; skipping the gliding one adds nothing, then or
    // in later frames.
    gliding->ForceFinish();
    RunFrames(5);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
