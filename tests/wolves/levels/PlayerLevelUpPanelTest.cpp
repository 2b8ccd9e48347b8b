/*
 * Drives the level-up popup with a real XP bank, while events raised by hand play the parts of the
 * cutscene, the chest and the feedback dialog. A test builds the scene, pushes the bank over a
 * level, then advances simulated time, because the popup comes about a second after its trigger.
 * That trigger is the level-up itself or, when the scene was built with a cutscene event, the end
 * of the cutscene.
 */
#include <gtest/gtest.h>

#include "app/OversightModel.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ScenePart.h"
#include "support/UIFixture.h"
#include "wolves/BankTestSupport.h"
#include "wolves/levels/IFeedbackAsker.h"
#include "wolves/levels/PlayerLevelUpPanel.h"
#include "wolves/levels/PlayerXpBank.h"

namespace Kestrune {
namespace {

// Due when told; records the asks and finishes when the test says.
class RecordingFeedbackAsker final : public IFeedbackAsker {
public:
    bool DisplayFeedbackDialog() override { return due; }
    void AskForFeedback() override { ++asked; }
    engine::Sink<>& FeedbackFinishedSink() override { return finished; }

    bool due = false;
    int asked = 0;
    engine::Event<> finished;
};

class PlayerLevelUpPanelTest : public test::UIFixture {
protected:
    // Registered by the constructor, so the asker is in place before a test body builds the panel.
    // The destructor withdraws the same pointer while the member still exists, so the service
    // never points at a dead object.
    PlayerLevelUpPanelTest() { engine::Service<IFeedbackAsker>::Register(&asker); }
    ~PlayerLevelUpPanelTest() override { engine::Service<IFeedbackAsker>::Unregister(&asker); }

    void BuildScene(bool withCutscenes) {
        Build([&] {
            test::BuildMainUI(uiRoot);
            hub = ::test::AddService<OversightModel, Kestrune::IOversightHub>(Create("Oversight"));
            engine::GameObject* root = Create("LevelUp", uiRoot);
            panel = root->AddComponent<PlayerLevelUpPanel>();
            panel->playerLevel = AddLabel("Title", "", root);
            panel->levelNumLabel = AddLabel("Number", "", root);
            panel->goldAdded = AddLabel("Gold", "", root);
            panel->gemsAdded = AddLabel("Gems", "", root);
            panel->okButton = AddButton("Ok", "OK", root);
            // Left unset, the panel has no cutscene to wait for and shows a level-up straight
            // away.
            if (withCutscenes) panel->cutsceneEnded = &cutsceneEnded;
            // Authored folded: the popup's show brings its contents in.
            for (engine::Transform* child : root->transform.Children()) child->Owner().SetActive(false);
        });
        RunFrames(1);
    }
    // One level-up: a whole quest's worth at the current level.
    void LevelUp() {
        PlayerXpBank& bank = *hub->PlayerXpBank;
        // Empties the bar and sizes it for one quest at the present level, since a level-up by
        // itself leaves the old XP standing. Adding the total then gives exactly one level: at
        // level 1 that is 10 XP.
        bank.InitialiseXP(0, 1);
        bank.AddPlayerXP(bank.TotalXpForLevel);
    }
    std::string Text(const engine::Ref<engine::ui::Label>& label) const { return label->Text(); }

