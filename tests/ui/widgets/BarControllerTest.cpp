/*
 * Checks the experience bar and level label against a fake hub holding two wolves. Data flows one
 * way: a test changes the hub's experience map and raises an event, the controller reads the hub
 * again and updates the bar, and the test compares the label texts once the bar has settled.
 * Changing the map alone shows nothing, so each change is followed by an event or by a call on the
 * controller.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "support/UIFixture.h"
#include "ui/ports/IWolfExperienceSource.h"
#include "ui/widgets/BarController.h"
#include "ui/widgets/BarDisplay.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterEntity.h"

using namespace Kestrune;

namespace {
// A generated wolf: the bar only needs its identity; the fake hub keeps its experience.
std::shared_ptr<CharacterEntity> MakeWolf() {
    return std::make_shared<CharacterEntity>(CharacterDataContainer::GetCharacterData(0), Personality::Beta,
                                             Attributes(1, 1, 1, 1),
                                             AbilitySet({Abilities::FireRay}, std::nullopt, 30));
}

// A hub with two wolves; levels are every 100 experience.
class FakeHub : public engine::Component, public IWolfExperienceSource {
public:
    // The member initializers have run by now, so both wolves exist. 150 experience means level 2
    // at 50/100, and 420 means level 5 at 20/100.
    FakeHub() {
        xp[firstWolf.get()] = 150;
        xp[secondWolf.get()] = 420;
    }
    std::shared_ptr<CharacterEntity> firstWolf = MakeWolf();
    std::shared_ptr<CharacterEntity> secondWolf = MakeWolf();
    // These references, like the map's keys, do not keep the wolves alive. They are valid only as
    // long as the shared pointers above hold their wolves.
    CharacterEntity& first = *firstWolf;
    CharacterEntity& second = *secondWolf;
    std::map<const CharacterEntity*, float> xp;

    std::shared_ptr<CharacterEntity> GetSelectedCharacter() override { return firstWolf; }
    int GetCurrentHorseLevel() override { return CalcWolfLevel(first); }
    // For example, 150 / 100 + 1 gives level 2, whose bounds below come out as 100 and 200. A wolf
    // missing from the map makes at() throw.
    int CalcWolfLevel(const CharacterEntity& c) override { return static_cast<int>(xp.at(&c)) / 100 + 1; }
    float GetWolfXP(const CharacterEntity& c) override { return xp.at(&c); }
    float GetLevelLowerXpBound(const CharacterEntity& c) override { return (CalcWolfLevel(c) - 1) * 100.0f; }
    float GetLevelUpperXpBound(const CharacterEntity& c) override { return CalcWolfLevel(c) * 100.0f; }
    engine::Event<CharacterEntity&>& WolfXPValueChanged() override { return xpChanged; }
    engine::Event<CharacterEntity&, int>& WolfLevelChanged() override { return levelChanged; }

    engine::Event<CharacterEntity&> xpChanged;
    engine::Event<CharacterEntity&, int> levelChanged;
};

// Places the hub and the controller on separate objects, wires the bar and the level label to the
// controller, then runs one frame so that the tests begin with the first wolf selected.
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
        RunFrames(1);
    }
    void Settle() {
        // The bar moves over several frames, so its text is compared after Updating clears. If the
        // bar is idle, this passes at once.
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
    EXPECT_EQ(bar->fractionLabel->Text(), "50/100");
}

TEST_F(BarControllerTest, ExperienceOfAnyWolfRefreshesTheShownOne) {
    hub->xp[&hub->first] = 180;
    // The event names the second wolf, but the controller reads the shown one again, so the first
    // wolf's 180 appears as 80/100.
    hub->xpChanged.Raise(hub->second);
    Settle();
    EXPECT_EQ(bar->fractionLabel->Text(), "80/100");

    hub->levelChanged.Raise(hub->second, 7);
    EXPECT_EQ(level->Text(), "2");  // not the wolf on display
    // The label takes the number from the event: the hub itself would still work out level 2 from
    // 180 experience.
    hub->levelChanged.Raise(hub->first, 3);
    EXPECT_EQ(level->Text(), "3");
}

TEST_F(BarControllerTest, SwitchingWolvesAndPausingUpdates) {
    controller->SetCurrentHorse(hub->secondWolf);
    Settle();
    EXPECT_EQ(level->Text(), "5");
    EXPECT_EQ(bar->fractionLabel->Text(), "20/100");

    // While updates are off, both events for the wolf on display are ignored, so the bar and the
    // level keep their old values.
    controller->SetCanUpdateDisplay(false);
    hub->xp[&hub->second] = 470;
    hub->xpChanged.Raise(hub->second);
    hub->levelChanged.Raise(hub->second, 6);
    Settle();
    EXPECT_EQ(bar->fractionLabel->Text(), "20/100");
    EXPECT_EQ(level->Text(), "5");
    // Switching updates back on refreshes the bar by itself; no further event is needed to pick up
    // the 470.
    controller->SetCanUpdateDisplay(true);
    Settle();
    EXPECT_EQ(bar->fractionLabel->Text(), "70/100");
}

TEST_F(BarControllerTest, MissingHubIsLogged) {
    // The fixture's hub has to be gone before the new controller starts, hence the frame in
    // between.
    engine.Destroy(&hub->Owner());
    RunFrames(1);
    Create("Lonely")->AddComponent<BarController>();
    RunFrames(1);
    EXPECT_TRUE(log.Has("BarController on 'Lonely' finds no player-model hub"));
}

TEST_F(BarControllerTest, AWolfGoneWhileShownLeavesTheBarAsItWas) {
    controller->SetCurrentHorse(hub->secondWolf);
    Settle();
    ASSERT_EQ(bar->fractionLabel->Text(), "20/100");
    // From here on hub->second must not be used, so the event below is raised with the first wolf.
    hub->secondWolf.reset();  // sold: its last owner lets go
    hub->xpChanged.Raise(hub->first);
    Settle();
    // The bar neither clears nor falls back to the first wolf; it keeps the last values it showed.
    EXPECT_EQ(bar->fractionLabel->Text(), "20/100");
}
