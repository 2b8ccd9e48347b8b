#include <gtest/gtest.h>

#include <string>

#include "ProcessRun.h"

namespace {

// A player switches to German, opens the stables and tries a name too long to keep.
TEST(HabitatScriptTest, InGermanARefusedNameIsToldAndTheFieldShowsTheWolfsNameAgain) {
    test::TempDir dir;
    const std::string script = dir.Write("rename.txt",
                                         "wait 3\n"
                                         "tap Screens/Main/Panels/MenuButton\nwait 1\n"
                                         "tap Menu/Tabs/Settings/LanguageUp\nwait 1\nlook\n"
                                         "tap Menu/Tabs/TabButtons/GameTab\nwait 1\n"
                                         "tap Menu/Tabs/Game/Stables\nwait 2\n"
                                         "type Screens/Habitat/HabitatUI/Wolf/Name " +
                                             std::string(300, 'a') +
                                             "\n"
                                             "tap Screens/Habitat/HabitatUI/Wolf/Rename\nwait 1\nlook\n");
    const auto run = test::RunProcess(std::string(KESTRUNE_EXE) + " --save " +
                                      (dir.Path() / "save").string() + " --seed 3 --script " + script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::size_t habitat = run.output.find("view: Habitat");
    ASSERT_NE(habitat, std::string::npos) << run.output;
    // The settings row names the language now in use.
    EXPECT_LT(run.output.find("German"), habitat) << run.output;
    const std::string screen = run.output.substr(habitat);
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
