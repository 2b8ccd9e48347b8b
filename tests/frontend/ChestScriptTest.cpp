#include <gtest/gtest.h>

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
    std::string script =
        "wait 3\nchest open STARTER_OFFER_CHEST\nwait 2.1\nlook\ntouch 640 360\nwait 0.8\nlook\n";
    for (int card = 2; card <= 7; ++card) script += "touch 640 360\nwait 0.9\n";
    script += "wait 6\nlook\ntouch 640 360\nwait 1.5\nlook\ntouch 640 360\nwait 1\nlook\n";
    auto run = test::RunProcess(Kestrune(dir, "--script " + dir.Write("s.txt", script)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Shows(run.output, "chest STARTER_OFFER_CHEST: card 1 of 7: [Arctic Beauty 1 Endangered] | flying"))
        << run.output;
    EXPECT_TRUE(
        Shows(run.output, "chest STARTER_OFFER_CHEST: card 1 of 7: [Arctic Beauty 1 Endangered | wolf on the card] "
                          "| landed, tap to go on"))
        << run.output;
    EXPECT_TRUE(Shows(run.output, "card 7 of 7: ")) << run.output;
    EXPECT_TRUE(Shows(run.output, "GemsAmount: 70")) << run.output;  // counted up as its card landed
    EXPECT_TRUE(Shows(run.output, "all prizes: [Arctic Beauty 1 Endangered | wolf on the card] ["))
        << run.output;
    EXPECT_TRUE(Shows(run.output, "| tap to close")) << run.output;
    const std::string last = run.output.substr(run.output.rfind("scene: "));
    EXPECT_FALSE(Shows(last, "chest STARTER_OFFER_CHEST")) << last;

    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Second().GetInt("GemSupply"), 70);
    EXPECT_EQ(db->Second().GetInt("GoldSupply"), 15000);
    EXPECT_EQ(db->Second().GetInt("Heal"), 3);
    EXPECT_TRUE(db->Second().GetBool("Unlocked_11"));
}

TEST(ChestScriptTest, AKillDuringTheShowLosesNoPrize) {
    test::TempDir dir;
    const std::string script =
        dir.Write("s.txt", "wait 3\nchest open STARTER_OFFER_CHEST\nwait 1.5\nlook\nwait 100000\n");
    const std::string out = (dir.Path() / "out.txt").string();
    auto run = test::RunProcess(Kestrune(dir, "--script " + script) + " > " + out + " 2>&1 & p=$!; " +
                                "for i in $(seq 600); do grep -q 'chest STARTER_OFFER_CHEST' " + out +
                                " && break; sleep 0.1; done; kill -9 $p; cat " + out);
    EXPECT_TRUE(Shows(run.output, "chest STARTER_OFFER_CHEST")) << run.output;
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Second().GetInt("GemSupply"), 70);
    EXPECT_EQ(db->Second().GetInt("FireRay"), 3);
    EXPECT_TRUE(db->Second().GetBool("Unlocked_11"));
}

TEST(ChestScriptTest, TheViewerListsAChestsPages) {
    test::TempDir dir;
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
    EXPECT_FALSE(db->Second().GetBool("Unlocked_51"));
}

}  // namespace
