#include <gtest/gtest.h>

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

bool Shows(const std::string& screen, const std::string& text) {
    return screen.find(text) != std::string::npos;
}

// With the seed fixed the first rabbit of the home area is caught: its chase needle is on target
// 2.9 s after the tap on its overlay, the final needle 1.1 s after that. The hunt ends when its reward
// screen's collect button (there 4 s after the kill) is pressed.
constexpr const char* CATCH_THE_FIRST_RABBIT =
    "wait 3\nlook\ntap Overlays/Rabbit_1/Hunt\nwait 1.5\nlook\nwait 1.4\ntap QuickTime/Bar/Frame\n"
    "wait 0.5\nlook\nwait 0.6\ntap QuickTime/Bar/Frame\nwait 5\ntap RewardScreen/Parent/Collect\nwait 1.5\n"
    "look\n";

TEST(EventScriptTest, AHuntCountsTheEventRunningOutFailsItAndTheNextLevelStartsTheNext) {
    test::TempDir dir;
    auto run = Play(dir,
                    std::string(CATCH_THE_FIRST_RABBIT) +
                        // back: the catch finished the first quest, whose notice comes up first.
                        "wait 2\nback\nwait 1\ntap Screens/Main/TimedEvent/EventButton\nwait 2\nlook\ntap "
                        "TimedEvent/Close\nwait 1\n"
                        "away 180000\nwait 2\nlook\nconsole zukaddplayerxp100000\nwait 2\nlook\n",
                    " --developer");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> screens = test::LookScreens(run.output);
    ASSERT_EQ(screens.size(), 7u) << run.output;
    ASSERT_TRUE(Shows(run.output, "the hunt of the Rabbit Rabbit_1 ended: caught")) << run.output;

    // The first event runs from the first start, with its free 4 points.
    EXPECT_TRUE(Shows(screens[0], "event 1: running | 4/200 points | 1d 23h 59m left | finish for 30 gems"))
        << screens[0];
    EXPECT_TRUE(Shows(screens[0], "    task: Hunt a Rabbit: 4 points\n")) << screens[0];
    // Prizes are named as the event screen names them: what the amount is, the wolf by its name.
    for (const char* prize : {"    prize at 80 points: Gold x500\n", "    prize at 100 points: Meat x300\n",
                              "    prize at 160 points: Breeding Orbs x5\n",
                              "    prize at 200 points: Inferno Wolf (wolf kind 51)\n"})
        EXPECT_TRUE(Shows(screens[0], prize)) << prize << screens[0];
    EXPECT_TRUE(Shows(screens[0], "[Event New!]  (Screens/Main/TimedEvent/EventButton)")) << screens[0];
    // The caught rabbit is worth 4 more.
    EXPECT_TRUE(Shows(screens[3], "event 1: running | 8/200 points")) << screens[3];
    // The screen: its tasks, the points along the bar and the gem finish.
    EXPECT_TRUE(Shows(screens[4], "Header: Limited-Time Event")) << screens[4];
    EXPECT_TRUE(Shows(screens[4], "Desc: Hunt a Rabbit: 4 points")) << screens[4];
    EXPECT_TRUE(Shows(screens[4], "Points: 8/200")) << screens[4];
    for (const char* quantity :
         {"Gold: x500\n", "Meat: x300\n", "Breeding Orbs: x5\n", "WolfName: Inferno Wolf\n"})
        EXPECT_TRUE(Shows(screens[4], quantity)) << quantity << screens[4];
    EXPECT_TRUE(Shows(screens[4], "[Finish now 30]  (TimedEvent/Panels/Active/GemFinish)")) << screens[4];
    // Two days away: the event failed and the next waits for the next level.
    EXPECT_TRUE(Shows(screens[5], "event 2: starts at player level 2")) << screens[5];
    EXPECT_TRUE(Shows(screens[5], "[Event New!]")) << screens[5];
    EXPECT_TRUE(Shows(screens[6], "event 2: running | 10/100 points")) << screens[6];

    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Second().GetInt("CurrentEvent"), 1);
    EXPECT_EQ(db->Second().GetInt("CurrentEventState"), 1);
    EXPECT_EQ(db->Second().GetInt("CurrentEventProgress"), 10);
    EXPECT_EQ(db->Second().GetInt("NextEventLevel"), 2);
    EXPECT_EQ(db->Second().GetInt("EventLevel"), 2);
    EXPECT_EQ(db->Plain().GetInt("EventAlert"), 1);
}

TEST(EventScriptTest, ARestartKeepsTheRunningEventItsPointsAndItsEnd) {
    test::TempDir dir;
    auto first = Play(dir, CATCH_THE_FIRST_RABBIT);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    const std::string end = db->Second().GetString("CurrentEventTimer");
    db.reset();
    auto second = Play(dir, "wait 3\nlook\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_TRUE(Shows(second.output, "event 1: running | 8/200 points")) << second.output;
    db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Second().GetString("CurrentEventTimer"), end);
}

}  // namespace
