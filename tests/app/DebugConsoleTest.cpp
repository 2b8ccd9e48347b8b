/*
 * Types lines into the debug console of a loaded main scene and checks what they change: supplies,
 * clock, wolf, quests, cutscenes and save. The fixture sets developer mode before it loads the
 * scene, because the console is absent from a scene loaded with the mode off. Most tests go
 * through Type, which opens the console, fills its text field and submits it; they then read the
 * outcome from shared services and banks. Mode, clock and character cache are process-wide, so the
 * fixture puts them back when a test ends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "BootFixture.h"
#include "app/DebugConsole.h"
#include "app/OversightModel.h"
#include "core/time/MockTimeProvider.h"
#include "core/time/TimeProvider.h"
#include "core/time/TimeSpeedup.h"
#include "core/util/DeveloperMode.h"
#include "core/util/FrameRateDisplayer.h"
#include "core/util/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyInput.h"
#include "engine/ui/TextInput.h"
#include "platform/ArrayPrefs.h"
#include "progression/quests/ProgressQuestController.h"
#include "progression/quests/QuestModel.h"
#include "tutorial/cutscenes/CutsceneController.h"
#include "ui/widgets/MultipleButtonPressDetector.h"
#include "wolves/currencies/SupplyAssets.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/levels/LoyaltyPointsBank.h"
#include "wolves/levels/LoyaltyPointsUIParent.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"

using namespace Kestrune;

namespace {

class DebugConsoleTest : public test::BootFixture {
protected:
    // The order matters: mode, fresh settings and an emptied character cache have to be in place
    // before the scene loads, as the scene comes up with whatever it finds there. Two frames then
    // let its objects start. The default argument gives a plain TEST_F developer mode, while a
    // derived fixture can pass false.
    explicit DebugConsoleTest(bool developer = true) {
        DeveloperMode::SetOn(developer);
        GameSettings::Shared() = GameSettings();
        CharacterManager::Instance().ClearCachedCharacterData();
        engine.LoadScene("MainScene");
        RunFrames(2);
    }
    // A test may leave a wound mock clock, developer mode or cached wolves behind; without this
    // they would leak into the next test of the same process.
    ~DebugConsoleTest() override {
        TimeProvider::ResetToDefault();
        DeveloperMode::SetOn(false);
        CharacterManager::Instance().ClearCachedCharacterData();
    }

    // Types the line and submits it, as the player would after opening the console.
    void Type(const std::string& line) {
        DebugConsole* console = engine::Service<DebugConsole>::Find();
        // A failed ASSERT leaves only this helper, not the calling test, which goes on and fails
        // at its own checks.
        ASSERT_NE(console, nullptr);
        // Toggling an open console would close it, so the toggle comes only when it is hidden.
        if (!console->IsShown()) console->ToggleConsole();
        console->textField->SetValue(line);
        console->textField->Submit();
    }

    // Clock differences arrive as microseconds; as a double they keep their fractions, so 1500000
    // µs gives 1.5.
    static double Seconds(std::chrono::microseconds span) {
        return std::chrono::duration<double>(span).count();
    }
    static int Gold() { return SupplyAssets::Gold().Amount(); }
    static int Gems() { return SupplyAssets::Gems().Amount(); }
};

TEST_F(DebugConsoleTest, LinesGrantWhatTheirWordsAndArgumentsSay) {
    // The gold and gems here are gains over the starting amounts, not totals. The rows also show
    // that a word without a usable number counts as 1, and that two words in one line both take
    // effect.
    struct Case {
        const char* line;
        int gold;
        int gems;
    };
    const Case cases[] = {
        {"zukaddgold500", 500, 0},
        {"zuk addgold500", 1, 0},  // the blank stays in the argument text
        {"zukaddgold 500", 1, 0},
        {"zukaddgold", 1, 0},
        {"ZUKAddGold7", 7, 0},  // the line is taken in lower case
        {"zukaddgoldaddgems", 1, 1},
        {"zukzuk", DebugConsole::TEST_GOLD, DebugConsole::TEST_GEMS},
        {"zukaddgold99999999999", 0, 0},  // does not fit 32 bits: refused
        {"zukaddgold2147483647", 2147483647 - SupplyContainer::GOLD_STARTING_AMOUNT, 0},  // held at the top
        {"zukhelp", 0, 0},
        {"addgold500", 0, 0},  // no prefix: only closes the console
        {"xyzzuk", DebugConsole::TEST_GOLD,
         DebugConsole::TEST_GEMS},  // the first three go, whatever they are
    };
    for (const Case& c : cases) {
        // Both supplies go back to their start for each row; otherwise the gains would add up, and
        // the row that fills gold to the 32-bit limit would spoil the ones after it.
        SupplyAssets::Gold().SetAmount(SupplyContainer::GOLD_STARTING_AMOUNT);
        SupplyAssets::Gems().SetAmount(SupplyContainer::GEM_STARTING_AMOUNT);
        Type(c.line);
        EXPECT_EQ(Gold() - SupplyContainer::GOLD_STARTING_AMOUNT, c.gold) << c.line;
        EXPECT_EQ(Gems() - SupplyContainer::GEM_STARTING_AMOUNT, c.gems) << c.line;
        // Whether the line was a command, a refused number or had no prefix, submitting it closes
        // the console and empties the field for the next row.
        EXPECT_FALSE(engine::Service<DebugConsole>::Find()->IsShown()) << c.line;
        EXPECT_TRUE(engine::Service<DebugConsole>::Find()->textField->Value().empty()) << c.line;
    }
    // The refused row must also say why in the log, since its zero gain alone would look the same
    // as a line that was ignored.
    EXPECT_TRUE(log.HasSubstring("99999999999 is too large"));
}

TEST_F(DebugConsoleTest, UnknownWordsAreLoggedAndHelpSaysNothing) {
    Type("zukhelp");
    // This check has to come before the unknown word is typed, because the log keeps its lines and
    // would then hold the message.
    EXPECT_FALSE(log.HasSubstring("is not a valid zuk command"));
    Type("zukxyz");
    EXPECT_TRUE(log.Has("\"xyz\" is not a valid zuk command"));
}

TEST_F(DebugConsoleTest, UsingMoreThanIsHeldTakesNothing) {
    // The first amount is more than the starting gold, so the whole use is refused rather than
    // paid in part. The second is covered and takes exactly 400.
    Type("zukusegold999999");
    EXPECT_EQ(Gold(), SupplyContainer::GOLD_STARTING_AMOUNT);
    Type("zukusegold400");
    EXPECT_EQ(Gold(), SupplyContainer::GOLD_STARTING_AMOUNT - 400);
}

TEST_F(DebugConsoleTest, ResetRunsOnlyAsTheWholeCommand) {
    Type("zukaddgold500");
    Type("zukadddays2");
    // The clock must really be mocked by now, or the check after the time reset would pass without
    // proving anything.
    ASSERT_TRUE(engine::Service<DebugConsole>::Find()->usingMockTime);
    Type("zukresettime");
    EXPECT_FALSE(engine::Service<DebugConsole>::Find()->usingMockTime);
    Type("zukresetoffers");
    // Neither longer word wiped the save.
    auto& saved = platform::Prefs::Second();
    // Both longer words contain "reset", so a search for that word anywhere in the line would have
    // wiped this amount. The saved gold still includes the 500 added at the top.
    EXPECT_EQ(saved.GetInt(SupplyContainer::GOLD_SUPPLY_KEY), SupplyContainer::GOLD_STARTING_AMOUNT + 500);
    // The scene's offer controller took it.
    EXPECT_FALSE(log.HasSubstring("no offer controller in this scene"));

    Type("zukreset");
    EXPECT_FALSE(saved.HasKey(SupplyContainer::GOLD_SUPPLY_KEY));
    // The full reset removes the saved gold but leaves the tutorial flag set, so the next start is
    // that of a new player.
    EXPECT_TRUE(platform::ArrayPrefs::GetBool("tutorialEnabled"));
}

TEST_F(DebugConsoleTest, MockClockIsWoundByTheTimeWordsAndKeepsRunning) {
    const platform::DateTime before = TimeProvider::Now();
    Type("zukaddhours3");
    Type("zukaddminutes30");
    const platform::DateTime wound = TimeProvider::Now();
    // Two separate commands add up: 3 h and 30 min make 3.5 × 3600 = 12600 s, with a second of
    // slack for the frames and calls between.
    EXPECT_NEAR(Seconds(wound - before), 3.5 * 3600, 1);
    RunFor(1.0);
    // A wound clock is shifted, not frozen: one second of running moves it on by about one second.
    EXPECT_NEAR(Seconds(TimeProvider::Now() - wound), 1.0, 0.05);
    Type("zukresettime");
    // The reset drops the whole 12600 s. The wider tolerance leaves room for the time the test
    // itself has taken.
    EXPECT_NEAR(Seconds(TimeProvider::Now() - before), 0, 5);
}

TEST_F(DebugConsoleTest, ThreeQuickPressesOnItsButtonShowAndHideTheConsole) {
    DebugConsole* console = engine::Service<DebugConsole>::Find();
    ASSERT_FALSE(console->IsShown());
    engine::ui::Button* button = console->clickDetector->uiButton.Get();
    for (int i = 0; i < 3; ++i) button->Click();
    EXPECT_TRUE(console->IsShown());
    EXPECT_TRUE(console->textField->IsSelected());
    // The pause sets the closing presses apart from the opening ones, so they stand as a new group
    // of three.
    RunFor(1.0);
    for (int i = 0; i < 3; ++i) button->Click();
    EXPECT_FALSE(console->IsShown());
}

TEST_F(DebugConsoleTest, WolfWordsLevelAndEvolveTheSelectedWolf) {
    // Bound by reference to the model's own pointer, so the checks below read the wolf the console
    // acts on, not a copy.
    const auto& wolf = OversightModel::Instance()->SelectedWolf;
    ASSERT_NE(wolf, nullptr);
    const int level = wolf->Level();
    Type("zukaddhorselevels2");
    EXPECT_EQ(wolf->Level(), level + 2);
    // A huge count stops at the top rather than spinning on.
    Type("zukaddhorselevels2000000000");
    // The count fits in 32 bits and so is accepted; it is the wolf's own maximum level that ends
    // the climb.
    EXPECT_EQ(wolf->Level(), wolf->GetCharacterMaxLevel());
    Type("zukevolvewolf9");
    // Asking for 9 evolutions ends at 3, the highest stage the test expects.
    EXPECT_EQ(wolf->evolution(), 3);
}

TEST_F(DebugConsoleTest, TheCutsceneWordsReachTheScenesCutscenePlayer) {
    auto* cutscenes = engine.FindObjectOfType<CutsceneController>();
    ASSERT_NE(cutscenes, nullptr);
    int ended = 0;
    engine::Connection connection = cutscenes->CutsceneEnded.Subscribe([&] { ++ended; });
    Type("zukwatchpostcutscene1");
    RunFor(1);
    ASSERT_NE(cutscenes->CurrentCutscene(), nullptr);
    EXPECT_EQ(cutscenes->CurrentCutscene()->DialogueTerm, "Post1");
    // Skipping still has to report an end; the wait allows up to five seconds for it.
    cutscenes->SkipCutscene();
    EXPECT_TRUE(RunUntil([&] { return ended == 1; }, 5));
    Type("zuknostory");
    OversightModel::Instance()->PlayerXpBank->AnnouncePlayerLevel(3);
    RunFor(0.6);
    EXPECT_EQ(cutscenes->CurrentCutscene(), nullptr) << "a level-up after nostory plays nothing";
    // The count runs on from the skipped cutscene, so 2 means exactly one more end. Code that
    // waits for a cutscene to finish is thus not left hanging when stories are off.
    EXPECT_EQ(ended, 2) << "but its end still comes";
}

TEST_F(DebugConsoleTest, TheQuestWordsClaimEveryProgressQuestForItsExperience) {
    auto* quests = engine.FindObjectOfType<ProgressQuestController>(true);
    ASSERT_NE(quests, nullptr);
    const int before = OversightModel::Instance()->PlayerXpBank->PlayerLevel();
    Type("zukclaimquests");
    // Every quest of level 1 claimed fills the level bar: the player is level 2 with its new quests.
    EXPECT_EQ(OversightModel::Instance()->PlayerXpBank->PlayerLevel(), before + 1);
    EXPECT_EQ(quests->QuestsModel()->GetNumClaimedQuests(), 0);
    // The quest model has to follow the bank to the new level; the zero claimed above then belongs
    // to the fresh set of quests.
    EXPECT_EQ(quests->QuestsModel()->CurrentPlayerLevel(), before + 1);
}

TEST_F(DebugConsoleTest, ConsoleDoesNothingOnceDeveloperModeIsOff) {
    // Here the scene was loaded with the mode on, so the console exists. Switching the mode off
    // afterwards must be enough to silence both its command handler, called directly, and its
    // toggle.
    DeveloperMode::SetOn(false);
    engine::Service<DebugConsole>::Find()->HandleConsoleCommand("zukaddgold5");
    engine::Service<DebugConsole>::Find()->ToggleConsole();
    EXPECT_EQ(Gold(), SupplyContainer::GOLD_STARTING_AMOUNT);
    EXPECT_FALSE(engine::Service<DebugConsole>::Find()->IsShown());
}

TEST_F(DebugConsoleTest, AddVipGrantsLoyaltyPoints) {
    auto* loyalty = engine.FindObjectOfType<LoyaltyPointsUIParent>(true);
    ASSERT_NE(loyalty, nullptr);
    ASSERT_NE(loyalty->Bank(), nullptr);
    const int before = loyalty->Bank()->LoyaltyPoints();
    Type("zukaddvip50");
    EXPECT_EQ(loyalty->Bank()->LoyaltyPoints(), before + 50);
}

// Passes false down so that the scene itself loads without developer mode, unlike a test that
// switches it off later.
class DebugConsoleOffTest : public DebugConsoleTest {
protected:
    DebugConsoleOffTest() : DebugConsoleTest(false) {}
};

TEST_F(DebugConsoleOffTest, WithoutDeveloperModeThereIsNoConsole) {
    EXPECT_EQ(engine::Service<DebugConsole>::Find(), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<MultipleButtonPressDetector>(true), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<TimeSpeedup>(true), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<FrameRateDisplayer>(true), nullptr);
    // With no speedup object to hear it, the key must leave the time scale at 1.
    engine::ui::KeyInput::Press(engine::ui::Key::F);
    RunFrames(2);
    EXPECT_EQ(engine.Time().timeScale, 1.0f);
}

TEST_F(DebugConsoleTest, DebugAidsRunInDeveloperMode) {
    // One press per frame, so that each is seen as a separate press. The third reaches the fast
    // scale and the fourth goes round to normal speed.
    for (int i = 0; i < 3; ++i) {
        engine::ui::KeyInput::Press(engine::ui::Key::F);
        RunFrames(1);
    }
    EXPECT_EQ(engine.Time().timeScale, TimeSpeedup::FAST_SCALE);
    engine::ui::KeyInput::Press(engine::ui::Key::F);
    RunFrames(1);
    EXPECT_EQ(engine.Time().timeScale, 1.0f);
    RunFor(1.5);
    const auto* frameRate = engine.FindObjectOfType<FrameRateDisplayer>();
    ASSERT_NE(frameRate, nullptr);
    // 1 / 0.01 s = 100 frames per second, which holds here because the scale is back at 1 before
    // the measured stretch.
    EXPECT_EQ(frameRate->fps, "FPS: 100");  // the fixture's frames are 0.01 s
}

}  // namespace
