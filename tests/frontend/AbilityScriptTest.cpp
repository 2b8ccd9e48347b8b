#include <gtest/gtest.h>

#include <string>

#include "LookScreens.h"
#include "ProcessRun.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " " + args;
}

// From the Main screen through the menu's game tab to the glossary's ability tab.
const std::string OPEN_ABILITY_TAB =
    "wait 3\n"
    "tap Screens/Main/Panels/MenuButton\nwait 1\n"
    "tap Menu/Tabs/TabButtons/GameTab\nwait 1\n"
    "tap Menu/Tabs/Game/Glossary\nwait 2\n"
    "tap Glossary/Tabs/Buttons/AbilitiesTab\nwait 1\n";

// The glossary's ability tab lists every ability with the player's cards and details the picked one.
TEST(AbilityScriptTest, TheAbilityTabCountsTheCardsAndDetailsThePickedAbility) {
    test::TempDir dir;
    const std::string script = OPEN_ABILITY_TAB +
                               "look\n"
                               "tap Glossary/Tabs/Abilities/Cards/LeaderHowl\nwait 1\nlook\n"
                               "tap Glossary/Tabs/Abilities/Cards/Shield\nwait 1\nlook\n";
    auto result = test::RunProcess(Kestrune(dir, "--seed 4 --script " + dir.Write("a.txt", script)));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto screens = test::LookScreens(result.output);
    ASSERT_EQ(screens.size(), 3u) << result.output;

    // The claw needs no cards; a card ability the player has none of is greyed with its count.
    for (const char* line : {"[Claw Attack Selected]  (Glossary/Tabs/Abilities/Cards/ClawAttack)",
                             "[Earth Blast 0 Locked]  (Glossary/Tabs/Abilities/Cards/EarthBlast)",
                             "Detail: Claw Attack", "Range: Damage: 5-10", "Brings: Personality: Any",
                             "Level1: Level 1/3: a stronger blow against one enemy.",
                             "[Show Ability]  (Glossary/Tabs/Abilities/Detail/Display)"})
        EXPECT_NE(screens[0].find(line), std::string::npos) << line << screens[0];

    for (const char* line :
         {"[Flanking Attack 0 Locked Selected]", "Detail: Flanking Attack", "Brings: Personality: Alpha",
          "Level1: Level 1/3: 2 wolves attack together.", "Level2: Level 2/3: 2 wolves attack together.",
          "Level3: Level 3/3: 3 wolves attack together."})
        EXPECT_NE(screens[1].find(line), std::string::npos) << line << screens[1];

    // A shield deals no damage, so its range line is empty.
    EXPECT_NE(screens[2].find("Detail: Protect"), std::string::npos) << screens[2];
    EXPECT_EQ(screens[2].find("Range: "), std::string::npos) << screens[2];
    EXPECT_NE(screens[2].find("Level2: Shields the 2 most hurt wolves of your team."), std::string::npos)
        << screens[2];
}

// The detail's button shows the ability performed by a copy of the wolf the catalogue displays, on
// the new-skill screen with the glossary stepped aside; afterwards the glossary is back where it was
// and the copy is gone, and the next ability can be shown the same way.
TEST(AbilityScriptTest, ShowAbilityHasACopyOfTheCataloguesWolfPerformItAndTheGlossaryComesBack) {
    test::TempDir dir;
    const std::string script = OPEN_ABILITY_TAB +
                               "tap Glossary/Tabs/Abilities/Detail/Display\nwait 0.5\nlook\nwait 8\nlook\n"
                               "tap Glossary/Tabs/Abilities/Cards/FireBreath\nwait 1\n"
                               "tap Glossary/Tabs/Abilities/Detail/Display\nwait 0.5\nlook\nwait 8\nlook\n";
    auto result = test::RunProcess(Kestrune(dir, "--seed 4 --script " + dir.Write("show.txt", script)));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto screens = test::LookScreens(result.output);
    ASSERT_EQ(screens.size(), 4u) << result.output;

    const char* COPY = "wolf Gray Wolf (kind 0) | display | level 30 | Beta | plays ";
    struct Shown {
        const char* detail;
        const char* animation;
    };
    const Shown shown[] = {{"Detail: Claw Attack", "Attack2"}, {"Detail: Fire Breath", "Ranged"}};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string& during = screens[2 * i];
        const std::string& after = screens[2 * i + 1];
        EXPECT_NE(during.find("view: NewSkillView"), std::string::npos) << during;
        EXPECT_NE(during.find(std::string(COPY) + shown[i].animation), std::string::npos) << during;
        EXPECT_EQ(during.find("Header: Glossary"), std::string::npos) << during;

        EXPECT_NE(after.find("view: Main"), std::string::npos) << after;
        EXPECT_NE(after.find("Header: Glossary"), std::string::npos) << after;
        EXPECT_NE(after.find(shown[i].detail), std::string::npos) << after;
        EXPECT_EQ(after.find(COPY), std::string::npos) << after;
    }
}

}  // namespace
