/*
 * Plays the tutorial in a separate game process over a temporary save and judges it by the printed
 * output, the exit code and the preference rows left behind. The first test plays the lessons to
 * the end, matches the output against an ordered list of frames, then checks the final look, the
 * saved rows and a second start on the same save. The second test plays a chosen number of lessons
 * from a fresh save, taps the skip button and checks that the world answers a touch again. In
 * both, the save is seeded before the game starts, and the temporary directory has to outlive the
 * runs that use it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KnownPlayerSave.h"
#include "PrefsFile.h"
#include "ProcessRun.h"
#include "TutorialLessons.h"

namespace {

TEST(TutorialScriptTest, ANewPlayerPlaysTheMainTutorialToItsEndAndARestartDoesNotBringItBack) {
    test::TempDir dir;
    // The save is prepared in the same directory the preference rows are read back from below, so
    // it has to be filled before the game opens it.
    test::SeedTutorialPlayer(dir.Path() / "save");
    auto run = test::PlayTutorialLessons(dir, test::TutorialLessonCount());
    // A fatal check, because everything after it reads the output of a game that reached the end
    // of its script.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::size_t at = 0;
    // The entries stand in the order the game prints them, so a new one belongs at its place in
    // the play and not at the end. Several pin a frame and the line after it with "\n" between
    // them, so a line slipping in between the two fails the entry.
    for (const char* expected : {
             "tutorial: tutorialmainscene, frame Welcome, step 4 of 5\n"
             "speech: Welcome to the pack!: Welcome, young alpha! Midnight is your first wolf.",
             "[Tutorial/Skip]  (TutorialSkipButton)",
             "frame MoveToPoint, step 3 of 9\nspeech: Run: Tap the ground to run there.",
             "frame MoveToPoint, step 9 of 9\narrow: over MoveToPointEffectTut, touch 634 364",
             "frame OpenQuestLog, step 7 of 8\narrow: points at UI Root/Screens/Main/Panels/MenuButton",
             "frame GoToHuntQuest, step 5 of 8\nspeech: Your first hunt: Tap Go on the hunting quest.\n"
             "arrow: points at UI Root/Quests/Progress/List/Quest1/Go",
             "frame TapRabbit, step 9 of 11\narrow: over Rabbit_1",
             "[Collect]  (RewardScreen/Parent/Collect)",
             "frame QuestDone, step 7 of 9\nspeech: Quest done: Your hunting quest is done.",
             "arrow: points at UI Root/QuestAchieved/Claim\nbutton left on: QuestAchieved/Claim",
             "frame ClaimHuntQuest, step 3 of 4\narrow: points at UI Root/Quests/Progress/List/Quest1/Go",
             "frame OpenHabitats, step 7 of 9\nspeech: Your habitats: Your wolves live in their habitats.",
             "frame FeedWolf, step 9 of 13\nspeech: Feeding: Feed Midnight until it is grown up.\n"
             "arrow: points at UI Root/Screens/Habitat/HabitatUI/Feed/FeedButton",
             "frame BackToMain, step 4 of 9\nspeech: Back to the world: Midnight is grown up.",
             "arrow: points at UI Root/Screens/Habitat/Panels/ReturnToMain",
             "frame OpenQuestLogToClaim, step 3 of 8\nspeech: Claim your quest: Midnight's quest is done "
             "too.",
             "frame ClaimWolfQuest, step 3 of 4\narrow: points at UI Root/Quests/Progress/List/Quest0/Go",
             "[Ok]  (PlayerLevelUp/Ok)",
             "frame LevelUp, step 2 of 5",
             "frame OpenQuestLogForBattle, step 7 of 8\narrow: points at UI "
             "Root/Screens/Main/Panels/MenuButton",
             "frame GoToBattleQuest, step 5 of 8\nspeech: To the battle: Tap Go on the battle quest.\n"
             "arrow: points at UI Root/Quests/Progress/List/Quest2/Go",
             "Button: Escape",
             "frame StartBattle, step 4 of 7\nspeech: Ready to fight: Tap Start to begin the battle.\n"
             "arrow: points at UI Root/Battle/Start/Button",
             "battle: fighting",
             "frame Battle, step 10 of 25",
             // The player's second turn comes after the bull's one blow.
             "frame Battle, step 16 of 25\narrow: points at UI Root/Battle/AbilityBar/Slot0",
             "frame Battle, step 20 of 25",
             "battle: over | battle won",
             "frame OpenQuestLogForChest, step 3 of 8\nspeech: A chest for you: Your quests filled",
             "frame OpenChest, step 3 of 11\nspeech: Open the chest: Tap Open to see what the chest holds.\n"
             "arrow: points at UI Root/Quests/Progress/Chest/Open",
             "chest TUTORIAL: all prizes: [",
             "scene: MainScene | state: Normal | view: Habitat",
             "frame FeedChestWolf, step 9 of 13\nspeech: A new wolf: The chest brought a new wolf, still a "
             "cub.",
             "frame ShowGrownWolf, step 6 of 8\narrow: points at UI Root/Screens/Habitat/HabitatUI/WolfRow",
             "scene: MainScene | state: Normal | view: Breed",
             "frame Breed, step 8 of 28\nspeech: The first parent: Pick the first parent.\n"
             "arrow: points at UI Root/Screens/Breed/Panels/Parts/Left/Picker/List/Grid/Panel1",
             "frame Breed, step 14 of 28\nspeech: The second parent: Pick the second parent.\n"
             "arrow: points at UI Root/Screens/Breed/Panels/Parts/Right/Picker/List/Grid/Panel2",
             "frame Breed, step 19 of 28\nspeech: Breed: Tap Breed: it costs breeding orbs.",
             "frame Breed, step 26 of 28",
             "(Screens/Habitat/HabitatUI/WolfRow/Wolves/ArrivingWolf)",
             "frame SkipArrival, step 4 of 6\nspeech: On its way: The cub is on its way.",
             "arrow: points at UI Root/Screens/Habitat/TimeDelay/Skip",
             "frame BackToMainAfterBreeding, step 4 of 9",
         }) {
        // The search goes on from the last match, which makes this a check of order. The
        // MenuButton arrow shows why: it is expected both in OpenQuestLog and in
        // OpenQuestLogForBattle, and a search from the start would find the first one again.
        const std::size_t found = run.output.find(expected, at);
        // Stops at the first entry that is missing, since the later ones would be searched from a
        // stale position. The message gives that position and the text that was not found.
        ASSERT_NE(found, std::string::npos) << "after position " << at << ": " << expected << "\n"
                                            << run.output;
        // Moves to the start of the match and not past it, so the next entry may overlap this one.
        // Two equal entries in a row would therefore both be met by a single occurrence in the
        // output.
        at = found;
    }
    // Searched from the beginning of the output, so this frame has no fixed place among the
    // entries above.
    EXPECT_NE(run.output.find("frame HuntRabbit, step 5 of 5"), std::string::npos) << run.output;
    // The whole output is full of tutorial text, so the checks that something is gone only make
    // sense on the last look.
    const std::string end = test::LastLook(run.output);
    EXPECT_NE(end.find("scene: MainScene | state: Normal | view: Main"), std::string::npos) << end;
    EXPECT_EQ(end.find("tutorial:"), std::string::npos) << end;
    EXPECT_EQ(end.find("TutorialSkipButton"), std::string::npos) << end;
    // Habitat 0 holds the wolf that was fed during the lessons; the two lines below look for the
    // habitats filled after it.
    EXPECT_NE(end.find("wolf Midnight (Gray Wolf, kind 0) | habitat 0 | level 6"), std::string::npos) << end;
    // The chest's wolf, of a kind the player did not have, grown up in a habitat of its own, and the
    // cub it and Midnight bred, there at once for a gem.
    EXPECT_NE(end.find("| habitat 1 | level 6 |"), std::string::npos) << end;
    // Level 1 tells the bred cub from the two grown wolves at level 6, and its being in a habitat
    // shows that it is no longer on its way.
    EXPECT_NE(end.find("| habitat 2 | level 1 |"), std::string::npos) << end;
    // The newline closes the number: "GemsAmount: 200" would not match.
    EXPECT_NE(end.find("GemsAmount: 20\n"), std::string::npos) << end;
    EXPECT_NE(end.find("[Gems]  (Screens/Main/CurrencyBar/GemsParent/Gems)"), std::string::npos) << end;
    EXPECT_NE(end.find("PlayerLevel: 2"), std::string::npos) << end;
    // The game stage, and the base ability cards of the tutorial's completion.
    const auto saved = test::ReadPrefsRows(dir.Path() / "save" / "prefs.db");
    // The rows are read once the process has ended, so they are what it left on disk. Each key is
    // the store's name, a slash and the row's own name.
    ASSERT_TRUE(saved);
    // A missing row makes `at` throw, which fails the test as well.
    EXPECT_EQ(saved->at("plain/Mode"), "Game");
    // The count is tested first, so a missing ability row fails with its name as the message and
    // does not throw from `at`.
    for (const char* ability : {"second/ThunderRay", "second/EarthBlast"})
        EXPECT_TRUE(saved->count(ability) && std::stoi(saved->at(ability)) >= 2) << ability;
    EXPECT_NE(end.find("(Screens/Main/ChestSlots/ChestButton)"), std::string::npos) << end;

    // The save is not seeded again: this start sees just what the finished tutorial wrote, which
    // is what the test is about.
    auto again = test::RunProcess(test::TutorialKestrune(dir, dir.Write("again.txt", "wait 3\nlook\n")));
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const std::string restarted = test::LastLook(again.output);
    EXPECT_NE(restarted.find("state: Normal"), std::string::npos) << restarted;
    // Without a stored completion the tutorial would show up again in this look.
    EXPECT_EQ(restarted.find("tutorial:"), std::string::npos) << restarted;
}

TEST(TutorialScriptTest, SkippedAtAnyOfTenLessonsThePlayerIsBackInTheGameWithTheControlsWorking) {
    // After the welcome's message, while walking to the marker, in the quest log, while claiming the
    // hunt's quest, while feeding, while claiming the wolf's, at the battle quest's message after the
    // level-up, with the quest log open at its chest after the battle, while picking the parents on
    // the breeding screen and while the bred cub is on its way.
    for (std::size_t lessons : {1u, 3u, 4u, 8u, 9u, 11u, 13u, 17u, 20u, 21u}) {
        // Each round has its own directory, removed at the end of the round, so a skip saved after
        // one lesson cannot hide the tutorial from the next round.
        test::TempDir dir;
        test::SeedTutorialPlayer(dir.Path() / "save");
        // The skip comes directly after the last lesson played; with `lessons` at 3 the first
        // three are played and the tap falls in what follows them. The script looks twice, before
        // and after the touch, and the checks below read the second look.
        auto run = test::PlayTutorialLessons(
            dir, lessons, "tap TutorialSkipButton\nwait 3\nlook\ntouch 693 261\nwait 1\nlook\n");
        // A failure here ends the whole test, while the checks below let the other rounds go on.
        // The lesson count in each message tells which round failed.
        ASSERT_EQ(run.exitCode, 0) << lessons << "\n" << run.output;
        const std::string end = test::LastLook(run.output);
        EXPECT_NE(end.find("state: Normal | view: Main"), std::string::npos) << lessons << "\n" << end;
        EXPECT_EQ(end.find("tutorial:"), std::string::npos) << lessons << "\n" << end;
        EXPECT_NE(end.find("(Screens/Main/Panels/MenuButton)"), std::string::npos) << lessons << "\n" << end;
        // The look comes only `wait 1` after the touch, while the wolf is still on its way. After
        // a long wait it could have arrived and the word would be gone.
        EXPECT_NE(end.find("MOVING"), std::string::npos) << "the touch walks the wolf\n"
                                                         << lessons << "\n"
                                                         << end;
    }
}

}  // namespace
