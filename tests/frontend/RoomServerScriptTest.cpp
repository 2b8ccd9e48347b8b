#include <gtest/gtest.h>

#include <string>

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

TEST(RoomServerScriptTest, ABadRoomServerAddressIsRefused) {
    auto result = test::RunProcess(std::string(KESTRUNE_EXE) + " --online --room-server 127.0.0.1:4222");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.output.find("--room-server needs nats://HOST:PORT, got '127.0.0.1:4222'"),
              std::string::npos)
        << result.output;
}

}  // namespace
