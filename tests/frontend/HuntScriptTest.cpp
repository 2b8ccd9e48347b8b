#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "LookScreens.h"
#include "ProcessRun.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

test::ProcessResult Play(const test::TempDir& dir, const std::string& script, const std::string& flags = "") {
    return test::RunProcess(std::string(KESTRUNE_EXE) + flags + " --seed 3 --save " +
                            (dir.Path() / "save").string() + " --script " + dir.Write("s.txt", script));
}

int Number(const std::string& screen, const std::string& pattern) {
    std::smatch match;
    if (!std::regex_search(screen, match, std::regex(pattern))) return -1;
    return std::stoi(match[1].str());
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// With the seed fixed the run is the same every time: the wolf reaches the first rabbit of the home
// area and the chase begins a little after 1 s; the chase needle is on its target 2.9 s after the
// tap on the overlay, and the final needle 1.1 s after that.
constexpr const char* START = "wait 3\nlook\ntap Overlays/Rabbit_1/Hunt\nwait 1.5\nlook\nwait 1.4\n";
constexpr const char* CHASE_TAP = "tap QuickTime/Bar/Frame\n";

// The reward screen's become-VIP button collects the meat, ends the hunt at once and opens the shop at
// its VIP tab, which shows again once the kill's quest notice is put off.
TEST(HuntScriptTest, TheBecomeVipButtonEndsTheHuntAndOpensTheShopAtTheVipTab) {
    test::TempDir dir;
    auto run = Play(dir, std::string("wait 3\ntap DailyReward/Claim\nwait 1\nlook\n") +
                             "tap Overlays/Rabbit_1/Hunt\nwait 2.9\n" + CHASE_TAP + "wait 1.1\n" + CHASE_TAP +
                             "wait 5\nlook\ntap RewardScreen/Parent/BecomeVIP/Button\nwait 2\n"
                             "tap QuestAchieved/Later\nwait 2\nlook\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> screens = test::LookScreens(run.output);
    ASSERT_EQ(screens.size(), 3u) << run.output;
    EXPECT_NE(screens[1].find("[Become VIP]  (RewardScreen/Parent/BecomeVIP/Button)"), std::string::npos)
        << screens[1];
    EXPECT_EQ(Count(run.output, "the hunt of the Rabbit Rabbit_1 ended: caught\n"), 1u) << run.output;
    EXPECT_NE(screens[2].find("state: Normal | view: Shop"), std::string::npos) << screens[2];
    EXPECT_NE(screens[2].find("Title: VIP subscriptions"), std::string::npos) << screens[2];
    EXPECT_EQ(screens[2].find("Title: Popular"), std::string::npos) << screens[2];
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_GT(db->Second().GetInt("MeatSupply"), Number(screens[0], R"(MeatAmount: (\d+))"));
}

TEST(HuntScriptTest, TheFirstRabbitIsRunDownChasedAndKilledAndItsMeatArrives) {
    test::TempDir dir;
    // The reward screen comes 2 s after the kill and offers its collect button 2 s later.
    auto run = Play(dir, std::string(START) + CHASE_TAP + "wait 0.5\nlook\nwait 0.6\n" + CHASE_TAP +
                             "wait 5\nlook\ntap RewardScreen/Parent/Collect\nwait 1.5\nlook\nwait "
                             "5\nback\nwait 1\nlook\n");  // back: the kill's quest notice
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> screens = test::LookScreens(run.output);
    ASSERT_EQ(screens.size(), 6u) << run.output;
    EXPECT_NE(screens[3].find("Hunt Successful!"), std::string::npos) << screens[3];
    EXPECT_NE(screens[3].find("[Collect]  (RewardScreen/Parent/Collect)"), std::string::npos) << screens[3];
    screens.erase(screens.begin() + 3);

    // The chase under the chase screen: distance, allowed distance and the running event.
    EXPECT_NE(screens[1].find("state: Hunt | view: ChaseView"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("chase: Rabbit_1, "), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("| allowed squared distance 0.0 | successes 0 | chasing"), std::string::npos)
        << screens[1];
    EXPECT_NE(screens[1].find("quick-time RabbitChase: SlideBar"), std::string::npos) << screens[1];
    // One success brings the slow-motion final event.
    EXPECT_NE(screens[2].find("final event"), std::string::npos) << screens[2];
    EXPECT_NE(screens[2].find("quick-time RabbitFinal: BackAndForth"), std::string::npos) << screens[2];
    EXPECT_NE(screens[2].find("slow motion: time scale 0.10"), std::string::npos) << screens[2];

    EXPECT_EQ(Count(run.output, "the hunt of the Rabbit Rabbit_1 ended: caught\n"), 1u) << run.output;
    EXPECT_EQ(Count(run.output, "ended: escaped"), 0u) << run.output;
    EXPECT_NE(screens[3].find("state: Normal | view: Main"), std::string::npos) << screens[3];
    EXPECT_NE(screens[3].find("Rabbit_1 Rabbit DEAD"), std::string::npos) << screens[3];

    // Paid once (a rabbit costs 20; a point or two of energy may come back meanwhile), and the meat is in.
    const int energyBefore = Number(screens[0], R"(Energy \|[#-]+\| (\d+)/100)");
    const int energyAfter = Number(screens[4], R"(Energy \|[#-]+\| (\d+)/100)");
    EXPECT_GE(energyAfter, energyBefore - 20) << screens[4];
    EXPECT_LE(energyAfter, energyBefore - 18) << screens[4];
    EXPECT_GT(Number(screens[4], R"(MeatAmount: (\d+))"), Number(screens[0], R"(MeatAmount: (\d+))"))
        << screens[4];
    // The dead body sinks away.
    EXPECT_EQ(screens[4].find("Rabbit_1 Rabbit"), std::string::npos) << screens[4];
}

// The kill is granted when it lands: the back key on the reward screen collects, and a game killed
// while the screen shows keeps the meat and the event's points all the same.
TEST(HuntScriptTest, TheBackKeyOnTheRewardScreenCollectsAndAKilledGameKeepsTheKill) {
    const std::string kill = std::string(START) + CHASE_TAP + "wait 1.1\n" + CHASE_TAP + "wait 5\nlook\n";
    test::TempDir dir;
    auto run = Play(dir, kill + "back\nwait 1.5\nlook\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> screens = test::LookScreens(run.output);
    ASSERT_EQ(screens.size(), 4u) << run.output;
    EXPECT_NE(screens[2].find("Hunt Successful!"), std::string::npos) << screens[2];
    const int meat = Number(screens[2], R"(Amount: (\d+))");
    EXPECT_GT(meat, 0) << screens[2];
    EXPECT_EQ(Count(run.output, "the hunt of the Rabbit Rabbit_1 ended: caught\n"), 1u) << run.output;
    EXPECT_NE(screens[3].find("state: Normal"), std::string::npos) << screens[3];
    const int meatBefore = Number(screens[0], R"(MeatAmount: (\d+))");
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Second().GetInt("MeatSupply"), meatBefore + meat);
    EXPECT_EQ(db->Second().GetInt("CurrentEventProgress"), 8);  // the first 4 and the rabbit's 4
    db.reset();

    test::TempDir killed;
    const std::string out = (killed.Path() / "out.txt").string();
    auto cut =
        test::RunProcess(std::string(KESTRUNE_EXE) + " --seed 3 --save " + (killed.Path() / "save").string() +
                         " --script " + killed.Write("s.txt", kill + "wait 100000\n") + " > " + out +
                         " 2>&1 & p=$!; for i in $(seq 600); do grep -q 'Hunt Successful!' " + out +
                         " && break; sleep 0.1; done; kill -9 $p; cat " + out);
    screens = test::LookScreens(cut.output);
    ASSERT_EQ(screens.size(), 3u) << cut.output;
    db = platform::SqlitePrefsDatabase::Open(killed.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Second().GetInt("MeatSupply"), meatBefore + Number(screens[2], R"(Amount: (\d+))"));
    EXPECT_EQ(db->Second().GetInt("CurrentEventProgress"), 8);
}

TEST(HuntScriptTest, AMissedFinalEventLetsTheRabbitEscapeAndTheGameRunsAtFullSpeedAgain) {
    test::TempDir dir;
    auto run =
        Play(dir, std::string(START) + CHASE_TAP + "wait 0.7\nlook\n" + CHASE_TAP + "wait 3\nlook\nsounds\n",
             " --developer");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> screens = test::LookScreens(run.output);
    ASSERT_EQ(screens.size(), 4u) << run.output;
    EXPECT_NE(screens[2].find("time x0.1"), std::string::npos) << screens[2];
    EXPECT_NE(run.output.find("the hunt of the Rabbit Rabbit_1 ended: escaped\n"), std::string::npos)
        << run.output;
    EXPECT_NE(screens[3].find("state: Normal | view: Main"), std::string::npos) << screens[3];
    EXPECT_NE(screens[3].find("time x1\n"), std::string::npos) << screens[3];
    EXPECT_EQ(screens[3].find("Rabbit_1 Rabbit DEAD"), std::string::npos) << screens[3];
    // The main music is back at full volume and the hunt's music has stopped.
    EXPECT_NE(screens[3].find("[music]: mainMusic1 "), std::string::npos) << screens[3];
    EXPECT_NE(screens[3].find("loop | volume 1.00"), std::string::npos) << screens[3];
    EXPECT_EQ(screens[3].find("huntMusic"), std::string::npos) << screens[3];
}

TEST(HuntScriptTest, ARabbitLeftToRunGetsAwayAndATouchOnTheWorldCallsARunOff) {
    test::TempDir dir;
    auto run = Play(dir, std::string(START) + "wait 5\nlog 30\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Hunt mode failed"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("the hunt of the Rabbit Rabbit_1 ended: escaped\n"), std::string::npos)
        << run.output;

    test::TempDir other;
    run = Play(other, "wait 3\ntap Overlays/Rabbit_1/Hunt\nwait 0.3\ntouch 100 600\nwait 0.2\nlook\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> screens = test::LookScreens(run.output);
    ASSERT_EQ(screens.size(), 1u) << run.output;
    EXPECT_NE(screens[0].find("state: Normal | view: Main"), std::string::npos) << screens[0];
    EXPECT_EQ(run.output.find("the hunt of"), std::string::npos) << run.output;
}

}  // namespace
