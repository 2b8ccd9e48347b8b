#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ProcessRun.h"
#include "engine/Service.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

// The player reaches level 10 and comes back a day later, so the new day is dealt from several kinds;
// then a world battle against bulls comes first in the process, and a common chest is opened.
constexpr const char* PLAY =
    "log 1000\nwait 3\ntap DailyReward/Claim\nwait 1\nconsole zukcompletequests9\nwait 8\n"
    "tap PlayerLevelUp/Ok\nwait 3\naway 90000\nwait 3\n"
    "battle Bull\nwait 3\nlook\nchest open COMMON\nwait 1\n";

struct Drawn {
    std::string loggedSeed;
    std::string opponents;
    std::vector<int> dailyKinds;
    std::vector<int> dailyQuantities;
    std::vector<int> supplies;
};

Drawn Play(const test::TempDir& dir, const std::string& save, const std::string& seed) {
    Drawn run;
    const auto path = dir.Path() / save;
    auto result = test::RunProcess(std::string(KESTRUNE_EXE) + " --save " + path.string() + " --developer " +
                                   seed + " --script " + dir.Write(save + ".txt", PLAY));
    EXPECT_EQ(result.exitCode, 0) << result.output;
    std::smatch found;
    if (std::regex_search(result.output, found, std::regex(R"(\[info\] Random seed: (\d+) )")))
        run.loggedSeed = found[1];
    std::ifstream logFile(path / "kestrune.log");
    std::stringstream logText;
    logText << logFile.rdbuf();
    EXPECT_NE(logText.str().find("Random seed: " + run.loggedSeed + " (--seed " + run.loggedSeed),
              std::string::npos)
        << logText.str();
    const std::size_t at = result.output.rfind(" opponents:\n");
    EXPECT_NE(at, std::string::npos) << result.output;
    if (at != std::string::npos)
        run.opponents = result.output.substr(at, result.output.find("\n\n", at) - at);

    auto db = platform::SqlitePrefsDatabase::Open(path);
    if (!db) return run;
    engine::Service<platform::PlainStore>::Register(&db->Plain());
    engine::Service<platform::SecondStore>::Register(&db->Second());
    run.dailyKinds = platform::ArrayPrefs::GetIntArray("DailyQuestTypes");
    run.dailyQuantities = platform::ArrayPrefs::GetIntArray("DailyQuestReqQuantity");
    for (const char* key : {"GoldSupply", "GemSupply", "MeatSupply", "BreedOrbSupply", "EvolveOrbSupply"})
        run.supplies.push_back(db->Second().GetInt(key, -1));
    engine::Service<platform::PlainStore>::Reset();
    engine::Service<platform::SecondStore>::Reset();
    db->Close();
    return run;
}

// Without --seed every start draws a seed of its own, so two players get days, battles and chests of
// their own; the seed the log shows plays the run again, its first battle included.
TEST(RandomSeedScriptTest, FreshInstallsWithoutASeedPlayTheirOwnRunsAndTheLoggedSeedPlaysOneAgain) {
    test::TempDir dir;
    const Drawn first = Play(dir, "first", "");
    const Drawn second = Play(dir, "second", "");
    ASSERT_FALSE(first.loggedSeed.empty());
    ASSERT_FALSE(second.loggedSeed.empty());
    EXPECT_NE(first.loggedSeed, second.loggedSeed);
    ASSERT_EQ(first.dailyKinds.size(), 5u);
    EXPECT_TRUE(first.dailyKinds != second.dailyKinds || first.dailyQuantities != second.dailyQuantities);
    EXPECT_NE(first.supplies, second.supplies) << "the common chest's prizes";
    EXPECT_NE(first.opponents, second.opponents);

    const Drawn again = Play(dir, "again", "--seed " + first.loggedSeed);
    EXPECT_EQ(again.loggedSeed, first.loggedSeed);
    EXPECT_EQ(again.dailyKinds, first.dailyKinds);
    EXPECT_EQ(again.dailyQuantities, first.dailyQuantities);
    EXPECT_EQ(again.supplies, first.supplies);
    EXPECT_EQ(again.opponents, first.opponents);
}

}  // namespace
