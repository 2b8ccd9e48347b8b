#include <gtest/gtest.h>

#include <string>

#include "ProcessRun.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& script) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " --seed 3 --script " +
           script;
}

// The text `look` printed last.
std::string LastLook(const std::string& output) {
    const std::size_t at = output.rfind("scene: ");
    return at == std::string::npos ? std::string() : output.substr(at);
}

// The line of the player's wolf in the world.
std::string WorldWolfLine(const std::string& screen) {
    const std::size_t at = screen.find("\nwolf: ");
    if (at == std::string::npos) return {};
    return screen.substr(at + 1, screen.find('\n', at + 1) - at - 1);
}

constexpr const char* OPEN_STABLES =
    "wait 3\n"
    "tap Screens/Main/Panels/MenuButton\nwait 1\n"
    "tap Menu/Tabs/TabButtons/GameTab\nwait 1\n"
    "tap Menu/Tabs/Game/Stables\nwait 2\n";
constexpr const char* HABITAT_UI = "Screens/Habitat/HabitatUI/";

TEST(HabitatScriptTest, AnUpgradeSkippedWithGemsIsDoneAndPaidAcrossARestart) {
    test::TempDir dir;
    const std::string ui = HABITAT_UI;
    auto run = test::RunProcess(Kestrune(
        dir,
        dir.Write("skip.txt", std::string(OPEN_STABLES) + "look\ntap " + ui +
                                  "Upgrade/UpgradeButton\nwait 2\nlook\n"
                                  "tap Screens/Habitat/TimeDelay/Skip\nwait 2\nlook\nback\nwait 1\nlook\n")));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The level-1 upgrade costs 600 gold and waits ten minutes, which five gems skip.
    EXPECT_NE(run.output.find("Cost: 600\n[Upgrade]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Description: Upgrading Habitat\nCountdown: 9m 5"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("[Skip]  (Screens/Habitat/TimeDelay/Skip)\nSkipCost: 5\n"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Cost: 800\n[Upgrade]"), std::string::npos) << "the next level is offered\n"
                                                                          << run.output;
    const std::string main = LastLook(run.output);
    EXPECT_NE(main.find("view: Main"), std::string::npos) << main;
    EXPECT_NE(main.find("[Gems]  (Screens/Main/CurrencyBar/GemsParent/Gems)\nGemsAmount: 15\n"),
              std::string::npos)
        << main;

    auto again =
        test::RunProcess(Kestrune(dir, dir.Write("again.txt", std::string(OPEN_STABLES) + "look\n")));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const std::string habitat = LastLook(again.output);
    EXPECT_NE(habitat.find("Cost: 800\n[Upgrade]"), std::string::npos) << habitat;
    EXPECT_EQ(habitat.find("[Skip]"), std::string::npos) << habitat;
}

TEST(HabitatScriptTest, TheWolfFedToAdulthoodGrowsUpInTheWorldInPlaceAndPlayingItKeepsThatBody) {
    test::TempDir dir;
    std::string script = OPEN_STABLES;
    // Five meals take Midnight from level 5 to 6, an adult; the body in the world grows up where it is.
    for (int meal = 0; meal < 5; ++meal)
        script += "tap " + std::string(HABITAT_UI) + "Feed/FeedButton\nwait 2\n";
    // The growing-up cinematic plays and returns to the Habitat screen before the player leaves it;
    // the level also finishes the first quest, whose notice the first back closes.
    script += "wait 3\nback\nwait 2\nback\nwait 2\nlook\n" + std::string(OPEN_STABLES) + "tap " + HABITAT_UI +
              "Wolf/PlayAs\nwait 2\nlook\n";
    auto run = test::RunProcess(Kestrune(dir, dir.Write("play.txt", script)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string after = LastLook(run.output);
    const std::string before = LastLook(run.output.substr(0, run.output.size() - after.size()));
    ASSERT_NE(before.find("view: Main"), std::string::npos) << before;
    ASSERT_NE(after.find("view: Main"), std::string::npos) << after;
    // Fed to adulthood, the world's body takes its adult looks at once, without the wolf played again.
    EXPECT_NE(before.find("| world | level 6 | Beta"), std::string::npos) << "the world's body grew up\n"
                                                                          << before;
    EXPECT_EQ(before.find("(looks of level 5)"), std::string::npos) << before;
    EXPECT_NE(after.find("| world | level 6 | Beta"), std::string::npos) << after;
    ASSERT_FALSE(WorldWolfLine(after).empty()) << after;
    EXPECT_EQ(WorldWolfLine(after), WorldWolfLine(before));
}

// A player switches to German, opens the stables and tries a name too long to keep.
TEST(HabitatScriptTest, InGermanARefusedNameIsToldAndTheFieldShowsTheWolfsNameAgain) {
    test::TempDir dir;
    const std::string ui = HABITAT_UI;
    const std::string script =
        "wait 3\n"
        "tap Screens/Main/Panels/MenuButton\nwait 1\n"
        "tap Menu/Tabs/Settings/LanguageUp\nwait 1\nlook\n"
        "tap Menu/Tabs/TabButtons/GameTab\nwait 1\n"
        "tap Menu/Tabs/Game/Stables\nwait 2\n"
        "type " +
        ui + "Wolf/Name " + std::string(300, 'a') +
        "\n"
        "tap " +
        ui + "Wolf/Rename\nwait 1\nlook\n";
    const auto run = test::RunProcess(Kestrune(dir, dir.Write("rename.txt", script)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::size_t habitat = run.output.find("view: Habitat");
    ASSERT_NE(habitat, std::string::npos) << run.output;
    // The settings row names the language now in use.
    EXPECT_LT(run.output.find("German"), habitat) << run.output;
    const std::string screen = LastLook(run.output);
    EXPECT_NE(screen.find("Diesen Namen kannst du nicht verwenden."), std::string::npos) << screen;
    EXPECT_NE(screen.find("<Midnight>"), std::string::npos) << screen;
    EXPECT_EQ(screen.find(std::string(300, 'a')), std::string::npos) << screen;
    // `look` names each bare value by its widget; the texts themselves are German.
    for (const char* english : {"Health", "Attack", "Speed"})
        EXPECT_EQ(screen.find(": " + std::string(english) + "\n"), std::string::npos) << english << " in\n"
                                                                                      << screen;
    EXPECT_NE(screen.find("Gesundheit"), std::string::npos) << screen;
}

}  // namespace
