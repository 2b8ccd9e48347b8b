/*
 * Feeds a cub by script until it grows up, and checks that the cinematic plays and then gives way
 * to the habitat with the adult wolf.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProcessRun.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& script) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " --seed 3 --script " +
           script;
}

TEST(CinematicScriptTest, GrowingUpPlaysItsStepsAndReturnsToTheHabitatWithTheAdultBody) {
    test::TempDir dir;
    std::string script =
        "wait 3\ntap Screens/Main/Panels/MenuButton\nwait 1\ntap Menu/Tabs/TabButtons/GameTab\nwait 1\n"
        "tap Menu/Tabs/Game/Stables\nwait 2\n";
    // The fifth meal takes Midnight from level 5 to 6.
    for (int meal = 0; meal < 5; ++meal)
        script += "tap Screens/Habitat/HabitatUI/Feed/FeedButton\nwait 0.3\n";
    // Three looks: just after the last meal, one second later, and once the cinematic has had time
    // to end.
    script += "look\nwait 1\nlook\nwait 4\nlook\n";
    auto run = test::RunProcess(Kestrune(dir, dir.Write("grow.txt", script)));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::size_t cinematic = run.output.find("view: CharacterTransformationView");
    ASSERT_NE(cinematic, std::string::npos) << run.output;
    // The search starts at the cinematic's view, so the step counts only if it is printed after
    // that view has opened.
    const std::size_t aura = run.output.find("Step: aura round the cub", cinematic);
    EXPECT_NE(aura, std::string::npos) << run.output;
    // From the last look on, so the checks below cannot match the habitat as it was before the
    // cinematic.
    const std::size_t after = run.output.rfind("scene: ");
    const std::string last = run.output.substr(after);
    EXPECT_NE(last.find("view: Habitat"), std::string::npos) << last;
    EXPECT_NE(last.find("| habitat 0 | level 6 | Beta"), std::string::npos)
        << "the adult body, not the cub's\n"
        << last;
}

}  // namespace
