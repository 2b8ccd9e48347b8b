/*
 * Checks the experience bar and level label against a fake hub whose numbers are easy to work out
 * by hand. The controller finds the hub in the scene, reads level and bounds from it and follows
 * its two events; the tests change a wolf's xp, raise an event by hand and wait for the bar to
 * come to rest before reading its label.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "support/UIFixture.h"
#include "ui/BarController.h"
#include "ui/BarDisplay.h"
#include "ui/IWolfExperienceSource.h"

namespace Kestrune {
// The wolf record belongs to the wolves subsystem; here it only needs an identity.
class CharacterEntity {
public:
    float xp = 0;
};
}  // namespace Kestrune

using namespace Kestrune;

namespace {
// A hub with two wolves; levels are every 100 experience.
class FakeHub : public engine::Component, public IWolfExperienceSource {
public:
    // With 100 experience to a level, 150 lies in level 2 (100 to 200) and 420 in level 5 (400 to
    // 500).
    CharacterEntity first{150};
    CharacterEntity second{420};

    CharacterEntity* GetSelectedCharacter() override { return &first; }
    int GetCurrentHorseLevel() override { return CalcWolfLevel(first); }
    int CalcWolfLevel(const CharacterEntity& c) override { return static_cast<int>(c.xp) / 100 + 1; }
    float GetWolfXP(const CharacterEntity& c) override { return c.xp; }
    float GetLevelLowerXpBound(const CharacterEntity& c) override { return (CalcWolfLevel(c) - 1) * 100.0f; }
    float GetLevelUpperXpBound(const CharacterEntity& c) override { return CalcWolfLevel(c) * 100.0f; }
    engine::Event<CharacterEntity&>& WolfXPValueChanged() override { return xpChanged; }
    engine::Event<CharacterEntity&, int>& WolfLevelChanged() override { return levelChanged; }

    engine::Event<CharacterEntity&> xpChanged;
    engine::Event<CharacterEntity&, int> levelChanged;
};

class BarControllerTest : public test::UIFixture {
protected:
    BarControllerTest() {
        // The hub sits on its own object, as in the main scene; the bar finds it in the scene.
        auto* models = Create("PlayerModels");
        hub = Create("Oversight", models)->AddComponent<FakeHub>();
        controller = Create("Scripts")->AddComponent<BarController>();
        auto* barObject = AddWidget("XpBar");
        barObject->AddComponent<engine::ui::Slider>();
        bar = barObject->AddComponent<BarDisplay>();
        bar->fractionLabel = AddLabel("Fraction", "", barObject);
        level = AddLabel("Level", "");
        controller->xpBar = bar;
        controller->horseLevel = level;
        // The bar and label are assigned before this frame, so the controller's begin step already
        // finds them.
        RunFrames(1);
    }
    void Settle() {
        // The label is read only once the bar has stopped moving. A failed ASSERT here leaves just
        // this helper, and the test goes on.
        ASSERT_TRUE(RunUntil([this] { return !bar->Updating; }, 30));
    }

    FakeHub* hub = nullptr;
    BarController* controller = nullptr;
    BarDisplay* bar = nullptr;
    engine::ui::Label* level = nullptr;
};
}  // namespace

TEST_F(BarControllerTest, ShowsTheSelectedWolfAtTheStart) {
    Settle();
    EXPECT_EQ(level->Text(), "2");
    // 150 lies 50 above the lower bound of 100, and the level spans 200 - 100 = 100.
    EXPECT_EQ(bar->fractionLabel->Text(), "50/100");
}

TEST_F(BarControllerTest, ExperienceOfAnyWolfRefreshesTheShownOne) {
    hub->first.xp = 180;
    // The event names the second wolf, yet the bar reads the first one again: 180 - 100 = 80.
    hub->xpChanged.Raise(hub->second);
    Settle();
    EXPECT_EQ(bar->fractionLabel->Text(), "80/100");

    hub->levelChanged.Raise(hub->second, 7);
    EXPECT_EQ(level->Text(), "2");  // not the wolf on display
    // The label takes the level carried by the event: 180 experience would still work out as level
    // 2.
    hub->levelChanged.Raise(hub->first, 3);
    EXPECT_EQ(level->Text(), "3");
}

TEST_F(BarControllerTest, SwitchingWolvesAndPausingUpdates) {
    controller->SetCurrentHorse(&hub->second);
    Settle();
    EXPECT_EQ(level->Text(), "5");
    EXPECT_EQ(bar->fractionLabel->Text(), "20/100");

    controller->SetCanUpdateDisplay(false);
    hub->second.xp = 470;
    hub->xpChanged.Raise(hub->second);
    hub->levelChanged.Raise(hub->second, 6);
    Settle();
    EXPECT_EQ(bar->fractionLabel->Text(), "20/100");
    EXPECT_EQ(level->Text(), "5");
    // No event is raised after this call, so switching updates on must itself read the wolf again:
    // 470 - 400 = 70.
    controller->SetCanUpdateDisplay(true);
    Settle();
    EXPECT_EQ(bar->fractionLabel->Text(), "70/100");
}

TEST_F(BarControllerTest, MissingHubIsLogged) {
    engine.Destroy(&hub->Owner());
    // The hub has to be gone before the new bar's begin step looks for it.
    RunFrames(1);
    Create("Lonely")->AddComponent<BarController>();
    RunFrames(1);
    EXPECT_TRUE(log.Has("BarController on 'Lonely' finds no player-model hub"));
}
