#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "LiveProcess.h"
#include "LocalRoomServer.h"
#include "ProcessRun.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

// A known player whose game goes online at once.
std::string KnownPlayer(const test::TempDir& dir, const std::string& name) {
    const auto save = dir.Path() / ("save-" + name);
    auto db = platform::SqlitePrefsDatabase::Open(save);
    EXPECT_TRUE(db);
    if (!db) return {};
    db->Plain().SetString("Mode", "Game");
    db->Second().SetString("PlayerName", name);
    db->Plain().SetInt("PlayerOver13", 1);
    db->Close();
    return save.string();
}

TEST(RoomServerScriptTest, TwoGamesOnOneRoomServerSeeEachOthersRoom) {
    test::LocalRoomServer server;
    ASSERT_TRUE(server.Running());
    test::TempDir dir;
    const std::string first = KnownPlayer(dir, "Kiba");
    const std::string second = KnownPlayer(dir, "Tsume");
    const std::string online = " --seed 4 --online --room-server " + server.Url();

    test::LiveProcess host(std::string(KESTRUNE_EXE) + " --save " + first + online);
    ASSERT_TRUE(host.ReadUntilShown("\n> ", 60)) << host.output;
    host.Write("wait 5\nlook\n");
    ASSERT_TRUE(host.ReadUntilShown("| online | players 1/", 60)) << host.output;
    const auto at = host.output.find("room: ");
    ASSERT_NE(at, std::string::npos) << host.output;
    const std::string room = host.output.substr(at + 6, host.output.find(" |", at) - at - 6);

    // The short form of the same two options.
    auto script = dir.Write("s.txt", "wait 5\nrooms\nlook\n");
    auto result = test::RunProcess(std::string(KESTRUNE_EXE) + " --save " + second + " --seed 4 --rooms " +
                                   server.Url() + " --script " + script);
    EXPECT_NE(result.output.find("  " + room + " | "), std::string::npos) << room << "\n" << result.output;
    host.Write("quit\n");
}

// The room a game's `look` shows it in.
std::string RoomOf(const std::string& output) {
    const auto at = output.find("room: ");
    if (at == std::string::npos) return {};
    return output.substr(at + 6, output.find(" |", at) - at - 6);
}

TEST(RoomServerScriptTest, TwoGamesChatLikeAndSeeEachOthersWolfAndAKilledGameLeaves) {
    test::LocalRoomServer server;
    ASSERT_TRUE(server.Running());
    test::TempDir dir;
    const std::string first = KnownPlayer(dir, "Kiba");
    const std::string second = KnownPlayer(dir, "Tsume");
    const std::string online = " --seed 4 --online --room-expiry 2 --room-server " + server.Url();

    auto hostProcess =
        std::make_unique<test::LiveProcess>(std::string(KESTRUNE_EXE) + " --save " + first + online);
    test::LiveProcess& host = *hostProcess;
    ASSERT_TRUE(host.ReadUntilShown("\n> ", 60)) << host.output;
    host.Write("wait 5\nchat hello pack\nlook\n");
    ASSERT_TRUE(host.ReadUntilShown("| online | players 1/12", 60)) << host.output;
    const std::string room = RoomOf(host.output);
    ASSERT_FALSE(room.empty()) << host.output;
    {
        // A late joiner: the host's wolf and its looks, kept by the room, are there when it comes.
        test::LiveProcess guest(std::string(KESTRUNE_EXE) + " --save " + second + online);
        ASSERT_TRUE(guest.ReadUntilShown("\n> ", 60)) << guest.output;
        guest.Write("wait 5\nlook\nlike Kiba\nchat hi Kiba\nwait 1\nlook\n");
        ASSERT_TRUE(guest.ReadUntilShown("| online | players 2/12", 60)) << guest.output;
        EXPECT_EQ(RoomOf(guest.output), room) << guest.output;
        ASSERT_TRUE(guest.ReadUntilShown("chat: Tsume: hi Kiba\n", 30)) << guest.output;
        EXPECT_NE(guest.output.find("' (you) | level"), std::string::npos) << guest.output;
        EXPECT_NE(guest.output.find(" 'Kiba' | level 1 | wolf evolution 0, "), std::string::npos)
            << guest.output;
        EXPECT_NE(guest.output.find("> liked\n"), std::string::npos) << guest.output;
        EXPECT_NE(guest.output.find("chat: Kiba: hello pack\n"), std::string::npos) << guest.output;
        EXPECT_NE(guest.output.find("chat: You liked the wolf of Kiba\n"), std::string::npos) << guest.output;

        const std::size_t from = host.output.size();
        host.Write("wait 1\nlike Tsume\nlook\n");
        ASSERT_TRUE(host.ReadUntilShown("likes left today: 9\n", 30, from)) << host.output;
        ASSERT_TRUE(host.ReadUntilShown("chat: Tsume liked your wolf!\n", 10, from)) << host.output;
        EXPECT_NE(host.output.find("chat: Tsume: hi Kiba\n", from), std::string::npos) << host.output;
        EXPECT_NE(host.output.find("(you) | level 1 | wolf evolution 0, ", from), std::string::npos);
        EXPECT_NE(host.output.find(" | likes 1\n", from), std::string::npos) << host.output;
    }  // the guest is killed: no goodbye

    // The host sees the killed game leave once its presence runs out.
    host.Write("wait 4\nlook\n");
    ASSERT_TRUE(host.ReadUntil(
        [](const std::string& out) {
            const auto at = out.rfind("| online | players 1/12\n");
            return at != std::string::npos && out.find("\n> ", at) != std::string::npos;
        },
        30))
        << host.output;
    const auto last = host.output.rfind("| online | players 1/12\n");
    EXPECT_EQ(host.output.substr(last, host.output.find("\n> ", last) - last).find("'Tsume'"),
              std::string::npos)
        << host.output.substr(last);

    // The host is killed too: after the expiry its room is gone from the list of a game that comes.
    // The server drops an expired entry on its own timer, which a loaded machine can delay: a game
    // that comes is started again until the room is gone, for a while well past the expiry.
    hostProcess.reset();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    auto script = dir.Write("s.txt", "wait 5\nrooms\nlook\n");
    const std::string third = KnownPlayer(dir, "Blue");
    test::ProcessResult result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    do {
        result =
            test::RunProcess(std::string(KESTRUNE_EXE) + " --save " + third + online + " --script " + script);
    } while (result.output.find("  " + room + " | ") != std::string::npos &&
             std::chrono::steady_clock::now() < deadline);
    EXPECT_EQ(result.output.find("  " + room + " | "), std::string::npos) << room << "\n" << result.output;
    EXPECT_NE(result.output.find("No rooms are listed."), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("| online | players 1/12"), std::string::npos) << result.output;
}

