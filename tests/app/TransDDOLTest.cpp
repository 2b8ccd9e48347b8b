/*
 * Exercises the persistent scene loader: taking a request, the fades around a held load, and its
 * memory of the rooms the player left. The fixture puts the loader in a small scene of its own and
 * adds two plain scenes to travel between. Requests go in through L(), and results are read from
 * its fields, the list of loaded scenes, the client and the overlays under "UI Root". A load spans
 * many frames and a busy loader drops requests, so tests wait for it to finish before asking
 * again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "BootFixture.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "game/ScenePart.h"
#include "platform/ArrayPrefs.h"

namespace {

using Kestrune::RoomType;
using Kestrune::TransDDOL;

// The loader on its own: a scene holding only a UI root and the persistent object, plus two plain scenes
// to travel between.
class TransDDOLTest : public test::BootFixture {
protected:
    TransDDOLTest() {
        // Each scene needs its own root, because the fade overlays are looked up beneath it.
        auto uiRoot = [this] { Create("UI Root")->SetTag("UI Root"); };
        engine.RegisterScene("Loader", [this, uiRoot] {
            uiRoot();
            auto* scripts = Create("ScriptsDDOL");
            scripts->SetTag("ScriptsDDOL");
            engine::Service<Kestrune::ISceneLoader>::Register(scripts->AddComponent<TransDDOL>());
        });
        engine.RegisterScene("A", uiRoot);
        engine.RegisterScene("B", uiRoot);
        engine.LoadScene("Loader");
        // The scene has to be loaded before L() can find the registered loader.
        RunFrames(1);
    }

    TransDDOL& L() { return *Loader(); }
    bool RunUntilScene(const std::string& scene) {
        // Being in the scene is not enough: a request made while the loader is still busy would be
        // dropped.
        return RunUntil([&] { return engine.ActiveSceneName() == scene && !L().IsLoading(); });
    }
    // Puts the client online in a room of the in-process service.
    void JoinOnlineRoom(const std::string& name) {
        // A second call in the same test keeps the open connection and only creates another room.
        // The frames in between let the in-process service answer.
        if (!client.IsConnected()) client.ConnectUsingSettings("2.4");
        RunFrames(1);
        client.CreateRoom(name, {});
        RunFrames(1);
        // A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(client.InRoom());
    }
    engine::GameObject* Overlay(const char* name) { return engine.Find(std::string("UI Root/") + name); }
};

TEST_F(TransDDOLTest, SecondRequestInTheSameFrameIsDropped) {
    L().LoadSceneDirect("A");
    L().LoadStartScene();
    L().LoadSceneDirect("B");
    // The first request wins. OfflineScene staying false shows that the dropped start request
    // changed no field on its way out.
    EXPECT_EQ(L().SceneToLoad, "A");
    EXPECT_FALSE(L().OfflineScene);
    ASSERT_TRUE(RunUntilScene("A"));
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Loader", "A"}));
    L().LoadSceneDirect("B");
    EXPECT_TRUE(RunUntilScene("B"));
}

TEST_F(TransDDOLTest, KeepMainOfflineRoutesLoadMainSceneOfflineButNotChooseMainRoom) {
    L().SwitchOfflinePreference();
    EXPECT_TRUE(platform::ArrayPrefs::GetBool(TransDDOL::OFFLINE_PREF_KEY));
    // Set beforehand so the check below proves that the offline route clears it.
    L().ShowRoomList = true;
    L().LoadMainScene();
    EXPECT_TRUE(L().OfflineScene);
    EXPECT_FALSE(L().ShowRoomList);
    EXPECT_EQ(L().SceneToLoad, "MainScene");
    ASSERT_TRUE(RunUntil([this] { return engine.ActiveSceneName() == "MainScene" && !L().IsLoading(); }));

    // An explicit choice of a room overrides the stored preference, which only redirects
    // LoadMainScene.
    L().ChooseMainRoom();
    EXPECT_FALSE(L().OfflineScene);
    EXPECT_TRUE(L().ShowRoomList);
}

TEST_F(TransDDOLTest, LaterLoaderDestroysItsObjectAndTheFirstReadsTheOfflinePreference) {
    TransDDOL* first = Loader();
    Create("Second loader")->AddComponent<TransDDOL>();
    RunFrames(1);
    EXPECT_EQ(Loader(), first);
    // The whole object goes, not just the extra component, and the registered loader stays the
    // first one.
    EXPECT_FALSE(engine.Find("Second loader"));

    // Stored before the new loader exists, because it is read as that loader starts. The first one
    // must be destroyed too, or the service slot would still be taken.
    platform::ArrayPrefs::SetBool("KeepMainOffline", true);
    engine.Destroy(&first->Owner());
    RunFrames(1);
    EXPECT_EQ(Loader(), nullptr);
    auto* fresh = test::AddServiceIfFree<TransDDOL, Kestrune::ISceneLoader>(Create("Fresh"));
    EXPECT_EQ(Loader(), fresh);
    EXPECT_TRUE(fresh->PlayOfflinePref);
}

TEST_F(TransDDOLTest, PreviousRoomHoldsTheRoomLeftTheTimeBefore) {
    JoinOnlineRoom("MAIN 123456 Howling Hills");
    L().LoadSceneDirect("A");
    // The room is left inside the request itself, with no frame in between.
    EXPECT_FALSE(client.InRoom());
    EXPECT_TRUE(client.LastLeaveWasInactive());
    ASSERT_TRUE(L().LeftRoom());
    EXPECT_EQ(L().LeftRoom()->name, "MAIN 123456 Howling Hills");
    // On the first departure there is nothing older to move along, so only LeftRoom is filled.
    EXPECT_FALSE(L().PreviousRoom);
    EXPECT_EQ(L().CameFrom, "Loader");
    ASSERT_TRUE(RunUntilScene("A"));

    JoinOnlineRoom("START 654321 Misty Vale");
    L().LoadMainScene();
    // The second departure shifts the pair: "START 654321 Misty Vale" becomes LeftRoom and "MAIN
    // 123456 Howling Hills" moves to PreviousRoom. That one is a MAIN room and the main scene is
    // wanted, so the types match.
    EXPECT_EQ(L().LeftRoom()->name, "START 654321 Misty Vale");
    ASSERT_TRUE(L().PreviousRoom);
    EXPECT_EQ(L().PreviousRoom->name, "MAIN 123456 Howling Hills");
    EXPECT_EQ(L().CameFrom, "A");
    EXPECT_TRUE(L().PreviousRoomMatchesRoomType());
}

TEST_F(TransDDOLTest, RequestOutsideARoomOrOfflineStoresNoRoom) {
    JoinOnlineRoom("MAIN 111111 Den");
    L().LoadSceneDirect("A");
    ASSERT_TRUE(RunUntilScene("A"));
    L().LoadSceneDirect("B");  // outside any room
    // The shift happens even with no room to store: LeftRoom becomes empty and the Den moves to
    // PreviousRoom.
    EXPECT_FALSE(L().LeftRoom());
    EXPECT_EQ(L().PreviousRoom->name, "MAIN 111111 Den");
    ASSERT_TRUE(RunUntilScene("B"));

    client.SetOfflineMode(true);
    client.CreateRoom("Local", {});
    RunFrames(1);
    ASSERT_TRUE(client.InRoom());
    L().LoadSceneDirect("A");
    // An offline room is not recorded, and the empty LeftRoom of the last request moves along, so
    // both are empty now.
    EXPECT_FALSE(L().LeftRoom());
    EXPECT_FALSE(L().PreviousRoom);
}

TEST_F(TransDDOLTest, DirectLoadOfInitSkipsTransAndResumesRoomMessages) {
    client.SetMessageQueueRunning(false);
    std::optional<bool> runningWhenInitLoaded;
    auto seen = engine.SceneLoaded.Subscribe([&](const std::string& scene) {
        // Reads the flag at the moment "Init" loads and keeps the first reading, since a later
        // check could not tell when the messages were resumed.
        if (scene == "Init" && !runningWhenInitLoaded) runningWhenInitLoaded = client.IsMessageQueueRunning();
    });
    L().LoadSceneDirect("Init");
    ASSERT_TRUE(RunUntil([&] { return runningWhenInitLoaded.has_value(); }));
    EXPECT_TRUE(*runningWhenInitLoaded);
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Loader", "Init"}));
}

TEST_F(TransDDOLTest, RoomTypeToJoinIsStartOnlyForStart) {
    // Only "Start" asks for a START room; the other names, even an empty one, fall back to MAIN.
    const std::pair<const char*, RoomType> cases[] = {
        {"MainScene", RoomType::MAIN}, {"Start", RoomType::START}, {"Init", RoomType::MAIN},
        {"Trans", RoomType::MAIN},     {"", RoomType::MAIN},
    };
    for (const auto& [scene, type] : cases) {
        // Writing the field directly tests the mapping without running a load.
        L().SceneToLoad = scene;
        EXPECT_EQ(L().RoomTypeToJoin(), type) << scene;
    }
    L().SceneToLoad = "Start";
    // The type of a stored room comes from its name: this one starts with MAIN, so it fails for
    // "Start" and passes for "MainScene".
    L().PreviousRoom = platform::RoomInfo{"MAIN 123456 Den"};
    EXPECT_FALSE(L().PreviousRoomMatchesRoomType());
    L().SceneToLoad = "MainScene";
    EXPECT_TRUE(L().PreviousRoomMatchesRoomType());
}

TEST_F(TransDDOLTest, FadeInAtHoldThenActivationHalfASecondLaterUnderTheFadeOut) {
    L().LoadSceneDirect("A");
    ASSERT_TRUE(RunUntil([&] { return Overlay("FadeInGui") != nullptr; }));
    const double fadeInAt = engine.Time().gameTime;
    // The load waits at 0.9 until activation is allowed; the small margin absorbs float rounding.
    EXPECT_GE(L().async->progress, 0.9f - 1e-4f);
    EXPECT_FALSE(L().async->allowSceneActivation);
    engine::GameObject* fadeIn = Overlay("FadeInGui");
    EXPECT_EQ(fadeIn->transform.LocalPosition(), engine::Vector3(0, 0, -200));
    EXPECT_TRUE(fadeIn->GetComponent<engine::ui::TweenAlpha>()->IsPlaying());

    std::optional<double> loadedAt;
    auto seen = engine.SceneLoaded.Subscribe([&](const std::string&) { loadedAt = engine.Time().gameTime; });
    ASSERT_TRUE(RunUntil([&] { return loadedAt.has_value(); }));
    // Events fall on frame boundaries, so the half second may be off by one step; the extra 1e-9
    // covers rounding in the sum.
    EXPECT_NEAR(*loadedAt - fadeInAt, 0.5, kStep + 1e-9);

    engine::GameObject* fadeOut = Overlay("FadeOutGui");
    ASSERT_TRUE(fadeOut);
    EXPECT_EQ(fadeOut->transform.LocalPosition(), engine::Vector3(0, 0, -200));
    auto* fade = fadeOut->GetComponent<engine::ui::TweenAlpha>();
    auto* cover = fadeOut->GetComponent<engine::ui::Sprite>();
    ASSERT_TRUE(fade && cover);
    // After 0.15 seconds the cover is still opaque and the tween waiting; at 0.25 it is running.
    // The fade therefore starts between those two times, hiding the first moments of the new
    // scene.
    RunFor(0.15);
    EXPECT_FALSE(fade->IsPlaying());
    EXPECT_FLOAT_EQ(cover->color.a, 1.0f);
    RunFor(0.1);
    EXPECT_TRUE(fade->IsPlaying());
    // The reference turns false once the object is destroyed, where the raw pointer would dangle.
    engine::Ref<engine::GameObject> gone(fadeOut);
    RunFor(0.5);  // the tween clears the cover, and the overlay removes itself
    EXPECT_FALSE(gone);
}

TEST_F(TransDDOLTest, DisallowedSceneChangeChangesNothingAndLeavesTheLoaderFree) {
    JoinOnlineRoom("MAIN 222222 Ridge");
    L().disallowSceneChange = true;
    L().LoadSceneDirect("A");
    EXPECT_FALSE(L().IsLoading());
    // The ban is checked before anything else happens, so the player keeps the room and no target
    // scene is stored.
    EXPECT_TRUE(client.InRoom());
    EXPECT_TRUE(L().SceneToLoad.empty());
    // A full second shows that the refused request was not merely put off.
    RunFor(1);
    EXPECT_EQ(engine.ActiveSceneName(), "Loader");
    L().disallowSceneChange = false;
    L().LoadSceneDirect("A");
    EXPECT_TRUE(RunUntilScene("A"));
}

TEST_F(TransDDOLTest, UnknownSceneDoesNotLeaveTheLoaderBusy) {
    L().LoadSceneDirect("Nowhere");
    // The refusal has to free the loader again, or the valid request below would be dropped as a
    // second one.
    EXPECT_FALSE(L().IsLoading());
    EXPECT_TRUE(log.HasSubstring("Nowhere"));
    L().LoadSceneDirect("A");
    EXPECT_TRUE(RunUntilScene("A"));
}

}  // namespace
