/*
 * Runs the player's turn from the offer of abilities to a finished action, on a real ability bar
 * with fake combatants and a fake target picker. The fixture wires four slots, the two selection
 * handlers, a card bank and the toast label, and collects finished actions in chosen. A test
 * starts the sequence for a caster, gives the bar time to appear, presses a slot and, if the
 * ability needs a chosen target, taps one through the picker. Handler state, picker flags and
 * arrows are checked between those steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "abilities/AbilityCardBank.h"
#include "abilities/AbilitySet.h"
#include "battle/AbilityButton.h"
#include "battle/AbilitySelectionUI.h"
#include "battle/ActionParams.h"
#include "battle/BattleAbility.h"
#include "battle/BattleTestDoubles.h"
#include "battle/IBattleTargetPicker.h"
#include "battle/PlayerAbilitySelectionHandler.h"
#include "battle/PlayerActionSelectionHandler.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/UITestScene.h"
#include "ui/framework/PointingArrow.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {
namespace {

using engine::GameObject;

// A combatant on a body of its own, as the arena's controllers are.
class Body : public engine::Component, public test::FakeCombatant {
public:
    // Slot 0 is the claw, and the three abilities listed here take slots 1 to 3. With levels {1,
    // 1, 1, 0} the heal in slot 3 starts closed.
    Body()
        : FakeCombatant(10, {Abilities::ThunderRay, Abilities::EarthBlast, Abilities::Heal}, {1, 1, 1, 0}) {}
};

class FakePicker : public IBattleTargetPicker {
public:
    void SetTargetInteraction(bool on, int team) override {
        interaction = on;
        selectableTeam = team;
    }
    engine::Event<const std::vector<IBattleCombatant*>&>& InteractionMade() override { return tapped; }
    // Raises the event whether or not interaction is on, so a tap made after picking has ended
    // shows whether the handler itself ignores it.
    void Tap(IBattleCombatant& target) { tapped.Raise(std::vector<IBattleCombatant*>{&target}); }

    bool interaction = false;
    int selectableTeam = -1;
    engine::Event<const std::vector<IBattleCombatant*>&> tapped;
};

class PlayerActionSelectionTest : public ::test::UITestScene {
protected:
    PlayerActionSelectionTest() {
        UseTerms(R"({"InfoLabel_NoCards": "No cards"})");
        GameObject* info = AddWidget("Info");
        GameObject* panel = Item("Panel", info);
        toast = AddLabel("Text", "", panel);
        toast->Owner().AddComponent<DynamicLocalizedUILabel>();
        panel->SetActive(false);
        framework->info = info;

        // The name has to match pointArrowTemplate below, and the PointingArrow component is what
        // LiveArrows() counts.
        engine::Prefabs::Register("Arrow", [](GameObject* parent) {
            GameObject* arrow = engine::CreateObject("Arrow", parent);
            arrow->AddComponent<PointingArrow>();
            return arrow;
        });
        Build([&] {
            GameObject* barObject = AddWidget("AbilityBar");
            bar = barObject->AddComponent<AbilitySelectionUI>();
            bar->pointArrowTemplate = "Arrow";
            bar->rootCanvas = uiRoot;
            for (int slot = 0; slot < 4; ++slot) {
                engine::ui::Button* button = AddButton("Slot" + std::to_string(slot), "", barObject);
                auto* abilityButton = button->Owner().AddComponent<AbilityButton>();
                abilityButton->cardCountLabel = AddLabel("Count", "", &button->Owner());
                bar->abilityButtons.emplace_back(abilityButton);
            }
            GameObject* handlers = Create("Handlers");
            abilities = handlers->AddComponent<PlayerAbilitySelectionHandler>();
            abilities->abilitySelectionUI = bar;
            abilities->cardBank = &bank;
            actions = handlers->AddComponent<PlayerActionSelectionHandler>();
            actions->abilitySelectionUI = bar;
            actions->abilitySelectionHandler = abilities;
        });
        // The loop runs over the addresses of the fixture's fields. In its body the comma first
        // stores the new body in the field and then adds it to the team.
        for (Body** body : {&wolf, &ally, &ally2})
            *body = Create("Wolf")->AddComponent<Body>(), playerTeam.members.push_back(*body);
        for (Body** body : {&bull, &bull2})
            *body = Create("Bull")->AddComponent<Body>(), opponents.members.push_back(*body);
        actions->Initialize(playerTeam, opponents, &picker);
        finished = actions->SelectionFinished().Subscribe(
            [this](std::shared_ptr<ActionParams> action) { chosen.push_back(std::move(action)); });
        RunFrames(1);
    }

    AbilityButton* Slot(int slot) const { return bar->abilityButtons[slot].Get(); }
    bool Shown(int slot) const { return Slot(slot)->Owner().ActiveSelf(); }
    void Press(int slot) { Slot(slot)->Button()->Click(); }
    std::size_t LiveArrows() const { return uiRoot->GetComponentsInChildren<PointingArrow>().size(); }

    AbilityCardBank bank;
    AbilitySelectionUI* bar = nullptr;
    PlayerAbilitySelectionHandler* abilities = nullptr;
    PlayerActionSelectionHandler* actions = nullptr;
    engine::ui::Label* toast = nullptr;
    FakePicker picker;
    test::FakeTeam playerTeam;
    test::FakeTeam opponents;
    Body* wolf = nullptr;
    Body* ally = nullptr;
    Body* ally2 = nullptr;
    Body* bull = nullptr;
    Body* bull2 = nullptr;
    std::vector<std::shared_ptr<ActionParams>> chosen;
    // Declared after chosen, so it is destroyed before the list that its callback fills.
    engine::Connection finished;
};

TEST_F(PlayerActionSelectionTest, ALevelFourWolfOffersTheClawAndItsFirstSlotOnly) {
    // Without explicit levels the set works them out from level 4, which opens the first two
    // slots. These levels then replace the wolf's own {1, 1, 1, 0}.
    const AbilitySet atFour({Abilities::ThunderRay, Abilities::EarthBlast, Abilities::Heal}, std::nullopt, 4);
    ASSERT_EQ(atFour.abilityLevels(), (std::vector<int>{1, 1, 0, 0}));
    wolf->SetLevels(atFour.abilityLevels());
    bank.AddCard(Abilities::ThunderRay, 3);

    actions->StartEntitySelectionSequence(static_cast<IBattleCombatant&>(*wolf));
    RunFor(0.6);
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_FALSE(Shown(3));
    EXPECT_EQ(Slot(1)->ability, Abilities::ThunderRay);
    EXPECT_EQ(Slot(1)->cardCountLabel->Text(), "3");
    EXPECT_TRUE(Slot(1)->LooksUnlocked());
    EXPECT_FALSE(Slot(0)->cardCountLabel->Owner().ActiveSelf());  // the claw never shows a count
    EXPECT_EQ(actions->Caster(), wolf);
}

TEST_F(PlayerActionSelectionTest, ACardAbilityWithoutCardsIsRefusedWithTheToastAndTheBarStays) {
    actions->StartEntitySelectionSequence(static_cast<IBattleCombatant&>(*wolf));
    RunFor(0.6);
    ASSERT_TRUE(Shown(2));
    EXPECT_EQ(Slot(2)->ability, Abilities::EarthBlast);
    EXPECT_EQ(Slot(2)->cardCountLabel->Text(), "0");
    EXPECT_FALSE(Slot(2)->LooksUnlocked());  // locked colours, still pressable

    // The bank is empty, so the button takes the press and the choice is refused. The handler
    // stays in the ability stage, which is what lets the claw press at the end go on to a target.
    Press(2);
    RunFor(0.5);
    EXPECT_EQ(toast->Text(), "No cards");
    EXPECT_TRUE(actions->ChoosingAbility());
    EXPECT_FALSE(actions->ChoosingTarget());
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(LiveArrows(), 0u);

    Press(0);  // the claw needs no card
    EXPECT_TRUE(actions->ChoosingTarget());
}

TEST_F(PlayerActionSelectionTest, AnOpponentTappedUnderItsArrowFinishesTheChoiceAndEndsThePicking) {
    actions->StartEntitySelectionSequence(static_cast<IBattleCombatant&>(*wolf));
    RunFor(0.6);
    Press(0);
    EXPECT_TRUE(picker.interaction);
    EXPECT_EQ(picker.selectableTeam, 1);
    // One arrow for each of the two opponents.
    EXPECT_EQ(LiveArrows(), 2u);

    picker.Tap(*bull2);
    ASSERT_EQ(chosen.size(), 1u);
    const ActionParams& action = *chosen[0];
    EXPECT_EQ(action.caster, wolf);
    EXPECT_EQ(action.targets, std::vector<IBattleCombatant*>{bull2});
    EXPECT_EQ(action.team, &playerTeam);
    ASSERT_TRUE(action.ability);
    EXPECT_EQ(action.ability->Data().AbilityKey(), Abilities::ClawAttack);
    EXPECT_TRUE(action.isPlayerAction);
    EXPECT_TRUE(action.canPlayQTEs);
    // The choice leaves the modifier at 1; a quick-time score changes it later, when the action is
    // played.
    EXPECT_FLOAT_EQ(action.DamageModifier, 1.0f);
    // Picking is off after the choice, and the arrows go a second later.
    EXPECT_FALSE(picker.interaction);
    picker.Tap(*bull);
    EXPECT_EQ(chosen.size(), 1u);
    RunFor(1.1);
    EXPECT_EQ(LiveArrows(), 0u);
}

TEST_F(PlayerActionSelectionTest, AHealAtLevelTwoServesTheTwoMostHurtAlliesWithoutArrows) {
    // Level 2 in the last slot opens the heal and gives it two targets.
    wolf->SetLevels({1, 1, 1, 2});
    ally->health = 40;
    ally2->health = 70;
    // The heal is a card ability, so without this card the press would be refused.
    bank.AddCard(Abilities::Heal, 1);
    // A wolf whose fourth slot is the heal.
    ASSERT_EQ(wolf->AbilitySet().AbilityInSlot(3), Abilities::Heal);

    actions->StartEntitySelectionSequence(static_cast<IBattleCombatant&>(*wolf));
    RunFor(0.6);
    Press(3);
    ASSERT_EQ(chosen.size(), 1u);
    // Missing health is 60 for ally, 30 for ally2 and 0 for the wolf, so the two targets are the
    // allies, the most hurt first. The press alone finishes the choice, with no tap.
    EXPECT_EQ(chosen[0]->targets, (std::vector<IBattleCombatant*>{ally, ally2}));
    EXPECT_FALSE(picker.interaction);
    EXPECT_EQ(LiveArrows(), 0u);
}

TEST_F(PlayerActionSelectionTest, ACasterKilledMidChoiceLeavesExactlyOneActionForTheNextTurn) {
    actions->StartEntitySelectionSequence(static_cast<IBattleCombatant&>(*wolf));
    RunFor(0.6);
    Press(0);
    actions->AbortSelectionSequence(*ally);  // another combatant's removal changes nothing
    EXPECT_TRUE(actions->ChoosingTarget());

    actions->AbortSelectionSequence(*wolf);
    EXPECT_FALSE(actions->ChoosingTarget());
    EXPECT_FALSE(picker.interaction);
    // The aborted turn had reached the target stage, so a handler still listening would turn this
    // tap into an action of the dead caster.
    picker.Tap(*bull);
    EXPECT_TRUE(chosen.empty());

    actions->StartEntitySelectionSequence(static_cast<IBattleCombatant&>(*ally));
    RunFor(0.6);
    Press(0);
    picker.Tap(*bull);
    // A listener left over from the aborted turn would add a second action here, or one whose
    // caster is still the wolf.
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0]->caster, ally);
}

}  // namespace
}  // namespace Kestrune
