/*
 * Checks that the XP bar catches up with the bank over time, and that the level number follows the
 * bar and not the bank. XP is given to the bank directly, and simulated seconds then let the
 * slider travel before it is read.
 */
#include <gtest/gtest.h>

#include "app/OversightModel.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/ScenePart.h"
#include "support/UIFixture.h"
#include "ui/widgets/BarDisplay.h"
#include "wolves/BankTestSupport.h"
#include "wolves/levels/PlayerXPDisplay.h"
#include "wolves/levels/PlayerXpBank.h"

namespace Kestrune {
namespace {

class PlayerXPDisplayTest : public test::UIFixture {
protected:
    void BuildScene() {
        Build([&] {
            hub = ::test::AddService<OversightModel, Kestrune::IOversightHub>(Create("Oversight"));
            engine::GameObject* barObject = AddWidget("XPBar");
            slider = barObject->AddComponent<engine::ui::Slider>();
            // Slider, bar and display sit on one object, and only the label is wired by hand.
            bar = barObject->AddComponent<BarDisplay>();
            level = AddLabel("Level", "", barObject);
            display = barObject->AddComponent<PlayerXPDisplay>();
            display->playerLevel = level;
        });
        RunFrames(1);
    }

    test::ScopedBankWorld world;
    OversightModel* hub = nullptr;
    engine::ui::Slider* slider = nullptr;
    BarDisplay* bar = nullptr;
    engine::ui::Label* level = nullptr;
    PlayerXPDisplay* display = nullptr;
};

TEST_F(PlayerXPDisplayTest, LevelNumberChangesWhenTheBarWrapsNotAtTheLevelUp) {
    BuildScene();
    EXPECT_EQ(level->Text(), "1");
    // The quest book re-sizes the bar for the next level's book while it handles the level-up.
    auto book = hub->PlayerXpBank->PlayerLevelChanged.Subscribe(
        [](PlayerXpBank& bank, const IntIdEventArgs&) { bank.InitialiseXP(0, 3); });
    // 4 of the first level's 10 XP is 0.4 of the bar. The tolerance allows the slider to come to
    // rest a little off its target.
    hub->PlayerXpBank->AddPlayerXP(4);
    RunFor(3);
    EXPECT_NEAR(slider->Value(), 0.4f, 0.011f);
    EXPECT_EQ(level->Text(), "1");

    // 4 + 6 fills the 10, so the bank is at level 2 within the call, while the label must still
    // read 1. The subscriber above has put the XP back to 0, which is where the bar ends after
    // wrapping.
    hub->PlayerXpBank->AddPlayerXP(6);
    EXPECT_EQ(hub->PlayerXpBank->PlayerLevel(), 2);
    EXPECT_EQ(level->Text(), "1");
    RunFor(3);
    EXPECT_EQ(level->Text(), "2");
    EXPECT_NEAR(slider->Value(), 0.0f, 0.011f);
}

}  // namespace
}  // namespace Kestrune