    RecordingFeedbackAsker asker;
    test::ScopedBankWorld world;
    engine::Event<> cutsceneEnded;
    OversightModel* hub = nullptr;
    PlayerLevelUpPanel* panel = nullptr;
};

TEST_F(PlayerLevelUpPanelTest, StartsHidden) {
    BuildScene(true);
    EXPECT_FALSE(panel->Showing());
    EXPECT_EQ(Screen().find("OK"), std::string::npos);
}

TEST_F(PlayerLevelUpPanelTest, TwoLevelUpsShowOnePopupWithTheLastLevelsLabels) {
    UseShippedTerms();
    BuildScene(true);
    LevelUp();
    LevelUp();
    // The level-up stays pending through the two seconds below, because time alone does not
    // release it.
    EXPECT_TRUE(panel->CheckIfLeveledUp());
    RunFor(2);
    EXPECT_FALSE(panel->Showing());  // waits for the cutscene

    // The end of the cutscene consumes the pending level-up at once, before the popup is visible.
    // Two levels were gained, yet one sound plays.
    cutsceneEnded.Raise();
    EXPECT_FALSE(panel->CheckIfLeveledUp());
    EXPECT_EQ(world.sounds.levelUps, 1);
    // 0.95 s and then 0.1 s more bracket the one-second delay: still hidden before it, shown at
    // 1.05 s.
    RunFor(0.95);
    EXPECT_FALSE(panel->Showing());
    RunFor(0.1);
    EXPECT_TRUE(panel->Showing());
    EXPECT_EQ(Text(panel->playerLevel), "Level 3");
    EXPECT_EQ(Text(panel->levelNumLabel), "3");
    EXPECT_EQ(Text(panel->goldAdded), "+ 200");
    EXPECT_EQ(Text(panel->gemsAdded), "+ 1");

    cutsceneEnded.Raise();  // a later cutscene without a level-up shows nothing more
    EXPECT_EQ(world.sounds.levelUps, 1);
}

TEST_F(PlayerLevelUpPanelTest, WithoutACutscenePlayerTheLevelUpShowsAtOnce) {
    BuildScene(false);
    LevelUp();
    RunFor(1.05);
    EXPECT_TRUE(panel->Showing());
    EXPECT_EQ(Text(panel->levelNumLabel), "2");
}

TEST_F(PlayerLevelUpPanelTest, OkButtonTellsItsListeners) {
    BuildScene(false);
    int pressed = 0;
    auto c = panel->OnOkButtonPressed.Subscribe([&] { ++pressed; });
    LevelUp();
    RunFor(1.6);  // the show after 1 s, then the show walk reaches the button
    ASSERT_TRUE(TapPath("UI Root/LevelUp/Ok"));
    EXPECT_EQ(pressed, 1);
}

TEST_F(PlayerLevelUpPanelTest, OpeningTheChestAsksForFeedbackOnlyAfterTheChestOpened) {
    engine::Event<> chestOpeningFinished;
    // Set before the scene is built, so the panel gets the same answer whenever it asks whether
    // feedback is due.
    asker.due = true;
    BuildScene(false);
    panel->chestOpeningFinished = &chestOpeningFinished;
    int chestOpened = 0;
    auto c = panel->OpenProgressChestEvent.Subscribe([&] { ++chestOpened; });
    int hidden = 0;
    auto h = panel->OnPopUpHide.Subscribe([&] { ++hidden; });
    LevelUp();
    RunFor(1.1);

    // Opening the chest tells its listeners and hides the popup within the same call, so both are
    // checked without running a frame.
    panel->OpenProgressChest();
    EXPECT_EQ(chestOpened, 1);
    EXPECT_FALSE(panel->Showing());
    // A whole second without the chest's event must not bring the question: the wait is for the
    // event, not for a timer.
    RunFor(1);
    EXPECT_EQ(asker.asked, 0);

    chestOpeningFinished.Raise();
    // 0.45 s and 0.55 s lie on either side of the half-second pause between the chest's end and
    // the question.
    RunFor(0.45);
    EXPECT_EQ(asker.asked, 0);
    RunFor(0.1);
    ASSERT_EQ(asker.asked, 1);
    asker.finished.Raise();
    EXPECT_EQ(hidden, 2);  // the hide, then the notice after the feedback dialog
    // The panel must react to the first end after its own question only, otherwise the hide notice
    // would count 3 here.
    asker.finished.Raise();
    EXPECT_EQ(hidden, 2);  // a later end of another flow is not this panel's
}

}  // namespace
}  // namespace Kestrune
