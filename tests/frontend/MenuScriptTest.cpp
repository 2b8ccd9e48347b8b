/*
 * Drives the menu, the settings and the stables by script, then starts a second process on the
 * same save to show that what changed was stored. `Kestrune` builds the command line for a named
 * save, so one temporary directory can hold several. Results are read in two ways: from the
 * printed screens, and from the save's database once the run that wrote it has ended.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ProcessRun.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

// `save` is a directory name below `dir`, while `script` is already a full path, as `dir.Write`
// returns it.
std::string Kestrune(const test::TempDir& dir, const std::string& save, const std::string& script) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / save).string() + " --seed 3 --script " +
           script;
}

// The search goes on one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

// The path `look` prints beside the first button whose caption starts with `caption`.
std::optional<std::string> ButtonPath(const std::string& screen, const std::string& caption) {
    // Only the start of the caption is compared, so "Feed" also finds a button whose caption goes
    // on after that word.
    const std::size_t at = screen.find("[" + caption);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t open = screen.find('(', at);
    const std::size_t close = screen.find(')', open);
    const std::size_t lineEnd = screen.find('\n', at);
    // The bracket must open on the button's own line; otherwise the path of a later button would
    // be returned. On a last line without a line break `lineEnd` is npos and the comparison lets
    // the path through. "[Go]  (Quests/Go)" gives "Quests/Go".
    if (open == std::string::npos || close == std::string::npos || open > lineEnd) return std::nullopt;
    return screen.substr(open + 1, close - open - 1);
}

// Reads the stored value from the database rather than from the screen. A save that can't be
// opened gives the marker text, which then shows up in the failed comparison.
std::string RawText(const test::TempDir& dir, const std::string& save, const std::string& key) {
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / save);
    return db ? db->Plain().GetString(key) : std::string("<no save>");
}

// Begins with its own wait, so it can open a script; in the middle of one the wait only adds three
// seconds.
constexpr const char* OPEN_STABLES =
    "wait 3\n"
    "tap Screens/Main/Panels/MenuButton\nwait 1\n"
    "tap Menu/Tabs/TabButtons/GameTab\nwait 1\n"
    "tap Menu/Tabs/Game/Stables\nwait 2\n";

TEST(MenuScriptTest, TheMenuAndTheBackKeyMoveBetweenScreensAndTheSettingsLastAcrossARestart) {
    test::TempDir dir;
    const std::string first =
        dir.Write("first.txt", std::string("wait 3\n") +
                                   "tap Screens/Main/Panels/MenuButton\nwait 1\n"
                                   "tap Menu/Tabs/Settings/CamStyle\n"
                                   "tap Menu/Tabs/Settings/LanguageUp\n"
                                   "back\nwait 1\nlook\n" +
                                   OPEN_STABLES +
                                   "look\n"
                                   "back\nwait 1\nlook\n"
                                   // On the world screen nothing takes the back key: the game ends.
                                   "back\nwait 1\nlook\n");
    auto run = test::RunProcess(Kestrune(dir, "save", first));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The script has four `look` lines but only three print: after the menu closes, in the
    // stables, and back in the world. The last `back` ends the game, so the fourth is not reached,
    // and a count of 4 would mean that the key did not quit.
    EXPECT_EQ(Count(run.output, "scene: MainScene"), 3u) << run.output;
    const std::size_t habitat = run.output.find("view: Habitat");
    ASSERT_NE(habitat, std::string::npos) << run.output;
    // The search starts at the habitat's screen, because the first `look` already printed "view:
    // Main" before it.
    EXPECT_NE(run.output.find("view: Main", habitat), std::string::npos) << run.output;
    // The menu closed on the first back; the German captions follow the language switch.
    EXPECT_NE(run.output.find("[Menü]"), std::string::npos) << run.output;

    auto again = test::RunProcess(Kestrune(dir, "save", dir.Write("again.txt", "wait 3\nlook\n")));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("view: Main"), std::string::npos) << again.output;
    EXPECT_NE(again.output.find("[Menü]"), std::string::npos) << again.output;
    // The loading scene forces tap navigation while it shows and gives the joystick style back.
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Plain().GetInt("standardNavigationActive"), 0);
}

TEST(MenuScriptTest, FeedingMidnightFromTheMenuLastsAcrossARestart) {
    test::TempDir dir;
    auto probe = test::RunProcess(
        Kestrune(dir, "probe", dir.Write("probe.txt", std::string(OPEN_STABLES) + "look\n")));
    // The probe plays on a save of its own. It yields the feed button's path and an unfed wolf's
    // experience without touching the save that is fed below.
    ASSERT_EQ(probe.exitCode, 0) << probe.output;
    ASSERT_NE(probe.output.find("view: Habitat"), std::string::npos) << probe.output;
    const std::optional<std::string> feed = ButtonPath(probe.output, "Feed");
    ASSERT_TRUE(feed) << "the habitat screen shows no feed button:\n" << probe.output;

    constexpr const char* XP_KEY = "WolfData_0_XP";
    auto fed = test::RunProcess(Kestrune(dir, "save",
                                         dir.Write("feed.txt", std::string(OPEN_STABLES) + "tap " + *feed +
                                                                   "\nwait 5\nback\nwait 1\nlook\n")));
    ASSERT_EQ(fed.exitCode, 0) << fed.output;
    EXPECT_NE(fed.output.find("view: Main"), std::string::npos) << fed.output;
    // Taken before the restart, which opens the same save and could change the value.
    const std::string xpAfterFeeding = RawText(dir, "save", XP_KEY);
    EXPECT_NE(xpAfterFeeding, RawText(dir, "probe", XP_KEY)) << "feeding gave Midnight experience";

    auto restarted = test::RunProcess(
        Kestrune(dir, "save", dir.Write("restart.txt", std::string(OPEN_STABLES) + "look\n")));
    ASSERT_EQ(restarted.exitCode, 0) << restarted.output;
    // Compared as stored text, so the restart must leave the value exactly as the meal left it,
    // neither lost nor granted again.
    EXPECT_EQ(RawText(dir, "save", XP_KEY), xpAfterFeeding);
    EXPECT_NE(restarted.output.find("view: Habitat"), std::string::npos) << restarted.output;
}

}  // namespace
