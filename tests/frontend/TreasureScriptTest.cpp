/*
 * Follows one treasure through four runs of the game: the first creates the save, the second looks
 * for a treasure on a copy, the third picks it up on the real save, and the fourth checks that the
 * result lasted. Afterwards the test opens the save itself through the platform's preference
 * classes and compares the stored numbers with the printed ones. The runs have to stay in this
 * order, as each builds on the save or the output of an earlier one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "ProcessRun.h"
#include "engine/Service.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

// Shared by all runs, so they play at the same date. The spaces at both ends separate it from the
// save path and the arguments it is joined between.
const std::string CLOCK = " --clock \"06/01/2026 10:00:00\" ";

// Takes the save path and not the TempDir, because the test plays on two saves in one directory.
std::string Kestrune(const std::filesystem::path& save, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + save.string() + CLOCK + args;
}

bool Shows(const std::string& output, const std::string& text) {
    return output.find(text) != std::string::npos;
}

// Treasures lie in the world from the first start (the intro story counts as over); `look` tells
// where to touch one, the wolf runs there and picks it up, the counter grows by one, and a restart
// keeps both the credit and the treasures still to find.
TEST(TreasureScriptTest, AWolfPicksUpATreasureByTouchAndARestartKeepsTheCreditAndTheRest) {
    test::TempDir dir;
    const std::filesystem::path save = dir.Path() / "save";
    auto start = test::RunProcess(Kestrune(
        save, "--seed 3 --script " + dir.Write("a.txt", "wait 3\ntap DailyReward/Claim\nwait 1\nlook\n")));
    ASSERT_EQ(start.exitCode, 0) << start.output;
    EXPECT_TRUE(Shows(start.output, "treasures: 0 of 5 found")) << start.output;

    // The same start on a copy of the save shows where the treasures will be on the screen.
    const std::filesystem::path probe = dir.Path() / "probe";
    // The copy keeps whatever the probe run writes out of the real save.
    std::filesystem::copy(save, probe, std::filesystem::copy_options::recursive);
    const std::string firstSteps = "wait 2\nlook\n";
    // The seed and the first steps must match those of the pick-up run below; otherwise the touch
    // coordinates read here need not fit that run.
    auto seen = test::RunProcess(Kestrune(probe, "--seed 5 --script " + dir.Write("p.txt", firstSteps)));
    ASSERT_EQ(seen.exitCode, 0) << seen.output;
    std::smatch treasure;
    ASSERT_TRUE(
        std::regex_search(seen.output, treasure,
                          std::regex(R"(  (HORSESHOE|GEM) \(1 (gold|gem)\) at \([^)]*\), (touch \d+ \d+))")))
        << seen.output;
    // Which kind is listed first is not known in advance, so the expectations below branch on it.
    // Group 3 of the match is a complete `touch X Y` command that goes into the next script as it
    // is.
    const bool gold = treasure[1] == "HORSESHOE";

    auto found = test::RunProcess(Kestrune(
        save,
        "--seed 5 --script " + dir.Write("b.txt", firstSteps + treasure[3].str() + "\nwait 3\nlook\n")));
    ASSERT_EQ(found.exitCode, 0) << found.output;
    const std::size_t touched =
        found.output.find(gold ? "touched 'TreasureHorseshoe'" : "touched 'TreasureGem'");
    ASSERT_NE(touched, std::string::npos) << found.output;
    // Cut at the touch, because the look before it still shows the old counters.
    const std::string after = found.output.substr(touched);
    EXPECT_TRUE(Shows(after, "1/5 treasures found")) << after;
    EXPECT_TRUE(Shows(after, "treasures: 1 of 5 found")) << after;
    EXPECT_TRUE(Shows(after, gold ? "GoldAmount: 10101" : "GemsAmount: 22")) << after;

    // Another seed, so the count and the credit must come from the save.
    auto again = test::RunProcess(Kestrune(save, "--seed 7 --script " + dir.Write("c.txt", firstSteps)));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_TRUE(Shows(again.output, "treasures: 1 of 5 found")) << again.output;
    EXPECT_TRUE(Shows(again.output, gold ? "GoldAmount: 10101" : "GemsAmount: 22")) << again.output;

    auto db = platform::SqlitePrefsDatabase::Open(save);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Second().GetInt("GoldSupply"), gold ? 10101 : 10100);
    EXPECT_EQ(db->Second().GetInt("GemSupply"), gold ? 21 : 22);
    // ArrayPrefs is called without naming a store, so both are registered as services first. They
    // point into `db` and are reset while it still exists; the sizes are already held in locals by
    // then.
    engine::Service<platform::PlainStore>::Register(&db->Plain());
    engine::Service<platform::SecondStore>::Register(&db->Second());
    const std::size_t left = platform::ArrayPrefs::GetIntArray("currentlyUsedSpawnPointIndices").size();
    const std::size_t set = platform::ArrayPrefs::GetIntArray("previouslyUsedSpawnedPointIndices").size();
    engine::Service<platform::PlainStore>::Reset();
    engine::Service<platform::SecondStore>::Reset();
    // One of the five treasures was taken, which leaves four to find, while the full set keeps its
    // five entries.
    EXPECT_EQ(left, 4u);
    EXPECT_EQ(set, 5u);
}

}  // namespace
