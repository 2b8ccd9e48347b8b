/*
 * Opens chests by script command and checks the card show on the screen against the supplies in
 * the save. Prizes are expected in the database as soon as a show has begun, which two tests prove
 * by killing the process in the middle of it. Others cover the developer mode needed to open a
 * chest, the tap catcher that blocks the widgets below it, and the viewer that lists a chest's
 * contents without giving any.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ProcessRun.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " --seed 24301 " + args;
}

bool Shows(const std::string& output, const std::string& text) {
    return output.find(text) != std::string::npos;
}

// The starter offer: wolf 11, 5000 gold, 50 gems, 10 and 10 orbs, 3 FireRay and 3 Heal cards.
TEST(ChestScriptTest, AnOpeningShowsEachCardAsItLandsAndTapsGoOnToTheEnd) {
    test::TempDir dir;
    // The first look falls while card 1 is still in the air, the second after it has landed. The
    // waits are tuned to the length of the flight, so changing it in the game means changing them
    // here.
    std::string script =
        "wait 3\nchest open STARTER_OFFER_CHEST\nwait 2.1\nlook\ntouch 640 360\nwait 0.8\nlook\n";
    // Six touches, one for each of cards 2 to 7, as the offer has seven prizes.
    for (int card = 2; card <= 7; ++card) script += "touch 640 360\nwait 0.9\n";
    // After the last card one touch leads to the list of all prizes and another closes the show; a
    // look follows each step.
    script += "wait 6\nlook\ntouch 640 360\nwait 1.5\nlook\ntouch 640 360\nwait 1\nlook\n";
    auto run = test::RunProcess(Kestrune(dir, "--developer --script " + dir.Write("s.txt", script)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(
        Shows(run.output, "chest STARTER_OFFER_CHEST: card 1 of 7: [Arctic Beauty 1 Endangered] | flying"))
        << run.output;
    EXPECT_TRUE(
        Shows(run.output,
              "chest STARTER_OFFER_CHEST: card 1 of 7: [Arctic Beauty 1 Endangered | wolf on the card] "
              "| landed, tap to go on"))
        << run.output;
    EXPECT_TRUE(Shows(run.output, "card 7 of 7: ")) << run.output;
    // 20 gems at the start and 50 from the chest.
    EXPECT_TRUE(Shows(run.output, "GemsAmount: 70")) << run.output;  // counted up as its card landed
    EXPECT_TRUE(Shows(run.output, "all prizes: [Arctic Beauty 1 Endangered | wolf on the card] ["))
        << run.output;
    EXPECT_TRUE(Shows(run.output, "| tap to close")) << run.output;
    const std::string last = run.output.substr(run.output.rfind("scene: "));
    // The last look comes after the closing touch, so nothing of the show may be left on it.
    EXPECT_FALSE(Shows(last, "chest STARTER_OFFER_CHEST")) << last;

    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Second().GetInt("GemSupply"), 70);
    // 10000 gold at the start and 5000 from the chest.
    EXPECT_EQ(db->Second().GetInt("GoldSupply"), 15000);
    EXPECT_EQ(db->Second().GetInt("Heal"), 3);
    EXPECT_TRUE(db->Second().GetBool("Unlocked_11"));
}

TEST(ChestScriptTest, AKillDuringTheShowLosesNoPrize) {
    test::TempDir dir;
    // The long last wait keeps the script from ending by itself, so the kill finds the game still
    // in the show.
    const std::string script =
        dir.Write("s.txt", "wait 3\nchest open STARTER_OFFER_CHEST\nwait 1.5\nlook\nwait 100000\n");
    const std::string out = (dir.Path() / "out.txt").string();
    // The shell runs the game in the background with its output in a file and checks that file
    // every 0.1 s, up to 600 times or about a minute, until the show appears. Then kill -9 ends
    // the game, which cannot catch that signal and so has no chance to save on the way out. The
    // exit code is that of the closing cat, so it says nothing about the game and is not checked.
    auto run =
        test::RunProcess(Kestrune(dir, "--developer --script " + script) + " > " + out + " 2>&1 & p=$!; " +
                         "for i in $(seq 600); do grep -q 'chest STARTER_OFFER_CHEST' " + out +
                         " && break; sleep 0.1; done; kill -9 $p; cat " + out);
    EXPECT_TRUE(Shows(run.output, "chest STARTER_OFFER_CHEST")) << run.output;
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Second().GetInt("GemSupply"), 70);
    EXPECT_EQ(db->Second().GetInt("FireRay"), 3);
    EXPECT_TRUE(db->Second().GetBool("Unlocked_11"));
}

TEST(ChestScriptTest, OpeningAChestOutsideDeveloperModeIsRefusedAndGivesNothing) {
    test::TempDir dir;
    // This run creates the save, so there are supplies to compare with after the refused command.
    auto before = test::RunProcess(Kestrune(dir, "--script " + dir.Write("a.txt", "wait 3\n")));
    ASSERT_EQ(before.exitCode, 0) << before.output;
    // Opens the database anew on each call, so it reads what the latest run has stored. If that
    // fails the list is empty, and the size check below stops the test before two empty lists
    // could compare as equal.
    const auto supplies = [&dir] {
        auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
        return db ? std::vector<int>{db->Second().GetInt("GemSupply"), db->Second().GetInt("GoldSupply"),
                                     db->Second().GetInt("Heal")}
                  : std::vector<int>{};
    };
    const std::vector<int> start = supplies();
    ASSERT_EQ(start.size(), 3u);

    auto run = test::RunProcess(Kestrune(
        dir, "--script " + dir.Write("b.txt", "wait 3\nchest open STARTER_OFFER_CHEST\nwait 3\nlook\n")));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // The chest command is the second line of the script. The script stops there, so its remaining
    // wait and look do not run.
    EXPECT_TRUE(Shows(run.output,
                      "chest open: developer mode is off (start with --developer)\n"
                      "kestrune: the script stopped at line 2"))
        << run.output;
    EXPECT_FALSE(Shows(run.output, "chest STARTER_OFFER_CHEST")) << run.output;
    EXPECT_EQ(supplies(), start);
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_FALSE(db->Second().GetBool("Unlocked_11"));
}

// The second chest is asked for while the first one's show runs: both are in the save before the kill.
TEST(ChestScriptTest, AKillDuringTheFirstOfTwoShowsLosesNeitherChest) {
    test::TempDir dir;
    const std::string script =
        dir.Write("s.txt",
                  "wait 3\nchest open STARTER_OFFER_CHEST\nchest open MAJESTIC_OFFER_CHEST\n"
                  "wait 2.1\nlook\nwait 100000\n");
    // The kill waits for "chests waiting: 1" and not just for the first show, since only that text
    // proves the second chest has been accepted.
    const std::string out = (dir.Path() / "out.txt").string();
    auto run = test::RunProcess(Kestrune(dir, "--developer --script " + script) + " > " + out +
                                " 2>&1 & p=$!; " + "for i in $(seq 600); do grep -q 'chests waiting: 1' " +
                                out + " && break; sleep 0.1; done; kill -9 $p; cat " + out);
    ASSERT_TRUE(Shows(run.output, "chest STARTER_OFFER_CHEST: card 1 of 7")) << run.output;
    ASSERT_TRUE(Shows(run.output, "chests waiting: 1")) << run.output;
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    // 20 to start, 50 and 100 from the chests; 10000 to start, 5000 and 10000.
    EXPECT_EQ(db->Second().GetInt("GemSupply"), 170);
    EXPECT_EQ(db->Second().GetInt("GoldSupply"), 25000);
    // The FireRay cards come from the starter offer and the FlamingRain cards from the other
    // chest, so each chest is checked by a prize of its own.
    EXPECT_EQ(db->Second().GetInt("FireRay"), 3);
    EXPECT_EQ(db->Second().GetInt("FlamingRain"), 5);
    for (const char* wolf : {"Unlocked_11", "Unlocked_20", "Unlocked_28"})
        EXPECT_TRUE(db->Second().GetBool(wolf)) << wolf;
}

// A finger on the screen during a show lands on its tap catcher, so a tap by path cannot pass it either.
TEST(ChestScriptTest, ATapOnAWidgetUnderTheShowsCatcherIsRefused) {
    test::TempDir dir;
    auto run = test::RunProcess(Kestrune(
        dir, "--developer --script " + dir.Write("s.txt",
                                                 "wait 3\nchest open STARTER_OFFER_CHEST\nwait 1\nlook\n"
                                                 "tap Screens/Main/BottomLeft/ShopButton\n")));
    // The refused tap ends the script with an error instead of being skipped.
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(Shows(run.output, "chest STARTER_OFFER_CHEST: ")) << run.output;
    // The button is still listed, so the refusal below is due to the cover and not to a missing
    // widget.
    EXPECT_TRUE(Shows(run.output, "[Shop]  (Screens/Main/BottomLeft/ShopButton)")) << "shown, only covered";
    EXPECT_TRUE(
        Shows(run.output,
              "Screens/Main/BottomLeft/ShopButton is covered by ChestPopUp/TapCatcher, which takes every "
              "touch on the screen; tap that instead"))
        << run.output;
}

TEST(ChestScriptTest, TheViewerListsAChestsPages) {
    test::TempDir dir;
    // No developer mode here: viewing needs none, unlike opening. The unknown kind comes last
    // because it ends the script with an error, after the looks have already been printed.
    auto run = test::RunProcess(Kestrune(
        dir, "--script " + dir.Write("s.txt",
                                     "wait 3\nchest contents HERO\nwait 2\nlook\ntap ChestContents/Close\n"
                                     "wait 3\nlook\nchest contents DAILY_RARE\n")));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(Shows(run.output, "chest contents of HERO (close: tap ChestContents/Close)")) << run.output;
    EXPECT_TRUE(Shows(run.output, "Wolves - Get 2 of these ")) << run.output;
    EXPECT_TRUE(Shows(run.output, "Resources - Get all of the following prizes: [Meat 1000 - 2000]"))
        << run.output;
    EXPECT_TRUE(Shows(run.output, "Bonus - Each prize has its own chance: [Gems 20 - 40 30%]")) << run.output;
    const std::string last = run.output.substr(run.output.rfind("scene: "));
    EXPECT_FALSE(Shows(last, "chest contents of")) << last;
    EXPECT_TRUE(Shows(run.output, "there is no chest kind 'DAILY_RARE'")) << run.output;
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    // Looking at the contents must not hand out a prize.
    EXPECT_FALSE(db->Second().GetBool("Unlocked_51"));
}

}  // namespace
