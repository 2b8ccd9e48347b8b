/*
 * Checks when a player is taken out of an online room: after idling, on a pause of the
 * application, or after a lost connection. The fixture loads a scene with a busy flow, puts both
 * guards on an object that outlives scenes, and has the client join a room made by a host. The
 * guards act through the scene loader service, where a recorder turns their requests into strings.
 * The tests compare that list, which stays empty as long as the player may stay.
 */
#include <gtest/gtest.h>

#include "RoomSupport.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "online/IBusyActivity.h"
#include "online/InactivePlayerHandler.h"
#include "online/LostConnectionHandler.h"
#include "ui/ports/ISceneLoader.h"
#include "ui/widgets/InactivityTimer.h"

namespace {

using Kestrune::InactivePlayerHandler;
using Kestrune::LostConnectionHandler;
using platform::DisconnectCause;

// The scene loader, recording what the guards ask of it.
class RecordingLoader final : public engine::Component, public Kestrune::ISceneLoader {
public:
    // Two of the loading calls are recorded, the offline one as a fixed word and the direct one
    // under its scene name. The others do nothing, so a guard that called them would leave no
    // trace in requests.
    void LoadMainScene() override {}
    void LoadMainSceneOffline() override { requests.push_back("offline"); }
    void ChooseMainRoom() override {}
    void LoadSceneDirect(std::string_view scene) override { requests.push_back(std::string(scene)); }
    void SwitchOfflinePreference() override {}
    bool PlaysOffline() const override { return false; }
    std::vector<std::string> requests;
};

// A main-scene flow that keeps the room open while it runs.
class FakeBusy final : public engine::Component, public Kestrune::IBusyActivity {
public:
    engine::Sink<>& ActivityStarted() override { return started; }
    engine::Sink<>& ActivityEnded() override { return ended; }
    // With this ending the room is kept open for a moment after ended is raised; the busy-flow
    // test measures that moment.
    End HowItEnds() const override { return End::AfterCloseDelay; }
    engine::Event<> started, ended;
};

// The player in an online room of the main scene, with a peer keeping the room alive; the guards sit
// on a persistent object as in the game.
class ConnectionGuardsTest : public test::RoomFixture {
protected:
    ConnectionGuardsTest() {
        // The scene's factory sets busy, so the pointer stays null until the scene has loaded.
        engine.RegisterScene("MainScene",
                             [this] { busy = engine.CreateObject("Busy")->AddComponent<FakeBusy>(); });
        engine.LoadScene("MainScene");
        RunFrames(1);
        Build([&] {
            engine::GameObject* scripts = Create("ScriptsDDOL");
            engine.DontDestroyOnLoad(scripts);
            loader = scripts->AddComponent<RecordingLoader>();
            scripts->AddComponent<Kestrune::InactivityTimer>();
            inactive = scripts->AddComponent<InactivePlayerHandler>();
            lost = scripts->AddComponent<LostConnectionHandler>();
        });
        engine::Service<Kestrune::ISceneLoader>::Register(loader);
        host = Peer("Host");
        client.ConnectUsingSettings("2.4");
        RunFrames(1);
        // The host makes the room and stays in it, so a client that is dropped alone finds it
        // still there to rejoin.
        host->CreateRoom("MAIN 000001 Den", {12});
        client.JoinRoom("MAIN 000001 Den");
        RunFrames(2);
    }
    // The service was given a plain pointer to the loader component, so it is cleared here, before
    // the base fixture is torn down.
    ~ConnectionGuardsTest() override { engine::Service<Kestrune::ISceneLoader>::Reset(); }

    FakeBusy* busy = nullptr;
    RecordingLoader* loader = nullptr;
    InactivePlayerHandler* inactive = nullptr;
    LostConnectionHandler* lost = nullptr;
    std::unique_ptr<platform::InProcessRoomClient> host;
};

TEST_F(ConnectionGuardsTest, KeepOpenHoldsTheRoomForTenMinutesAndOtherwiseTwoHundredSecondsGoOffline) {
    inactive->SetKeepOpen(true);
    RunFor(600);
    EXPECT_TRUE(loader->requests.empty());
    // Idle time counts from this release, not from the 600 s before it: nothing is asked at 199 s,
    // and by 201 s the offline scene is.
    inactive->SetKeepOpen(false);
    RunFor(199);
    EXPECT_TRUE(loader->requests.empty());
    RunFor(2);
    EXPECT_EQ(loader->requests, (std::vector<std::string>{"offline"}));
}

TEST_F(ConnectionGuardsTest, APauseWhileBusyKeepsTheRoomAndABusyStartCallsOffAPendingClose) {
    inactive->StartCloseTimer();  // the menu closed
    RunFor(0.5);
    inactive->SetKeepOpen(true);  // a purchase starts
    RunFor(3);
    EXPECT_TRUE(inactive->KeepOpen())
        << "the close pending from the menu must not end the purchase's keep-open";
    engine.SetApplicationPaused(true);
    RunFrames(1);
    EXPECT_TRUE(loader->requests.empty());
    engine.SetApplicationPaused(false);
    // With keep-open released, the same kind of pause now leads to the Init scene.
    inactive->SetKeepOpen(false);
    engine.SetApplicationPaused(true);
    RunFrames(1);
    EXPECT_EQ(loader->requests, (std::vector<std::string>{"Init"}));
}

TEST_F(ConnectionGuardsTest, ABusyFlowOfTheMainSceneKeepsTheRoomUntilASecondAfterItEnds) {
    ASSERT_TRUE(busy);
    busy->started.Raise();
    EXPECT_TRUE(inactive->KeepOpen());
    // 300 s is well past the 200 s idle limit, so it is the running flow that holds the room.
    RunFor(300);
    EXPECT_TRUE(loader->requests.empty());
    busy->ended.Raise();
    // The checks at 0.5 s and 1.1 s after the end enclose the one-second delay.
    RunFor(0.5);
    EXPECT_TRUE(inactive->KeepOpen());
    RunFor(0.6);
    EXPECT_FALSE(inactive->KeepOpen());
}

TEST_F(ConnectionGuardsTest, TheServersOwnCausesGoOfflineAndEveryOtherDropGetsOneRejoin) {
    service.Drop(client, DisconnectCause::ServerTimeout);
    RunFrames(3);
    EXPECT_TRUE(client.InRoom()) << "rejoined";
    EXPECT_TRUE(loader->requests.empty());
    service.Drop(client, DisconnectCause::ServerTimeout);  // a second drop gets its own attempt
    RunFrames(3);
    EXPECT_TRUE(client.InRoom());
    EXPECT_TRUE(loader->requests.empty());

    // This cause is the server's own decision, so no rejoin is tried although the host still keeps
    // the room open.
    service.Drop(client, DisconnectCause::DisconnectByServerUserLimit);
    RunFrames(3);
    EXPECT_FALSE(client.InRoom());
    EXPECT_EQ(loader->requests, (std::vector<std::string>{"offline"}));
}

TEST_F(ConnectionGuardsTest, ARejoinThatFailsEndsOffline) {
    service.DropAll(DisconnectCause::ServerTimeout);  // the room is gone with everyone in it
    RunFrames(4);
    EXPECT_FALSE(client.InRoom());
    EXPECT_EQ(loader->requests, (std::vector<std::string>{"offline"}));
}

}  // namespace
