#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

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

    auto script = dir.Write("s.txt", "wait 5\nrooms\nlook\n");
    auto result =
        test::RunProcess(std::string(KESTRUNE_EXE) + " --save " + second + online + " --script " + script);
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
    hostProcess.reset();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    auto script = dir.Write("s.txt", "wait 5\nrooms\nlook\n");
    const std::string third = KnownPlayer(dir, "Blue");
    auto result =
        test::RunProcess(std::string(KESTRUNE_EXE) + " --save " + third + online + " --script " + script);
    EXPECT_EQ(result.output.find("  " + room + " | "), std::string::npos) << room << "\n" << result.output;
    EXPECT_NE(result.output.find("No rooms are listed."), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("| online | players 1/12"), std::string::npos) << result.output;
}

TEST(RoomServerScriptTest, ABadRoomServerAddressIsRefused) {
    auto result = test::RunProcess(std::string(KESTRUNE_EXE) + " --online --room-server 127.0.0.1:4222");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("--room-server needs nats://HOST:PORT, got '127.0.0.1:4222'"),
              std::string::npos)
        << result.output;
}

}  // namespace