// Output from `from` on holds a whole `look` whose room line has `status` (up to its next prompt).
bool ShowsRoomLine(const std::string& out, std::size_t from, const std::string& status) {
    const auto at = out.find(status, from);
    return at != std::string::npos && out.find("\n> ", at) != std::string::npos;
}

TEST(RoomServerScriptTest, AGameThatQuitsLeavesAndARestartedServerSendsTheOthersOffline) {
    test::LocalRoomServer server;
    ASSERT_TRUE(server.Running());
    test::TempDir dir;
    // Presence lasts long here: only a goodbye makes a game leave within the test's waits.
    const std::string online = " --seed 4 --online --room-server " + server.Url();
    std::vector<std::unique_ptr<test::LiveProcess>> games;
    for (const char* name : {"Kiba", "Tsume", "Blue"}) {
        games.push_back(std::make_unique<test::LiveProcess>(std::string(KESTRUNE_EXE) + " --save " +
                                                            KnownPlayer(dir, name) + online));
        test::LiveProcess& game = *games.back();
        ASSERT_TRUE(game.ReadUntilShown("\n> ", 60)) << game.output;
        game.Write("wait 5\nlook\n");
        ASSERT_TRUE(game.ReadUntilShown("| online | players " + std::to_string(games.size()) + "/12", 60))
            << name << "\n"
            << game.output;
    }
    test::LiveProcess& host = *games[0];
    test::LiveProcess& guest = *games[1];
    const std::string room = RoomOf(host.output);
    EXPECT_EQ(RoomOf(guest.output), room);
    EXPECT_EQ(RoomOf(games[2]->output), room);

    // Blue quits: it says goodbye, so the others see it leave at once, long before its presence ends.
    games[2]->Write("quit\n");
    EXPECT_EQ(games[2]->Wait(30), 0) << games[2]->output;
    for (test::LiveProcess* game : {&host, &guest}) {
        const std::size_t from = game->output.size();
        game->Write("wait 2\nlook\n");
        ASSERT_TRUE(game->ReadUntil(
            [from](const std::string& out) { return ShowsRoomLine(out, from, "| online | players 2/12\n"); },
            30))
            << game->output.substr(from);
        const auto last = game->output.find("| online | players 2/12\n", from);
        EXPECT_EQ(game->output.substr(last, game->output.find("\n> ", last) - last).find("'Blue'"),
                  std::string::npos)
            << game->output.substr(from);
    }

    // The server goes away: each game's one reconnect finds no server, so both play on offline.
    std::vector<std::size_t> from;
    for (test::LiveProcess* game : {&host, &guest}) from.push_back(game->output.size());
    server.Stop();
    for (int i = 0; i < 2; ++i) {
        test::LiveProcess& game = *games[i];
        game.Write("wait 3\nlook\n");
        ASSERT_TRUE(game.ReadUntil(
            [&](const std::string& out) { return ShowsRoomLine(out, from[i], "| offline | players 1/"); },
            60))
            << game.output.substr(from[i]);
    }
    // Started again on the same port, the server serves the next game that comes; those that went
    // offline stay offline until they load their main scene again, and keep playing.
    ASSERT_TRUE(server.Restart());
    auto script = dir.Write("s.txt", "wait 5\nlook\n");
    auto result = test::RunProcess(std::string(KESTRUNE_EXE) + " --save " + KnownPlayer(dir, "Grey") +
                                   online + " --script " + script);
    EXPECT_NE(result.output.find("| online | players 1/12"), std::string::npos) << result.output;
    for (int i = 0; i < 2; ++i) {
        test::LiveProcess& game = *games[i];
        const std::size_t again = game.output.size();
        game.Write("wait 2\nlook\n");
        ASSERT_TRUE(game.ReadUntil(
            [&](const std::string& out) { return ShowsRoomLine(out, again, "| offline | players 1/"); }, 60))
            << game.output.substr(again);
        game.Write("quit\n");
        EXPECT_EQ(game.Wait(30), 0) << game.output;
    }
}

TEST(RoomServerScriptTest, ABadRoomServerAddressIsRefused) {
    auto result = test::RunProcess(std::string(KESTRUNE_EXE) + " --online --room-server 127.0.0.1:4222");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("--room-server needs nats://HOST:PORT, got '127.0.0.1:4222'"),
              std::string::npos)
        << result.output;
}

}  // namespace
