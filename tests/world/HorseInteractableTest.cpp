/*
 * Checks what a tap on a wolf's HorseInteractable does in the main scene. OnInteraction is called
 * directly in place of a tap: a quest wolf ignores it, while any other wolf raises
 * StartedFollowingHorse and opens the follow view on itself.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "game/MainSceneFixture.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/ViewNames.h"
#include "wolves/bodies/HorseInteractable.h"
#include "world/FollowView.h"

namespace {

using namespace Kestrune;

class HorseInteractableTest : public test::MainSceneFixture {
protected:
    HorseInteractableTest() { EXPECT_TRUE(StartMainScene()); }

    HorseInteractable* Body(const char* name, bool quest) {
        HorseInteractable* interactable = nullptr;
        Build([&] {
            interactable = Create(name)->AddComponent<HorseInteractable>();
            // The quest mark is set in the same build step that creates the wolf, so it is in
            // place before the first frame runs.
            if (quest) interactable->SetAsQuestHorse("");
        });
        RunFrames(1);
        return interactable;
    }
};

TEST_F(HorseInteractableTest, AQuestWolfIgnoresTapsAndAnyOtherWolfOpensTheFollowViewOnItself) {
    MainSceneUIManager* ui = engine::Service<MainSceneUIManager>::Find();
    ASSERT_TRUE(ui);
    HorseInteractable* wild = Body("WildWolf", true);
    int started = 0;
    auto wildConnection = wild->StartedFollowingHorse.Subscribe([&](engine::GameObject&) { ++started; });
    wild->OnInteraction();
    // The same two frames are enough for the room wolf to open the view below, so an unchanged
    // view here means the tap was ignored.
    RunFrames(2);
    EXPECT_EQ(ui->CurrentViewName(), ViewNames::Main);
    EXPECT_EQ(started, 0);

    HorseInteractable* roomWolf = Body("RoomWolf", false);
    engine::GameObject* followed = nullptr;
    auto connection =
        roomWolf->StartedFollowingHorse.Subscribe([&](engine::GameObject& wolf) { followed = &wolf; });
    roomWolf->OnInteraction();
    RunFrames(2);
    EXPECT_EQ(ui->CurrentViewName(), ViewNames::Follow);
    EXPECT_EQ(followed, &roomWolf->Owner());
    auto* view = dynamic_cast<FollowView*>(ui->GetView(ViewNames::Follow));
    ASSERT_TRUE(view);
    // The view has to hold the tapped wolf and not the player's own, which is why IsPlayerHorse is
    // false.
    EXPECT_EQ(view->HorseTransform.Get(), &roomWolf->Owner());
    EXPECT_FALSE(view->IsPlayerHorse());
}

}  // namespace
