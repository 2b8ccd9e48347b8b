/*
 * Plays scripted sessions in which a simulated peer shares the player's online room, and checks
 * joining, chat, likes, the chat preview, lost connections and the offline room. Each test first
 * writes a known player into a fresh save, then runs the game on it and searches the output. Many
 * searches start from an earlier hit, so they check the order of events as well as the text.
 */
#include <gtest/gtest.h>

#include "ProcessRun.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " " + args;
}

// A known player whose game goes online at once.
void KnownPlayer(const test::TempDir& dir) {
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    // A failed ASSERT returns from the enclosing function, so this helper has to be void; it ends
    // the helper, not the calling test.
    ASSERT_TRUE(db);
    db->Plain().SetString("Mode", "Game");
    db->Second().SetString("PlayerName", "Kiba");
    db->Plain().SetInt("PlayerOver13", 1);
    // Closed here so that the game process, which opens the same folder next, doesn't share the
    // database with this one.
    db->Close();
}

TEST(RoomScriptTest, AnotherPlayerJoinsChatsLikesAndLeavesAndLookShowsTheRoom) {
    test::TempDir dir;
    KnownPlayer(dir);
    auto script = dir.Write(
        "s.txt",
        "wait 5\nlook\nchat hello   there\npeer Wolfie join\nwait 1\n"
        "peer Wolfie say hi all\npeer Wolfie like\nwait 1\nlike Wolfie\nwait 1\nlook\nchat you whore\n"
        "chat hi\npeer Wolfie leave\nwait 1\nlook\n");
    auto result = test::RunProcess(Kestrune(dir, "--seed 4 --developer --online --script " + script));
    const std::string& out = result.output;
    ASSERT_NE(out.find("| online | players 1/12\n  player 1 'Kiba' (you) | level 1 |"), std::string::npos)
        << out;
    // The script sends three spaces between the words; the chat shows one.
    EXPECT_NE(out.find("chat: Kiba joined the room\nchat: Kiba: hello there\n"), std::string::npos) << out;
    EXPECT_NE(out.find("| online | players 2/12\n"), std::string::npos) << out;
    // Wolfie is in the room only for the second look, which comes after the player's like. The
    // count is still 0 because the simulated peer publishes none, so the "likes 1" checked below
    // is Kiba's, from the peer's like.
    EXPECT_NE(out.find("  player 2 'Wolfie' | level 1 | wolf evolution 0, Beta | likes 0\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("chat: Wolfie: hi all\nchat: Wolfie liked your wolf!\n"), std::string::npos) << out;
    EXPECT_NE(out.find("likes 1\n"), std::string::npos) << "the liked wolf counts and publishes it\n" << out;
    EXPECT_NE(out.find("liked\n"), std::string::npos) << out;
    // One like given leaves 9. The lines are matched as one unbroken block, which also pins that
    // the peer's joining adds no chat line, while the player's own does.
    EXPECT_NE(
        out.find("likes left today: 9\nchat: Kiba joined the room\nchat: Kiba: hello there\n"
                 "chat: Wolfie: hi all\nchat: Wolfie liked your wolf!\nchat: You liked the wolf of Wolfie\n"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("Due to profanity, you have been banned from chatting for 15 minutes"),
              std::string::npos)
        << out;
    // The second message follows at once, when a little under 15 minutes remain, so the minutes
    // read 14.
    EXPECT_NE(out.find("You are currently banned from chatting for 14m"), std::string::npos) << out;
    // First and last hit differ only if the line is printed at least twice: before the peer joins
    // and after it leaves. If it were missing, both would be npos and the check would fail too.
    EXPECT_NE(out.rfind("| online | players 1/12\n"), out.find("| online | players 1/12\n")) << out;
}

TEST(RoomScriptTest, TheMainScreensChatPreviewShowsTheLatestLinesAndALikeSoundsAndCounts) {
    test::TempDir dir;
    KnownPlayer(dir);
    auto script =
        dir.Write("s.txt",
                  "wait 5\npeer Wolfie join\nwait 1\npeer Wolfie say hi all\nwait 1\nlook\n"
                  "like Wolfie\nsounds\nwait 1\nlook\ntap Screens/Main/ChatPreview/OpenChat\nwait 1\n"
                  "look\ntap Chat/Close\nwait 1\ntap Screens/Main/ChatPreview/ShowHideChat\nwait 1\nlook\n");
    auto result = test::RunProcess(Kestrune(dir, "--seed 4 --developer --online --script " + script));
    const std::string& out = result.output;
    // The preview on the Main screen: the latest lines, a way into the chat and one to fold it away.
    const auto preview = out.find(
        "LatestMessages: Kiba joined the room\nWolfie: hi all\n[Chat]  "
        "(Screens/Main/ChatPreview/OpenChat)\n[Hide chat]");
    // Fatal, because the searches below start from this position.
    ASSERT_NE(preview, std::string::npos) << out;
    // A like sounds, chimes in the chat and shows in the preview, the oldest line giving way.
    EXPECT_NE(out.find("[sfx]: chatNotification 0.02/0.30 s +once like 0.02/0.60 s", preview),
              std::string::npos)
        << out;
    const auto liked = out.find(
        "LatestMessages: Kiba joined the room\nWolfie: hi all\nYou liked the wolf of Wolfie\n", preview);
    EXPECT_NE(liked, std::string::npos) << out;
    // The popup's log holds every line; folded, the preview shows no line and offers to show them.
    const auto log = out.find(
        "Log: Kiba joined the room\nWolfie: hi all\nYou liked the wolf of Wolfie\n\n<>  (Chat/Input)",
        preview);
    EXPECT_NE(log, std::string::npos) << out;
    const auto folded = out.find("[Show chat]  (Screens/Main/ChatPreview/ShowHideChat)", log);
    EXPECT_NE(folded, std::string::npos) << out;
    // Searched from the popup's log onwards, since the earlier looks do show the preview's lines.
    EXPECT_EQ(out.find("LatestMessages:", log), std::string::npos) << out;
}

TEST(RoomScriptTest, ALostConnectionRejoinsTheRoomOnceAndTheServersUserLimitGoesOffline) {
    test::TempDir dir;
    KnownPlayer(dir);
    // With a peer staying on, the room outlives the drop and the player takes its place again; the
    // server's user limit sends the player to the offline main scene without a try.
    auto script = dir.Write("s.txt",
                            "wait 5\npeer Wolfie join\nwait 1\npeer Wolfie say hi\nwait 1\n"
                            "dropconnection timeout\nwait 1\nlook\n"
                            "dropconnection limit\nwait 6\nlook\nlog 400\n");
    auto result = test::RunProcess(Kestrune(dir, "--seed 4 --developer --online --script " + script));
    const std::string& out = result.output;
    EXPECT_NE(out.find("The room connection was lost; rejoining the room"), std::string::npos) << out;
    // The first look comes after the drop, so this line can only describe the room once rejoined:
    // the peer is still counted and Kiba is player 1.
    const auto rejoined = out.find("| online | players 2/12\n  player 1 'Kiba' (you)");
    EXPECT_NE(rejoined, std::string::npos) << out;
    // Searching from the rejoined room proves the order. The offline room counts the player alone,
    // without the peer.
    EXPECT_NE(out.find("| offline | players 1/12\n", rejoined), std::string::npos) << out;
}

TEST(RoomScriptTest, WithoutOnlineTheGamePlaysInTheOfflineRoomAndPeersCannotCome) {
    test::TempDir dir;
    KnownPlayer(dir);
    auto script = dir.Write("s.txt", "wait 5\nlook\npeer Wolfie join\n");
    // --developer without --online: the peer command needs both, so it is refused here.
    auto result = test::RunProcess(Kestrune(dir, "--seed 4 --developer --script " + script));
    EXPECT_NE(result.output.find("| offline | players 1/12\n"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("peers join only a developer run's online room"), std::string::npos)
        << result.output;
}

}  // namespace
