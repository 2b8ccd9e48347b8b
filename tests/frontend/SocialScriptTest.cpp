/*
 * Plays scripts through the game's social side: the rating question, logins, screenshot and
 * level-up shares, page visits and links to other games. Rewards are checked by reading the meat
 * counter from successive looks and comparing the differences, so the tests do not depend on the
 * amount a new player starts with. What must outlast the process is read from the save or from the
 * files the game writes, after the process has ended. Because the tests refer to looks by
 * position, a script and its expected counts have to change together.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "LookScreens.h"
#include "PrefsFile.h"
#include "ProcessRun.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

// The seed is fixed here, so two runs in one test differ only in their script and in what the save
// holds by then.
std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --seed 2 --save " + (dir.Path() / "save").string() + " " + args;
}

// The meat counter of each `look`, in order.
std::vector<int> MeatCounters(const std::string& output) {
    std::vector<int> amounts;
    const std::string label = "MeatAmount: ";
    // stoi stops at the first character that is not a digit, so the rest of the output may follow
    // the number. Searching on from at + 1 finds the next label rather than the same one.
    for (std::size_t at = output.find(label); at != std::string::npos; at = output.find(label, at + 1))
        amounts.push_back(std::stoi(output.substr(at + label.size())));
    return amounts;
}

// The key starts with the part of the store, as in plain/DidFB or second/MeatSupply. An unreadable
// save gives a text of its own and a missing key an empty string, so a failed comparison tells the
// two apart.
std::string Saved(const test::TempDir& dir, const std::string& key) {
    const auto rows = test::ReadPrefsRows(dir.Path() / "save" / "prefs.db");
    if (!rows) return "<no save>";
    const auto it = rows->find(key);
    return it == rows->end() ? std::string() : it->second;
}

// A save of a player who told the game they are over 13 (the age question is asked at the first run).
void MakeSaveOver13(const test::TempDir& dir) {
    // Has to run before the first game of a test; otherwise the age question would come up in the
    // middle of the script.
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    db->Plain().SetInt("PlayerOver13", 1);
    db->Close();
}

TEST(SocialScriptTest, ADayLaterAYesAndARatingPayThreeHundredFoodOnceAndOpenTheStorePage) {
    test::TempDir dir;
    // The 86400 seconds away are one day (24 x 3600). The level-up follows that day, and the
    // question is expected once its popup is closed.
    const std::string script =
        "wait 3\nlook\naway 86400\nwait 3\n"
        "console zukaddplayerxp100\nwait 1\ntap StoryBoardUI/SkipGroup/Skip\nwait 3\n"
        "tap PlayerLevelUp/Ok\nwait 1\n"
        "look\n"
        "tap Dialog/Button2\nwait 2\n"
        "tap RateUs/RateUsButton\nwait 2\n"
        "look\nlinks\n";
    const auto run = test::RunProcess(Kestrune(dir, "--developer --script " + dir.Write("s.txt", script)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("feedback: the question is being asked"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Are you enjoying the game?"), std::string::npos) << run.output;
    const std::vector<int> meat = MeatCounters(run.output);
    // The script looks three times, but only two of the looks are expected to print a meat
    // counter.
    ASSERT_EQ(meat.size(), 2u) << run.output;
    // The yes and the rating together pay 300, not 300 each.
    EXPECT_EQ(meat[1], meat[0] + 300) << run.output;
    EXPECT_NE(run.output.find("  market://details?id=org.example.kestrune"), std::string::npos) << run.output;
    EXPECT_EQ(Saved(dir, "plain/FeedbackGiven"), "1");
    // The amount on the screen must also be the one stored, or the reward would be lost at the
    // next start.
    EXPECT_EQ(Saved(dir, "second/MeatSupply"), std::to_string(meat[1]));
}

TEST(SocialScriptTest, TheFirstLoginPaysFiftyMeatOnceAlsoAcrossARestartAndACancelledOnePaysNothing) {
    test::TempDir dir;
    MakeSaveOver13(dir);
    // Each login from the menu's social tab, then a look at the main screen's counters.
    const std::string logIn =
        "tap Screens/Main/Panels/MenuButton\nwait 1\ntap Menu/Tabs/TabButtons/SocialTab\nwait 1\n"
        "tap Menu/Tabs/Social/Content/Login\nwait 8\ntap Menu/Close\nwait 1\nlook\n";
    // Four looks: at the start, after the cancelled login, and after each of two accepted ones.
    // The answer set by social stays in force, so one social ok serves both logins.
    const std::string first = "wait 3\nlook\nsocial cancel\n" + logIn + "social ok\n" + logIn + logIn;
    auto run = test::RunProcess(Kestrune(dir, "--script " + dir.Write("first.txt", first)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("  first login: 50 meat"), std::string::npos) << run.output;
    std::vector<int> meat = MeatCounters(run.output);
    ASSERT_EQ(meat.size(), 4u) << run.output;
    EXPECT_EQ(meat[1], meat[0]);       // cancelled
    EXPECT_EQ(meat[2], meat[0] + 50);  // the login, its two answers paying once
    EXPECT_EQ(meat[3], meat[2]);       // a second login
    EXPECT_EQ(Saved(dir, "second/hasLoggedInBefore"), "1");

    const std::string again = "wait 3\nlook\n" + logIn;
    // A new process on the same save: that the reward was already paid can only be known from what
    // the first run stored.
    run = test::RunProcess(Kestrune(dir, "--script " + dir.Write("again.txt", again)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("first login: 50 meat"), std::string::npos) << run.output;
    meat = MeatCounters(run.output);
    ASSERT_EQ(meat.size(), 2u) << run.output;
    EXPECT_EQ(meat[1], meat[0]) << run.output;
    // The app-event analytics heard of the first login only.
    std::ifstream events(dir.Path() / "save" / "analytics-facebook.jsonl");
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string logged((std::istreambuf_iterator<char>(events)), std::istreambuf_iterator<char>());
    // The quotes are part of the search, so a longer name that merely contains FBLogins is not
    // counted.
    std::size_t logins = 0;
    for (std::size_t at = logged.find("\"FBLogins\""); at != std::string::npos;
         at = logged.find("\"FBLogins\"", at + 1))
        ++logins;
    EXPECT_EQ(logins, 1u) << logged;
}

// Logged in from the menu, the player shares a screenshot: the menu closes and the screen is cleared
// for the picture, which is uploaded and posted; the share ends on the main screen with the world's
// overlays. A level-up's share then posts its picture.
TEST(SocialScriptTest, AScreenshotShareClearsTheScreenPostsThePictureAndALevelUpSharesItsImage) {
    test::TempDir dir;
    MakeSaveOver13(dir);
    // The first look comes one second into the share, while the screen is cleared, the second
    // three seconds later, when it is back. The log command stands last, so that it can cover both
    // shares.
    const std::string script =
        "wait 3\nsocial ok\ntap Screens/Main/Panels/MenuButton\nwait 1\n"
        "tap Menu/Tabs/TabButtons/SocialTab\nwait 1\ntap Menu/Tabs/Social/Content/Login\nwait 8\n"
        "tap Menu/Tabs/Social/Content/ShareScreenshot\nwait 1\nlook\nwait 3\nlook\n"
        "console zukaddplayerxp100\nwait 1\ntap StoryBoardUI/SkipGroup/Skip\nwait 3\n"
        "tap PlayerLevelUp/Share\nwait 2\nlog 200\n";
    const auto run = test::RunProcess(Kestrune(dir, "--developer --script " + dir.Write("s.txt", script)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto screens = test::LookScreens(run.output);
    ASSERT_EQ(screens.size(), 2u) << run.output;
    EXPECT_NE(screens[0].find("screenshot: the screen is cleared for the picture"), std::string::npos)
        << screens[0];
    // Both the menu and the button that opens it must be out of the picture.
    EXPECT_EQ(screens[0].find("(Menu/"), std::string::npos) << screens[0];
    EXPECT_EQ(screens[0].find("(Screens/Main/Panels/MenuButton)"), std::string::npos) << screens[0];
    EXPECT_EQ(screens[1].find("screenshot:"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("(Screens/Main/Panels/MenuButton)"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("(Overlays/"), std::string::npos) << screens[1];
    // The photo goes up first, then the post that shows it; then the level-up's post.
    const std::size_t upload = run.output.find("Social network: api POST me/photos");
    // Searching from the upload onwards proves the order. If the upload is missing, the search
    // starts at npos and finds nothing, and the ASSERTs below report it.
    const std::size_t post = run.output.find("Social network: feed share", upload);
    ASSERT_NE(upload, std::string::npos) << run.output;
    ASSERT_NE(post, std::string::npos) << run.output;
    // Starting one past the first post skips it, so this match is the post of the level-up.
    EXPECT_NE(run.output.find("Social network: feed share", post + 1), std::string::npos) << run.output;
    EXPECT_EQ(Saved(dir, "plain/DidFB"), "1");
}

TEST(SocialScriptTest, SnapshotWritesThePictureOfTheScreenAsAPng) {
    test::TempDir dir;
    const std::string file = (dir.Path() / "screen.png").string();
    const auto run =
        test::RunProcess(Kestrune(dir, "--script " + dir.Write("s.txt", "wait 3\nsnapshot " + file + "\n")));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Opened as binary, so that no platform translates line ends within the picture.
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 8u) << run.output;
    // The hex escape ends before the P, which is no hex digit, so these are the four bytes 89, P,
    // N, G.
    EXPECT_EQ(bytes.substr(0, 4), "\x89PNG");
    // Width and height from the header: the screen's 1280 x 720.
    const auto be32 = [&](std::size_t at) {
        // PNG stores numbers with the highest byte first. The casts matter where char is signed:
        // 720 is 00 00 02 D0, and D0 would otherwise become -48 and set all the higher bits. With
        // them it is 2 x 256 + 208 = 720.
        return (static_cast<unsigned char>(bytes[at]) << 24) |
               (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
    };
    // Eight bytes of signature, four of chunk length and four of chunk type come before the width,
    // hence 16; the height follows at 20.
    EXPECT_EQ(be32(16), 1280u);
    EXPECT_EQ(be32(20), 720u);
}

}  // namespace

namespace {

TEST(SocialScriptTest, TheMoreGamesButtonOpensThePromotionTabWhoseDownloadOpensTheGamesStorePage) {
    test::TempDir dir;
    const std::string script =
        "wait 3\ntap Screens/Main/Panels/MoreGamesButton\nwait 1\nlook\n"
        "tap Menu/Tabs/MoreGames/Games/icon_foxden/Download\nlinks\n";
    const auto run = test::RunProcess(Kestrune(dir, "--script " + dir.Write("s.txt", script)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::size_t stallion = run.output.find("Title: Stallion Run");
    const std::size_t fox = run.output.find("Title: Fox Den");
    const std::size_t bear = run.output.find("Title: Bear Peak");
    // Only the last title needs an ASSERT. A missing earlier one is npos, the largest value, and
    // fails its EXPECT_LT, whereas a missing Bear Peak would let the second comparison pass.
    ASSERT_NE(bear, std::string::npos) << run.output;
    EXPECT_LT(stallion, fox);
    EXPECT_LT(fox, bear);
    EXPECT_NE(run.output.find("  market://details?id=org.example.foxden"), std::string::npos) << run.output;
}

TEST(SocialScriptTest, APagesFirstVisitPaysFiftyMeatAndTheLinksPopupPaysThreeHundredOnceInAll) {
    test::TempDir dir;
    MakeSaveOver13(dir);
    // The first look is taken with the menu open, the second on the main screen.
    const std::string visit =
        "tap Screens/Main/Panels/MenuButton\nwait 1\ntap Menu/Tabs/TabButtons/SocialTab\nwait 1\n"
        "tap Menu/Tabs/Social/Content/Instagram\nwait 8\nlook\ntap Menu/Close\nwait 1\nlook\n";
    // Two pages are visited from one opening of the popup, so paying for each visit would show as
    // 600 instead of 300.
    const std::string prize =
        "tap Screens/Main/Panels/MenuButton\nwait 1\ntap Menu/Tabs/TabButtons/GameTab\nwait 1\n"
        "tap Menu/Tabs/Game/FreePrize\nwait 1\nlook\n"
        "tap SocialMediaLinks/Links/Twitter\nwait 1\ntap SocialMediaLinks/Links/YouTube\nwait 1\n"
        "tap SocialMediaLinks/Close\nwait 1\ntap Menu/Close\nwait 1\nlook\n";
    const std::string script = "wait 3\nlook\n" + visit + visit + prize + "links\n";
    const auto run = test::RunProcess(Kestrune(dir, "--script " + dir.Write("s.txt", script)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<int> meat = MeatCounters(run.output);
    // The script looks seven times, but the three looks taken with the menu or the popup open
    // print no counter. That leaves the start and the end of each of the three parts.
    ASSERT_EQ(meat.size(), 4u) << run.output;
    EXPECT_EQ(meat[1], meat[0] + 50);   // the first visit
    EXPECT_EQ(meat[2], meat[1]);        // the second pays nothing
    EXPECT_EQ(meat[3], meat[2] + 300);  // two popup visits: the prize once
    EXPECT_NE(run.output.find("Visit us on a social network and win 300 food!"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("(visited)"), std::string::npos) << run.output;
    // The first and the last match are at the same place when the line occurs once; a repeat after
    // the second visit would part them.
    EXPECT_EQ(run.output.find("first visit of the Instagram page"),
              run.output.rfind("first visit of the Instagram page"))
        << "only the first look lists it";
    EXPECT_NE(run.output.find("  https://short.example.org/kestrune"), std::string::npos) << run.output;
}

}  // namespace
