#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "ProcessRun.h"
#include "platform/DateTime.h"
#include "platform/DeviceClock.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

using platform::DateTime;

constexpr const char* ENERGY_KEY = "EnergySupply";
constexpr const char* ENERGY_STAMP_KEY = "LastEnergyUpdate";

std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " --seed 5 " + args;
}

// A save that starts with little energy, last refilled at `stamp`.
void SaveLowEnergy(const test::TempDir& dir, const DateTime& stamp) {
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    db->Second().SetInt(ENERGY_KEY, 10);
    db->Second().SetString(ENERGY_STAMP_KEY, stamp.ToText());
    db->Close();
}

// The energy counts the screens showed on the energy bar, in order ("Energy |###| 37/100" gives 37);
// other bars out of 100 (the VIP points of level 0) are not energy.
std::vector<int> EnergyShown(const std::string& output) {
    std::vector<int> shown;
    for (std::size_t bar = output.find("Energy |"); bar != std::string::npos;
         bar = output.find("Energy |", bar + 1)) {
        const std::size_t at = output.find("/100\n", bar);
        if (at == std::string::npos || at > output.find('\n', bar)) continue;
        std::size_t start = at;
        while (start > 0 && std::isdigit(static_cast<unsigned char>(output[start - 1]))) --start;
        shown.push_back(std::stoi(output.substr(start, at - start)));
    }
    return shown;
}

std::optional<DateTime> SavedStamp(const test::TempDir& dir) {
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    return db ? DateTime::Parse(db->Second().GetString(ENERGY_STAMP_KEY)) : std::nullopt;
}

TEST(ClockScriptTest, ScriptedWaitsAndAwayMoveTheClocksFromAFixedMoment) {
    test::TempDir dir;
    const DateTime start = *DateTime::Parse("01/02/2030 10:00:00");
    SaveLowEnergy(dir, start.AddMinutes(-1));
    const std::string script =
        dir.Write("s.txt", "wait 3\nlook\nwait 60\nlook\naway 300\nwait 6\nlook\nquit\n");
    auto run = test::RunProcess(Kestrune(dir, "--clock \"01/02/2030 10:00:00\" --script " + script));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Six a minute: the minute before the start, then a minute of play, then five minutes away.
    const std::vector<int> energy = EnergyShown(run.output);
    ASSERT_EQ(energy.size(), 3u) << run.output;
    EXPECT_EQ(energy[0], 10) << run.output;
    EXPECT_GE(energy[1], 10 + 6 + 5) << run.output;
    EXPECT_GE(energy[2], energy[1] + 30) << run.output;
    // 369 s after the start, at most a minute's refill later than the last stamp.
    const auto stamp = SavedStamp(dir);
    ASSERT_TRUE(stamp);
    EXPECT_GE(*stamp, start.AddSeconds(369 - 60)) << stamp->ToText();
    EXPECT_LE(*stamp, start.AddSeconds(369)) << stamp->ToText();

    // The same script on the same save start gives the same screens.
    SaveLowEnergy(dir, start.AddMinutes(-1));
    auto again = test::RunProcess(Kestrune(dir, "--clock \"01/02/2030 10:00:00\" --script " + script));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_EQ(EnergyShown(again.output), energy) << again.output;
}

TEST(ClockScriptTest, WithoutAFixedMomentTheClocksStartAtTheRealTime) {
    test::TempDir dir;
    const DateTime before = platform::DeviceClock::Instance().Now();
    SaveLowEnergy(dir, before);
    auto run = test::RunProcess(Kestrune(dir, "--script " + dir.Write("s.txt", "wait 70\nlook\n")));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<int> energy = EnergyShown(run.output);
    ASSERT_EQ(energy.size(), 1u) << run.output;
    EXPECT_GE(energy[0], 10 + 6) << run.output;
    const auto stamp = SavedStamp(dir);
    ASSERT_TRUE(stamp);
    EXPECT_GE(*stamp, before.AddSeconds(60)) << stamp->ToText();
    EXPECT_LE(*stamp, platform::DeviceClock::Instance().Now().AddSeconds(71)) << stamp->ToText();
}

// The daily drop claimed two hours "away" is due five hours after the claim in the game's time, in this
// run and after a restart alike: the next start does not take the clocks back to the real time.
TEST(ClockScriptTest, TimeAwayIsKeptAcrossStarts) {
    test::TempDir dir;
    const std::string claim =
        dir.Write("a.txt", "wait 3\naway 7200\nwait 2\ntap DailyReward/Claim\nwait 2\nlook\nquit\n");
    auto first = test::RunProcess(Kestrune(dir, "--script " + claim));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    const auto drop = DateTime::Parse(db->Second().GetString("DailyRewardTime"));
    db->Close();
    ASSERT_TRUE(drop);
    EXPECT_GE(*drop, platform::DeviceClock::Instance().Now().AddHours(7).AddMinutes(-1)) << drop->ToText();

    auto second = test::RunProcess(Kestrune(dir, "--script " + dir.Write("b.txt", "wait 3\nlook\n")));
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("daily drop: next at " + drop->ToText()), std::string::npos)
        << second.output;
    // The countdown to it: under five hours, not seven; and the saved time was not held back to fit.
    EXPECT_TRUE(second.output.find("Countdown: 4h 59m ") != std::string::npos ||
                second.output.find("Countdown: 4h 58m ") != std::string::npos)
        << second.output;
    std::ifstream log(dir.Path() / "save" / "kestrune.log");
    const std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(logged.find("held to"), std::string::npos) << logged;
}

TEST(ClockScriptTest, BadClockAndAwayArgumentsAreRefused) {
    test::TempDir dir;
    for (const char* clock : {"2030-01-02", "\"13/02/2030 10:00:00\"", "\"01/02/2030 10:00\""}) {
        auto run = test::RunProcess(Kestrune(dir, std::string("--clock ") + clock));
        EXPECT_EQ(run.exitCode, 2) << clock << run.output;
        EXPECT_NE(run.output.find("--clock needs a date and time as \"MM/dd/yyyy HH:mm:ss\""),
                  std::string::npos)
            << run.output;
    }
    for (const char* line : {"away\n", "away -1\n", "away soon\n", "away 1 2\n"}) {
        auto run = test::RunProcess(Kestrune(dir, "--script " + dir.Write("bad.txt", line)));
        EXPECT_EQ(run.exitCode, 1) << line << run.output;
        EXPECT_NE(run.output.find("away needs one number of seconds"), std::string::npos) << run.output;
    }
}

}  // namespace
