/*
 * Plays the breeding and evolution screens through scripts of waits, taps and looks, and checks
 * the printed screens. Most tests first run the game once to get a started save, then edit that
 * save so its habitat holds two wolves of a chosen level. Restarts on the same save show what was
 * really stored, as opposed to what was only on the screen. Other tests leave a screen in the
 * middle of its sequence to show that nothing of it stays behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LookScreens.h"
#include "ProcessRun.h"
#include "engine/Service.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

std::string Kestrune(const test::TempDir& dir, const std::string& script) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " --seed 3 --script " +
           script;
}

// Returns everything from the last "scene: " on, which is the screen of the final look. Without a
// look it returns an empty string, on which a check that some text is absent would pass, so the
// tests pair such checks with one for text that must be present.
std::string LastLook(const std::string& output) {
    const std::size_t at = output.rfind("scene: ");
    return at == std::string::npos ? std::string() : output.substr(at);
}

// Counts matches that do not overlap: "aa" is found twice in "aaaa", at 0 and at 2. The part must
// not be empty, or the search position would never move on.
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// A started game whose first habitat holds two Gray Wolves with `xp` each: the first wolf and a copy of
// it named Shadow (1050 is level 7, 2250 level 10).
void MakeSaveWithTwoWolves(const test::TempDir& dir, int wolfXp) {
    // This run lets the game itself write a started save with its first wolf, so the helper only
    // has to extend the arrays it finds. An ASSERT here returns from the helper alone, which is
    // why the callers wrap it in ASSERT_NO_FATAL_FAILURE.
    auto first = test::RunProcess(Kestrune(dir, dir.Write("start.txt", "wait 3\n")));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    // The ArrayPrefs calls below are not handed a database, so the stores are registered as
    // services before the first of them.
    engine::Service<platform::PlainStore>::Register(&db->Plain());
    engine::Service<platform::SecondStore>::Register(&db->Second());
    // A wolf is spread over parallel arrays, one for each field, and the same index in all of them
    // means the same wolf. Each array has to grow by one entry, or the second wolf would lack a
    // field. XP and name are written further down because they are not plain copies.
    for (const char* field : {"_CharacterID", "_Personality", "_Health", "_Attack", "_Speed", "_Hunting",
                              "_Evolution", "_Likes"}) {
        const std::string key = std::string("WolfData_0") + field;
        std::vector<int> values = platform::ArrayPrefs::GetIntArray(key);
        // Exactly one wolf is expected at the start; with more, the copied last entry would no
        // longer make a pair.
        ASSERT_EQ(values.size(), 1u) << key;
        values.push_back(values.front());
        platform::ArrayPrefs::SetIntArray(key, values);
    }
    // Replaces the stored XP of the first wolf too, so both wolves end up at the same level.
    const std::vector<int> xp = {wolfXp, wolfXp};
    platform::ArrayPrefs::SetIntArray("WolfData_0_XP", xp);
    std::vector<std::string> names = platform::ArrayPrefs::GetStringArray("WolfData_0_Name");
    ASSERT_EQ(names.size(), 1u);
    names.push_back("Shadow");
    platform::ArrayPrefs::SetStringArray("WolfData_0_Name", names);
    // The services hold plain pointers into db, so they are cleared before it is closed and goes
    // out of scope.
    engine::Service<platform::PlainStore>::Reset();
    engine::Service<platform::SecondStore>::Reset();
    db->Close();
}

constexpr const char* PICKERS = "Screens/Breed/Panels/Parts/";

TEST(BreedScriptTest, TwoAdultsBreedAChildThatIsAddedAndFoundAfterARestartWithTheOrbsSpent) {
    test::TempDir dir;
    ASSERT_NO_FATAL_FAILURE(MakeSaveWithTwoWolves(dir, 1050));
    const std::string p = PICKERS;
    // The first look comes before any pick and shows both pickers. The second comes with a pair
    // chosen and shows the child and its price, the third shows the newborn, and the last shows
    // where adding it leads.
    auto run = test::RunProcess(Kestrune(dir, dir.Write("breed.txt",
                                                        "wait 3\nview Breed\nwait 2\nlook\n"
                                                        "tap " +
                                                            p +
                                                            "Left/Picker/List/Grid/Panel1\nwait 1\n"
                                                            "tap " +
                                                            p +
                                                            "Right/Picker/List/Grid/Panel2\nwait 2\nlook\n"
                                                            "tap " +
                                                            p +
                                                            "Child/Action\nwait 3\nlook\n"
                                                            "tap " +
                                                            p + "NewWolf/Add\nwait 2\nlook\n")));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The label joins name and level: 1050 XP reads as level 7, and the second panel is the copy
    // made by the helper.
    EXPECT_NE(run.output.find("[Shadow 7]  (" + p + "Right/Picker/List/Grid/Panel2)"), std::string::npos)
        << run.output;
    // Two Gray Wolves give a Gray Wolf at the level-1 price of ten orbs; it shows as a cub.
    EXPECT_NE(run.output.find("Child: Gray Wolf\n[Breed]  (" + p + "Child/Action)\nCost: 10x"),
              std::string::npos)
        << run.output;
    // These three lines have to follow one another directly, so the prices are proven to belong to
    // the add button of the new wolf.
    EXPECT_NE(run.output.find("AddCost: 5000\nSellValue: 1000\n[Add to habitat]"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("wolf Gray Wolf (kind 0) | display | level 1 |"), std::string::npos)
        << run.output;
    const std::string habitat = LastLook(run.output);
    EXPECT_NE(habitat.find("view: Habitat"), std::string::npos) << habitat;
    // Right after the purchase the child is still on its way, so it has a path of its own and not
    // yet one of the numbered wolf paths.
    EXPECT_NE(habitat.find("Wolves/ArrivingWolf)"), std::string::npos) << habitat;

    // The child arrives while the player is away; after a restart the habitat holds three wolves, the
    // gold and the orbs are spent and the breeding screen offers breeding again.
    auto later = test::RunProcess(Kestrune(dir, dir.Write("later.txt", "wait 2\naway 120\nwait 2\n")));
    ASSERT_EQ(later.exitCode, 0) << later.output;
    auto again = test::RunProcess(Kestrune(
        dir, dir.Write("again.txt", "wait 3\nlook\nview Habitat\nwait 2\nlook\nview Breed\nwait 2\nlook\n")));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("BreedOrbsAmount: 5\n"), std::string::npos) << again.output;
    // The game starts with 10000 gold, and adding the child cost 5000.
    EXPECT_NE(again.output.find("GoldAmount: 5000\n"), std::string::npos) << again.output;
    const std::string breed = LastLook(again.output);
    // The run looks three times: at the start, in the habitat and at the breeding screen. Cutting
    // the last screen off the end by its length makes the habitat the last one, so LastLook can be
    // used again.
    const std::string stables = LastLook(again.output.substr(0, again.output.size() - breed.size()));
    // The searched path ends in "Wolves/Wolf", which "Wolves/ArrivingWolf" does not contain, so
    // only wolves that have settled in are counted.
    EXPECT_EQ(Count(stables, "(Screens/Habitat/HabitatUI/WolfRow/Wolves/Wolf"), 3) << stables;
    EXPECT_EQ(stables.find("ArrivingWolf"), std::string::npos) << stables;
    EXPECT_EQ(Count(breed, "Left/Picker/List/Grid/Panel"), 2) << "the cub cannot breed yet\n" << breed;
    EXPECT_EQ(breed.find("NewWolf"), std::string::npos) << breed;
}

// Leaving within the two seconds of the breeding leaves nothing of the screen on Main; the child waits
// for the next visit, and once sold the stage is empty.
TEST(BreedScriptTest, LeavingWithinTheSequenceShowsNothingOnMainAndASoldChildLeavesTheStage) {
    test::TempDir dir;
    ASSERT_NO_FATAL_FAILURE(MakeSaveWithTwoWolves(dir, 1050));
    const std::string p = PICKERS;
    // Half a second after the tap the player goes to Main, well inside the sequence. The 3 seconds
    // spent there are as long as the other breeding test gives the whole sequence, so a late step
    // would have had time to show up before the look.
    auto run =
        test::RunProcess(Kestrune(dir, dir.Write("leave.txt",
                                                 "wait 3\nview Breed\nwait 2\n"
                                                 "tap " +
                                                     p +
                                                     "Left/Picker/List/Grid/Panel1\nwait 1\n"
                                                     "tap " +
                                                     p +
                                                     "Right/Picker/List/Grid/Panel2\nwait 2\n"
                                                     "tap " +
                                                     p +
                                                     "Child/Action\nwait 0.5\nview Main\nwait 3\nlook\n"
                                                     "view Breed\nwait 2\nlook\n"
                                                     "tap " +
                                                     p +
                                                     "NewWolf/Sell\nwait 1\ntap Dialog/Button1\nwait 1\n"
                                                     "view Main\nwait 2\nview Breed\nwait 2\nlook\n")));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto screens = test::LookScreens(run.output);
    // One screen for each look: Main after leaving, the breeding screen with the waiting child,
    // and the breeding screen after the sale.
    ASSERT_EQ(screens.size(), 3u) << run.output;
    const std::string& main = screens[0];
    EXPECT_NE(main.find("view: Main"), std::string::npos) << main;
    EXPECT_EQ(main.find("ReturnToMain"), std::string::npos) << main;
    EXPECT_EQ(main.find("| display |"), std::string::npos) << "no body is left on the stage\n" << main;
    const std::string& back = screens[1];
    // The newborn was neither added nor sold before leaving, so the same offer has to be there on
    // return.
    EXPECT_NE(back.find("AddCost: 5000\nSellValue: 1000\n[Add to habitat]"), std::string::npos) << back;
    EXPECT_NE(back.find("wolf Gray Wolf (kind 0) | display | level 1 |"), std::string::npos) << back;
    const std::string& sold = screens[2];
    EXPECT_EQ(sold.find("| display |"), std::string::npos) << "the sold child is off the stage\n" << sold;
    // With the child gone the picker is back, so another pair can be chosen.
    EXPECT_NE(sold.find("Left/Picker/List/Grid/Panel1"), std::string::npos) << sold;
}

// With one wolf, the breeding screen's way to another leads to the wolf shop, whichever tab the shop
// was left at.
TEST(BreedScriptTest, BuyAnotherWolfOpensTheWolfShopEvenWhenTheShopWasLeftAtTheChests) {
    test::TempDir dir;
    // The save is not extended here, so the player has the single starting wolf. The shop is
    // opened at the chests and left again first, which gives it a remembered tab that the later
    // jump has to override.
    auto run = test::RunProcess(
        Kestrune(dir, dir.Write("another.txt",
                                "wait 3\ntap Screens/Main/BottomLeft/ShopButton\nwait 2\n"
                                "tap Screens/ShopEntry/Panels/Chests\nwait 2\n"
                                "tap Screens/Shop/Panels/ReturnToMain\nwait 2\n"
                                "view Breed\nwait 2\nlook\n"
                                "tap " +
                                    std::string(PICKERS) + "AnotherAdult/Button\nwait 2\nlook\n")));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto screens = test::LookScreens(run.output);
    ASSERT_EQ(screens.size(), 2u) << run.output;
    EXPECT_NE(screens[0].find("Buy another wolf"), std::string::npos) << screens[0];
    const std::string& shop = screens[1];
    EXPECT_NE(shop.find("view: Shop"), std::string::npos) << shop;
    EXPECT_NE(shop.find("Title: Common"), std::string::npos) << shop;
    // The title alone would not prove the switch, so the chest page must also be absent.
    EXPECT_EQ(shop.find("chest shop:"), std::string::npos) << shop;
}

TEST(BreedScriptTest, TwoCappedWolvesEvolveIntoOneThatKeepsItsPlaceAcrossARestart) {
    test::TempDir dir;
    ASSERT_NO_FATAL_FAILURE(MakeSaveWithTwoWolves(dir, 2250));
    const std::string p = "Screens/EvolutionView/Panels/Parts/";
    // The second look follows the left pick and the third follows both picks. Six seconds are left
    // after the action for the evolution to play out before the last look.
    auto run = test::RunProcess(Kestrune(dir, dir.Write("evolve.txt",
                                                        "wait 3\nview EvolutionView\nwait 2\nlook\n"
                                                        "tap " +
                                                            p +
                                                            "Left/Picker/List/Grid/Panel1\nwait 1\nlook\n"
                                                            "tap " +
                                                            p +
                                                            "Right/Picker/List/Grid/Panel2\nwait 2\nlook\n"
                                                            "tap " +
                                                            p + "Child/Action\nwait 6\nlook\n")));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The word "picked" appears only once the right wolf has been tapped, so this text cannot come
    // from the first look. 2250 XP reads as level 10.
    EXPECT_NE(run.output.find("[Shadow 10 picked]  (" + p + "Right/Picker/List/Grid/Panel2)"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("Child: Gray Wolf\n[Evolve]  (" + p + "Child/Action)\nCost: 10x"),
              std::string::npos)
        << run.output;
    const std::string done = LastLook(run.output);
    // Two wolves went in and one habitat entry remains: the left wolf survives and the right one
    // is used up.
    EXPECT_EQ(Count(done, "(Gray Wolf, kind 0) | habitat 0 |"), 1) << "the right wolf is gone\n" << done;
    EXPECT_NE(done.find("Personality: Beta\n"), std::string::npos) << done;
    EXPECT_EQ(done.find("Left/Picker"), std::string::npos) << "the pickers left for the scene\n" << done;

    auto again = test::RunProcess(
        Kestrune(dir, dir.Write("again.txt", "wait 3\nlook\nview EvolutionView\nwait 2\nlook\n")));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    // Five orbs are left after paying the ten shown as the cost, and the restart proves that the
    // payment was stored.
    EXPECT_NE(again.output.find("EvolveOrbsAmount: 5\n"), std::string::npos) << again.output;
    const std::string screen = LastLook(again.output);
    // The survivor keeps its level of 10 and its habitat; evolving does not set it back.
    EXPECT_EQ(Count(screen, "(Gray Wolf, kind 0) | habitat 0 | level 10 |"), 1) << screen;
    // At evolution 1 the cap is 15, so the survivor no longer qualifies.
    EXPECT_EQ(screen.find("Left/Picker/List/Grid/Panel"), std::string::npos) << screen;
    EXPECT_NE(screen.find("No wolf can evolve yet"), std::string::npos) << screen;
}

TEST(BreedScriptTest, LeavingAnEvolutionWithinItsSequenceLeavesNoBodyAndNoBackButtonOnMain) {
    test::TempDir dir;
    ASSERT_NO_FATAL_FAILURE(MakeSaveWithTwoWolves(dir, 2250));
    const std::string p = "Screens/EvolutionView/Panels/Parts/";
    // Same idea as leaving a breeding early: away after half a second, then 6 seconds on Main, the
    // time the full evolution gets in the test before, so that steps still running would be seen.
    auto run = test::RunProcess(
        Kestrune(dir, dir.Write("leave.txt",
                                "wait 3\nview EvolutionView\nwait 2\n"
                                "tap " +
                                    p +
                                    "Left/Picker/List/Grid/Panel1\nwait 1\n"
                                    "tap " +
                                    p +
                                    "Right/Picker/List/Grid/Panel2\nwait 2\n"
                                    "tap " +
                                    p + "Child/Action\nwait 0.5\nview Main\nwait 6\nlook\n")));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string main = LastLook(run.output);
    EXPECT_NE(main.find("view: Main"), std::string::npos) << main;
    EXPECT_EQ(main.find("ReturnToMain"), std::string::npos) << main;
    EXPECT_EQ(main.find("| display |"), std::string::npos) << "no body is left on the stage\n" << main;
}

}  // namespace
