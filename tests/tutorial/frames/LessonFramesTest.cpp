/*
 * Plays three longer lessons step by step: a battle without a display, breeding on the main
 * scene's own screen, and the opening of a chest with a small UI built for it. The battle and
 * chest tests use a fake hub for the game's events, while the breeding test works on the real
 * pickers. The tests move a lesson on with taps, raised events and engine time, and at each stop
 * check what the player can touch. Some of them read CurrentProcessIndex, the number of the
 * frame's current step, so adding or removing steps in a frame shifts the values expected here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeTutorialHub.h"
#include "abilities/Abilities.h"
#include "battle/BattleAI.h"
#include "battle/BattleAnimalData.h"
#include "battle/BattleTeamEntityData.h"
#include "battle/HeadlessBattle.h"
#include "battle/PlayerAbilitySelectionHandler.h"
#include "battle/PlayerActionSelectionHandler.h"
#include "battle/TurnBasedBattleController.h"
#include "core/util/CurrencyName.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "habitats/BreedController.h"
#include "habitats/BreedUIParent.h"
#include "habitats/CharacterSelectPanel.h"
#include "habitats/CharacterSelectUI.h"
#include "habitats/ChildrenDisplayPanel.h"
#include "support/EngineFixture.h"
#include "support/game/MainSceneFixture.h"
#include "tutorial/frames/BattleFrame.h"
#include "tutorial/frames/BreedingFrame.h"
#include "tutorial/frames/OpenChestFrame.h"
#include "ui/framework/CurrencyUIManager.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/PointingArrow.h"
#include "ui/framework/UIView.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"

namespace {

using namespace Kestrune;

// The battle, breeding and chest lessons on their own, with the game beyond them played by a fake hub.
class LessonFramesTest : public ::test::EngineFixture {
protected:
    // Creates the frame and records its ends; the test sets its references before calling
    // StartFrame.
    template <class Frame>
    Frame* MakeFrame(const char* name) {
        Frame* frame = nullptr;
        Build([&] { frame = Create(name)->template AddComponent<Frame>(); });
        ended = frame->FrameEnded.Subscribe([this](bool fallback) { ends.push_back(fallback); });
        return frame;
    }
    PointingArrow* MakeArrow() {
        PointingArrow* arrow = nullptr;
        Build([&] { arrow = Create("Arrow")->AddComponent<PointingArrow>(); });
        return arrow;
    }

    ::test::FakeTutorialHub hub;
    std::vector<bool> ends;
    engine::Connection ended;
};

// The opponent is held through PauseAction while the player chooses. After the target is picked it
// stays held for 2 s, is free for 1 s and is then held again until the player's next turn.
TEST_F(LessonFramesTest, BetweenThePlayersTwoPicksTheOpponentActsForOneSecondOfGameTime) {
    HeadlessBattle battle{engine};
    PlayerAbilitySelectionHandler* abilities = nullptr;
    PlayerActionSelectionHandler* targets = nullptr;
    Build([&] {
        abilities = Create("Abilities")->AddComponent<PlayerAbilitySelectionHandler>();
        targets = Create("Targets")->AddComponent<PlayerActionSelectionHandler>();
    });
    auto* frame = MakeFrame<BattleFrame>("Battle");
    frame->arrow = MakeArrow();
    frame->battleController = &battle.Turns();
    frame->abilitySelectionHandler = abilities;
    frame->playerActionSelectionHandler = targets;
    // Started before the battle, so the frame is already listening when the battle begins and can
    // hold the opponent from the first moment.
    frame->StartFrame();
    // Makes a new fighter on each call, so the two teams do not share one animal's state.
    const auto fighter = [] {
        return std::make_shared<BattleAnimalData>(
            AnimalType::Bull, Attributes(5000, 1, 20, 10),
            AbilitySet(std::vector<Abilities>{}, std::vector<int>{1, 0, 0, 0}, 1));
    };
    battle.Start(BattleTeamEntityData(fighter(), nullptr, nullptr),
                 BattleTeamEntityData(fighter(), nullptr, nullptr), kStep);
    EXPECT_TRUE(battle.AI().PauseAction) << "held from the start";
    ASSERT_TRUE(RunUntil([&] { return frame->CurrentProcessIndex() == 5; }, 30)) << "the player's turn came";
    // Raised directly in place of a press on an ability button. The frame moves from step 5 to
    // step 8, its wait for a target, without a frame having to run.
    abilities->RaiseAbilitySelected(Abilities::ClawAttack);
    EXPECT_EQ(frame->CurrentProcessIndex(), 8);

    // Half speed: the waits count game time, twice as much real time.
    engine::Time::SetTimeScale(0.5f);
    targets->StoreSelectedTarget({});
    // Game time, not real time, is noted, because the expected 2 s and 1 s are measured on that
    // clock.
    const double picked = engine::Time::GameTime();
    // A negative value means not seen yet, since game time does not go below 0.
    double released = -1;
    double heldAgain = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Notes the first moment the opponent is free, and the next line the first moment
            // after it when the opponent is held again. One check cannot set both, as PauseAction
            // would have to be false and true at once.
            if (released < 0 && !battle.AI().PauseAction) released = engine::Time::GameTime();
            if (released >= 0 && battle.AI().PauseAction) heldAgain = engine::Time::GameTime();
            return heldAgain >= 0;
        },
        10));
    engine::Time::SetTimeScale(1);
    // At half speed a delay counted in real time would show up here as 1 s of game time instead of
    // 2.
    EXPECT_NEAR(released - picked, 2.0, 0.011);
    EXPECT_NEAR(heldAgain - released, 1.0, 0.011);
    EXPECT_EQ(frame->CurrentProcessIndex(), 13) << "waits for the player's next turn";

    // The second pick shows the arrow again; the battle's end lets the opponent go for good.
    ASSERT_TRUE(RunUntil([&] { return frame->CurrentProcessIndex() == 15; }, 30));
    abilities->RaiseAbilitySelected(Abilities::ClawAttack);
    targets->StoreSelectedTarget({});
    EXPECT_TRUE(battle.AI().PauseAction);
    // The return to Normal comes while the opponent is held. The hold must go at once, without a
    // frame in between, and the lesson's end follows within 0.6 s as a normal one, not as a
    // fallback.
    hub.normal.Raise();
    EXPECT_FALSE(battle.AI().PauseAction);
    RunFor(0.6);
    EXPECT_EQ(ends, (std::vector<bool>{false}));
    battle.Clear();
}

// The breeding lesson on the real main scene's breeding screen, with three grown wolves to choose from.
class BreedingLessonTest : public ::test::MainSceneFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartMainScene());
        for (int i = 0; i < 3; ++i)
            CharacterManager::Instance().AddNewCharacter(0, CharacterDataContainer::GetCharacterData(0), 0,
                                                         "Wolf" + std::to_string(i), Personality::Beta, 7);
        ui = engine.FindObjectOfType<BreedUIParent>(true);
        controller = engine.FindObjectOfType<BreedController>(true);
        // Checked before anything below uses them, so a scene without its breeding screen fails
        // here and not in a crash later.
        ASSERT_TRUE(ui && controller && ui->leftParentSelect && ui->rightParentSelect);
        // The pickers are looked at after their view has been opened and given a second to fill.
        engine::Service<MainSceneUIManager>::Find()->ChangeView(ViewNames::Breed, false);
        RunFor(1);
    }
    // The first two panels of each picker that take a tap, as "L0", "R1", ...
    std::vector<std::string> Open() const {
        // A panel that does not exist is left out just like a locked one. The left picker comes
        // first, so with nothing locked the result is L0, L1, R0, R1.
        std::vector<std::string> open;
        for (auto [picker, side] :
             {std::pair{ui->leftParentSelect.Get(), "L"}, std::pair{ui->rightParentSelect.Get(), "R"}})
            for (int i = 0; i < 2; ++i)
                if (CharacterSelectPanel* panel = picker->GetSelectPanelTransform(i);
                    panel && !panel->IgnoreSelection)
                    open.push_back(side + std::to_string(i));
        return open;
    }
    // Clicks the first two panels of both pickers, locked or not. It does not check for null, so
    // the caller must know that these panels exist.
    void TapAll() {
        for (CharacterSelectUI* picker : {ui->leftParentSelect.Get(), ui->rightParentSelect.Get()})
            for (int i = 0; i < 2; ++i) picker->GetSelectPanelTransform(i)->selectButton->Click();
    }

    BreedController* controller = nullptr;
    BreedUIParent* ui = nullptr;
};

// The lesson opens L0, then R1, and keeps the other panels shut, so the player cannot pick a wrong
// parent or pick out of turn. ParentSpawned counts the picks that took effect, which tells a click
// that was ignored from one that worked.
TEST_F(BreedingLessonTest, OnlyTheLeftFirstAndTheRightSecondPanelOpenOneAtATime) {
    BreedingFrame* frame = nullptr;
    Build([&] { frame = Create("Breeding")->AddComponent<BreedingFrame>(); });
    std::vector<bool> ends;
    auto ended = frame->FrameEnded.Subscribe([&](bool fallback) { ends.push_back(fallback); });
    frame->arrow = engine.FindObjectOfType<PointingArrow>(true);
    frame->breedController = controller;
    frame->leftBreedCharacterSelectUI = ui->leftParentSelect;
    frame->rightBreedCharacterSelectUI = ui->rightParentSelect;
    frame->breedParent = ui;
    int spawned = 0;
    auto heard = controller->ParentSpawned.Subscribe([&] { ++spawned; });
    frame->StartFrame();
    RunFrames(1);
    // Makes sure that both pickers have a second panel, which TapAll and the later lookups rely
    // on.
    ASSERT_TRUE(ui->leftParentSelect->GetSelectPanelTransform(1) &&
                ui->rightParentSelect->GetSelectPanelTransform(1));
    EXPECT_EQ(Open(), std::vector<std::string>{});
    TapAll();
    EXPECT_EQ(spawned, 0) << "locked panels ignore taps";

    // A tap anywhere ends the first wait; half a second later L0 is open and the arrow points to
    // it.
    engine::ui::PointerInput::RecordTap({5, 5});
    RunFor(0.5);
    EXPECT_EQ(Open(), std::vector<std::string>{"L0"});
    EXPECT_EQ(frame->arrow->Target(), &ui->leftParentSelect->GetSelectPanelTransform(0)->Owner());
    ui->leftParentSelect->GetSelectPanelTransform(0)->selectButton->Click();
    ASSERT_EQ(spawned, 1);
    // Everything is locked again within the click itself. R1 opens later, so there is no moment at
    // which a second left parent could be chosen.
    EXPECT_EQ(Open(), std::vector<std::string>{});
    RunFor(0.5);
    EXPECT_EQ(Open(), std::vector<std::string>{"R1"});
    EXPECT_EQ(frame->arrow->Target(), &ui->rightParentSelect->GetSelectPanelTransform(1)->Owner());
    ui->rightParentSelect->GetSelectPanelTransform(1)->selectButton->Click();
    ASSERT_EQ(spawned, 2);
    RunFor(0.5);
    EXPECT_EQ(Open(), std::vector<std::string>{}) << "all four stay locked for the breed";
    EXPECT_TRUE(ends.empty());

    // Skipped, the pickers take taps again.
    frame->ForceEnd();
    // A skip has to unlock all four panels, including L1 and R0, which the lesson never opened.
    EXPECT_EQ(Open(), (std::vector<std::string>{"L0", "L1", "R0", "R1"}));
    EXPECT_EQ(ends, (std::vector<bool>{false}));
}

// Runs the same frame twice, first played to its end and then skipped, so it also shows that the
// frame can be started again. Raising opening and openingFinished takes the place of a real chest.
TEST_F(LessonFramesTest,
       TheChestLessonShowsTheHabitatsHalfASecondAfterTheOpeningAndItsSkipFreesTheCurrencies) {
    MainSceneUIManager* manager = nullptr;
    engine::ui::Button* gems = nullptr;
    CurrencyUIManager* currencies = nullptr;
    Build([&] {
        manager = Create("UIManager")->AddComponent<MainSceneUIManager>();
        // The two views the lesson moves between; the manager needs them before ChangeView is
        // called.
        manager->views.Add(ViewNames::Main, Create("Main")->AddComponent<UIView>());
        manager->views.Add(ViewNames::Habitat, Create("Habitat")->AddComponent<UIView>());
        currencies = Create("CurrencyBar")->AddComponent<CurrencyUIManager>();
        engine::GameObject* button = Create("Gems");
        // The currency lock is seen through this collider, so the button's object needs one.
        button->AddComponent<engine::ui::BoxCollider>();
        gems = button->AddComponent<engine::ui::Button>();
        CurrencyButtonInfo info;
        info.currencyButton = gems;
        currencies->currencyButtons.Add(CurrencyName::Gems, info);
    });
    // Reads the collider and not the button, because switching clickability turns the collider on
    // and off.
    const auto clickable = [&] { return gems->Owner().GetComponent<engine::ui::BoxCollider>()->Enabled(); };
    manager->ChangeView(ViewNames::Main, false);
    PointingArrow* arrow = MakeArrow();
    auto* frame = MakeFrame<OpenChestFrame>("OpenChest");
    frame->arrow = arrow;
    frame->arrowData.target = &gems->Owner();
    frame->uiManager = manager;
    frame->currencyManager = currencies;

    for (bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "skipped" : "played");
        ends.clear();
        hub.calls.clear();
        // The played run ends in the habitat view, so the second run has to be brought back to the
        // main view first.
        manager->ChangeView(ViewNames::Main, false);
        frame->StartFrame();
        EXPECT_TRUE(arrow->Active());
        hub.opening.Raise();
        EXPECT_EQ(hub.calls, (std::vector<std::string>{"slots 0"}));
        EXPECT_TRUE(clickable()) << "the currencies go 1 s into the opening";
        // Just past the 1 s after which the currency buttons are locked; the check above shows
        // them still free at the start of the opening.
        RunFor(1.01);
        EXPECT_FALSE(clickable());
        if (skipped) {
            // Skipped while the currencies are locked, the frame must free them itself. The view
            // stays on Main, since the chest never finished opening.
            frame->ForceEnd();
            EXPECT_TRUE(clickable());
            EXPECT_EQ(manager->CurrentViewName(), ViewNames::Main);
            EXPECT_EQ(ends, (std::vector<bool>{false}));
            continue;
        }
        hub.openingFinished.Raise();
        // The two waits close in on the half second: at 0.49 s the main view is still up, and at
        // 0.51 s the habitats are shown.
        RunFor(0.49);
        EXPECT_EQ(manager->CurrentViewName(), ViewNames::Main);
        RunFor(0.02);
        EXPECT_EQ(manager->CurrentViewName(), ViewNames::Habitat);
        EXPECT_EQ(ends, (std::vector<bool>{false}));
        // Frees the currencies for the next pass, whose first check expects the gem button to be
        // clickable.
        currencies->ActivateButtonsClickability(true);
    }
}

}  // namespace
