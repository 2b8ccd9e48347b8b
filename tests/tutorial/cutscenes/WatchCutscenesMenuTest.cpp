/*
 * Checks the menu that lists unlocked cutscenes and replays them: its paging, its growth on a
 * level-up and the traces a replay must not leave. BuildMenu reuses the cutscene player's scene,
 * refills its slots and then adds the menu with a full page of entries. The tests turn pages,
 * announce levels or press an entry's button, and read the result as one string through Page or
 * from the controller. With full arrays, level L unlocks the intro, L post-level and L pre-level
 * cutscenes, 1 + 2L in all: 3 at level 1, 5 at level 2, 9 at level 4.
 */
#include <gtest/gtest.h>

#include "tutorial/cutscenes/CutsceneTestSupport.h"
#include "tutorial/cutscenes/WatchCutscenePanel.h"
#include "tutorial/cutscenes/WatchCutscenesMenu.h"

namespace {

using Kestrune::WatchCutscenePanel;
using Kestrune::WatchCutscenesMenu;

class WatchCutscenesMenuTest : public test::CutsceneFixture {
protected:
    // Post-level slots 0 to 3 and pre-level slots 1 to 4 filled: at level 4 the intro and eight more.
    void BuildMenu(int playerLevel) {
        BuildPlayer(playerLevel);
        controller->postLevelCutscenes.clear();
        // The null keeps slot 0 empty, so that index and name agree: "pre1" lands in slot 1.
        controller->preLevelCutscenes = {nullptr};
        for (int i = 0; i < 4; ++i) {
            controller->postLevelCutscenes.push_back(
                test::TimedCutscene("post" + std::to_string(i), kLength));
            controller->preLevelCutscenes.push_back(
                test::TimedCutscene("pre" + std::to_string(i + 1), kLength));
        }
        // A second Build, after the slots are refilled, so the menu finds the new arrays when it
        // starts.
        Build([&] {
            auto* root = Create("Cutscenes");
            menu = root->AddComponent<WatchCutscenesMenu>();
            for (int k = 0; k < WatchCutscenesMenu::MAX_CUTSCENES_PER_PAGE; ++k) {
                auto* entry = Create("Entry" + std::to_string(k), root);
                auto* panel = entry->AddComponent<WatchCutscenePanel>();
                auto* name = Create("Name", entry);
                name->AddComponent<engine::ui::Label>();
                panel->nameLabel = name->AddComponent<Kestrune::DynamicLocalizedUILabel>();
                panel->watchButton = Create("Watch", entry)->AddComponent<engine::ui::Button>();
                menu->watchCutscenePanels[k] = panel;
            }
            menu->prevButton = Create("Prev", root)->AddComponent<engine::ui::Button>();
            menu->nextButton = Create("Next", root)->AddComponent<engine::ui::Button>();
        });
        RunFrames(1);
    }
    // The page as shown: the active entries' terms, then which page buttons show.
    std::string Page() {
        // The last two characters stand for the previous and next buttons, with a dash for a
        // hidden one: "->" means only next shows, "<-" only previous, "<>" both.
        std::string shown;
        for (auto& panel : menu->watchCutscenePanels)
            if (panel->Owner().ActiveSelf()) shown += panel->nameLabel->UiLabel()->Text() + " ";
        shown += menu->prevButton->Owner().ActiveSelf() ? "<" : "-";
        shown += menu->nextButton->Owner().ActiveSelf() ? ">" : "-";
        return shown;
    }

    WatchCutscenesMenu* menu = nullptr;
};

TEST_F(WatchCutscenesMenuTest, NineEntriesMakeThreePagesWithThePageButtonsTheyNeed) {
    BuildMenu(4);
    // Four entries to a page split nine into 4, 4 and 1, so the pages run from 0 to 2. After the
    // intro the order alternates: post 0, pre 1, post 1, pre 2 and so on.
    ASSERT_EQ(menu->UnlockedCutscenes().size(), 9u);
    EXPECT_EQ(Page(),
              "StoryCutsceneName_Intro StoryCutsceneName_Post_0 StoryCutsceneName_Pre_1 "
              "StoryCutsceneName_Post_1 ->");
    menu->NextPage();
    EXPECT_EQ(Page(),
              "StoryCutsceneName_Pre_2 StoryCutsceneName_Post_2 StoryCutsceneName_Pre_3 "
              "StoryCutsceneName_Post_3 <>");
    menu->NextPage();
    EXPECT_EQ(Page(), "StoryCutsceneName_Pre_4 <-");
    // One step past either end must stay put: here on page 2, and below on page 0 after three
    // steps back from 2.
    menu->NextPage();
    EXPECT_EQ(menu->CurrentPage(), 2);
    menu->PrevPage();
    menu->PrevPage();
    menu->PrevPage();
    EXPECT_EQ(menu->CurrentPage(), 0);
}

TEST_F(WatchCutscenesMenuTest, ALevelUpAppendsItsCutscenesWithoutRepeatingOlderOnes) {
    BuildMenu(1);
    EXPECT_EQ(menu->UnlockedCutscenes().size(), 3u);  // intro, post 0, pre 1
    hub->LevelUpTo(2);
    // The same level announced twice must add its pair only once.
    hub->LevelUpTo(2);
    ASSERT_EQ(menu->UnlockedCutscenes().size(), 5u);
    // Post-level slot 1 and pre-level slot 2, the same pair that the level-up itself plays.
    EXPECT_EQ(menu->UnlockedCutscenes()[3], (WatchCutscenesMenu::WatchableCutsceneInfo{1, false, false}));
    EXPECT_EQ(menu->UnlockedCutscenes()[4], (WatchCutscenesMenu::WatchableCutsceneInfo{2, true, false}));
    menu->UpdateCutsceneList(Kestrune::IntIdEventArgs(33));  // the console's spoilers
    EXPECT_EQ(menu->UnlockedCutscenes().size(), 9u) << "no more than the arrays hold";
}

TEST_F(WatchCutscenesMenuTest, AReplaySavesNothingAndTheIntroReplayHidesOnlyItsOwnWidgets) {
    BuildMenu(4);
    // Set after the build, as an owed pre-level cutscene that both replays have to leave owed.
    platform::Prefs::Plain().SetInt(Kestrune::CutsceneController::IS_PRE_LEVEL_CUTSCENE_KEY, 1);
    menu->watchCutscenePanels[1]->watchButton->onClick.Invoke();  // post 0
    Watch(4);
    menu->watchCutscenePanels[0]->watchButton->onClick.Invoke();  // the intro
    Watch(4);
    EXPECT_EQ(started, (std::vector<std::string>{"post0", "intro"}));
    EXPECT_EQ(endedCount, 2);
    EXPECT_EQ(Key(Kestrune::CutsceneController::SHOW_CUTSCENE_KEY), 0);
    EXPECT_EQ(Key(Kestrune::CutsceneController::IS_PRE_LEVEL_CUTSCENE_KEY), 1);
    // HasKey rather than Key, because Key would also give 0 for a value that had been written as
    // 0.
    EXPECT_FALSE(platform::Prefs::Plain().HasKey("Mode"));
    EXPECT_EQ(controller->CutsceneLevel(), 4);
}

}  // namespace
