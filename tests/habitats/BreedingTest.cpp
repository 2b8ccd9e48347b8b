/*
 * Tests breeding in three layers: the model that decides the child and stores it, the picker that
 * lists wolves and reports selections, and the screen and controller that charge orbs and sell the
 * child. Two pickers feed the parents to the screen, the screen asks the controller to breed, and
 * the controller's model keeps the pending child in the preferences. Because wolves and the
 * pending child are saved there, the order in which stores, models and scenes are created matters
 * in several tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "HabitatTestSupport.h"
#include "PickerTestSupport.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "game/ScenePart.h"
#include "habitats/BreedController.h"
#include "habitats/BreedModel.h"
#include "habitats/BreedUIParent.h"
#include "habitats/CharacterSelectPanel.h"
#include "habitats/CharacterSelectUI.h"
#include "habitats/ChildrenDisplayPanel.h"
#include "platform/PreferenceStores.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {
namespace {

// ---- The rule book --------------------------------------------------------------------------------

class BreedModelTest : public ::testing::Test, public test::HabitatStoreFixture {
protected:
    // Habitat 0 and level 6 are the same for all these wolves, so only kind and evolution differ
    // between the cases.
    std::shared_ptr<CharacterEntity> Wolf(int kind, int evolution = 0) {
        auto wolf = AddWolf(store, 0, kind, 6);
        wolf->SetEvolution(evolution);
        return wolf;
    }
    CharacterManager store;
};

TEST_F(BreedModelTest, TheChildsKindComesFromTheTableInEitherOrderElseFromTheLeftParent) {
    struct Case {
        int left, right, child;
    };
    // The pair 13 and 18 gives 11 in both orders, so it comes from the table. The pair 0 and 11
    // gives whichever stands on the left, which is the fallback for a pair without a row.
    for (const Case& c : std::vector<Case>{{1, 0, 4},
                                           {0, 1, 4},
                                           {4, 4, 4},
                                           {0, 11, 0},
                                           {11, 0, 11},
                                           {0, 24, 0},
                                           {13, 18, 11},
                                           {18, 13, 11},
                                           {31, 36, 37},
                                           {14, 14, 14},
                                           // Hero kinds have no row: the left parent's kind.
                                           {58, 0, 58},
                                           {0, 58, 0},
                                           {51, 62, 51},
                                           {104, 101, 104}}) {
        SCOPED_TRACE(std::to_string(c.left) + " with " + std::to_string(c.right));
        EXPECT_EQ(BreedModel::ChildKindID(c.left, c.right), c.child);
    }
}

TEST_F(BreedModelTest, TheTableHasOneRowPerPairAndEveryChildKeepsItsParentsRarity) {
    // The map is keyed by pairs that ignore order, so a row repeated either way round, such as 1+0
    // beside 0+1, would fold into one key and make the map smaller than the list.
    EXPECT_EQ(BreedModel::breedCombinations().size(), BreedModel::breedComboList.size());
    for (const auto& row : BreedModel::breedComboList) {
        SCOPED_TRACE(std::to_string(row.parent1) + "+" + std::to_string(row.parent2));
        const auto rarity = CharacterDataContainer::GetCharacterData(row.child).Rarity();
        EXPECT_EQ(CharacterDataContainer::GetCharacterData(row.parent1).Rarity(), rarity);
        EXPECT_EQ(CharacterDataContainer::GetCharacterData(row.parent2).Rarity(), rarity);
    }
    EXPECT_EQ(BreedPair(3, 7), BreedPair(7, 3));
    // The smaller id is the one multiplied, whichever comes first: 8993 + 69 + 7 = 9069. Hashing 7
    // and 3 as given would make 8993 + 161 + 3 = 9157, and equal pairs would have different
    // hashes.
    EXPECT_EQ(BreedPair(7, 3).HashCode(), 8993 + 23 * 3 + 7);
}

TEST_F(BreedModelTest, TheChildTakesTheSmallerEvolution) {
    BreedModel model;
    EXPECT_EQ(model.GetEvolutionOfChild(*Wolf(0, 2), *Wolf(0, 0)), 0);
    EXPECT_EQ(model.GetEvolutionOfChild(*Wolf(0, 3), *Wolf(0, 3)), 3);
    // Parents of different kinds follow the same rule: the smaller of 1 and 2 is 1.
    EXPECT_EQ(model.GetEvolutionOfChild(*Wolf(0, 1), *Wolf(1, 2)), 1);
}

TEST_F(BreedModelTest, ThePendingChildSurvivesARestartAndIsGoneOnceUsed) {
    EXPECT_FALSE(BreedModel().HasBredCharacter()) << "a fresh install has no child";
    {
        // The inner block ends this model before the next one is made, so the second can know the
        // child only from the preferences.
        BreedModel model;
        // Kinds 1 and 0 have a row that gives 4, and the evolutions 2 and 1 give 1; the restarted
        // model must report both.
        EXPECT_EQ(model.BreedCharacters(*Wolf(1, 2), *Wolf(0, 1)).ID(), 4);
    }
    BreedModel restarted;
    EXPECT_TRUE(restarted.HasBredCharacter());
    EXPECT_EQ(restarted.NewCharID(), 4);
    EXPECT_EQ(restarted.NewCharEvolution(), 1);
    // The default of -5 comes back only if the key is missing, so a personality that was never
    // saved does not match the model's.
    EXPECT_EQ(ToInt(restarted.NewCharPersonality()),
              platform::Prefs::Second().GetInt(BreedModel::PERSONALITY, -5));

    restarted.BredCharUsed();
    auto& saved = platform::Prefs::Second();
    // The default of 7 tells a stored -1 from a missing key: using up the child writes -1 for the
    // kind and the evolution but removes the personality key.
    EXPECT_EQ(saved.GetInt(BreedModel::BRED_CHAR_ID, 7), -1);
    EXPECT_EQ(saved.GetInt(BreedModel::EVOLUTION, 7), -1);
    EXPECT_FALSE(saved.HasKey(BreedModel::PERSONALITY));
    BreedModel after;
    EXPECT_FALSE(after.HasBredCharacter());
    // With the personality key gone, the model falls back to Beta.
    EXPECT_EQ(after.NewCharPersonality(), Personality::Beta);
}

TEST_F(BreedModelTest, ASavedPersonalityOutsideTheEnumReadsAsBeta) {
    platform::Prefs::Second().SetInt(BreedModel::BRED_CHAR_ID, 2);
    platform::Prefs::Second().SetInt(BreedModel::EVOLUTION, 0);
    // Only the personality is out of range here. The child must stay pending with Beta in its
    // place and not be lost.
    platform::Prefs::Second().SetInt(BreedModel::PERSONALITY, 9);
    BreedModel model;
    EXPECT_TRUE(model.HasBredCharacter());
    EXPECT_EQ(model.NewCharPersonality(), Personality::Beta);
}

// ---- The picker -----------------------------------------------------------------------------------

class PickerTest : public ::test::EngineFixture, public test::HabitatStoreFixture {
protected:
    // Runs before each test body, so the panel is registered by the time a picker spawns any.
    PickerTest() { test::RegisterPickerPanel(); }

    // Subscribes before any panels are spawned, so `reports` holds each selection change from the
    // first tap on. Call it after adding the wolves that the picker should list.
    CharacterSelectUI* MakePicker() {
        CharacterSelectUI* picker = nullptr;
        Build([&] { picker = test::AddPicker(Create("Picker"), store); });
        RunFrames(1);
        picker->PanelSelected
            .Subscribe([this](CharacterSelectUI&, const PanelSelectedEventArgs& args) {
                // One entry per report, such as "Adult on" or "Adult off", so a test can compare
                // the whole sequence, including that nothing else was reported.
                reports.push_back(args.character->name() + (args.selected ? " on" : " off"));
            })
            .Release();
        return picker;
    }

    // All these wolves are of kind 0; a test that needs another kind calls AddWolf itself.
    std::shared_ptr<CharacterEntity> Named(int habitat, int level, const std::string& name) {
        auto wolf = AddWolf(store, habitat, 0, level);
        wolf->SetName(name);
        return wolf;
    }

    static std::vector<std::string> Names(const CharacterSelectUI& picker) {
        std::vector<std::string> names;
        for (const auto& panel : picker.Panels()) names.push_back(panel->character->name());
        return names;
    }

    // Goes through the button, as a player's tap does, so IgnoreSelection applies. SelectCharacter
    // takes another way.
    static void Tap(CharacterSelectPanel* panel) { panel->selectButton->Click(); }

    CharacterManager store;
    std::vector<std::string> reports;
};

TEST_F(PickerTest, HigherLevelsComeFirstAndEqualLevelsKeepTheStoresOrder) {
    Named(0, 6, "A");
    Named(0, 9, "B");
    Named(0, 6, "C");
    Named(3, 12, "D");
    Named(3, 6, "E");
    CharacterSelectUI* picker = MakePicker();
    picker->SpawnCharacterPanels();
    // D has level 12 and B level 9. A, C and E all have level 6 and stay in the order they were
    // added, so the sort must be stable.
    EXPECT_EQ(Names(*picker), (std::vector<std::string>{"D", "B", "A", "C", "E"}));

    // Filtered out without disabled panels, a wolf takes no index.
    picker->SpawnCharacterPanels([](const CharacterEntity& wolf) { return wolf.Level() < 10; }, false);
    // The second spawn replaces the first panels and does not add to them. D, at level 12, is left
    // out and B moves up to index 0.
    EXPECT_EQ(Names(*picker), (std::vector<std::string>{"B", "A", "C", "E"}));
    ASSERT_NE(picker->GetSelectPanelTransform(0), nullptr);
    EXPECT_EQ(picker->GetSelectPanelTransform(0)->character->name(), "B");
    // Four panels have the indexes 0 to 3; an index past the end gives null.
    EXPECT_EQ(picker->GetSelectPanelTransform(4), nullptr);
}

TEST_F(PickerTest, ADisabledPanelNeverReportsAndIsSelectedOnlyByTheOwner) {
    Named(0, 6, "Adult");
    auto cub = Named(0, 2, "Cub");
    CharacterSelectUI* picker = MakePicker();
    // With `true` a wolf that fails the filter still gets a panel, but one that ignores taps. The
    // cub, being of lower level, is at index 1.
    picker->SpawnCharacterPanels([](const CharacterEntity& wolf) { return wolf.IsAdult(); }, true);
    ASSERT_EQ(picker->Panels().size(), 2u);
    CharacterSelectPanel* disabled = picker->GetSelectPanelTransform(1);
    EXPECT_TRUE(disabled->IgnoreSelection);
    Tap(disabled);
    Tap(disabled);
    EXPECT_FALSE(disabled->IsSelected);
    // The owner's call selects the panel in spite of its flag and sends no report: the list at the
    // end holds only the adult's two taps.
    picker->SelectCharacter(*cub, true);
    EXPECT_TRUE(disabled->IsSelected);
    Tap(disabled);
    EXPECT_TRUE(disabled->IsSelected) << "an ignoring panel keeps its state";

    Tap(picker->GetSelectPanelTransform(0));
    Tap(picker->GetSelectPanelTransform(0));
    EXPECT_EQ(reports, (std::vector<std::string>{"Adult on", "Adult off"}));
}

TEST_F(PickerTest, DisallowingNewSelectionsKeepsTheSelectedTappable) {
    auto first = Named(0, 6, "First");
    Named(0, 6, "Second");
    CharacterSelectUI* picker = MakePicker();
    picker->SpawnCharacterPanels();
    Tap(picker->GetSelectPanelTransform(0));
    picker->DisallowNewSelections();
    // First is selected and Second is not. With new selections disallowed this tap does nothing,
    // while the next one can still turn First off.
    Tap(picker->GetSelectPanelTransform(1));
    Tap(picker->GetSelectPanelTransform(0));
    EXPECT_EQ(reports, (std::vector<std::string>{"First on", "First off"}));
    picker->AllowNewSelections();
    Tap(picker->GetSelectPanelTransform(1));
    EXPECT_EQ(reports.back(), "Second on");

    // A lock shows as selected and never reports.
    picker->LockSelectCharacterPanel(*first);
    Tap(picker->GetSelectPanelTransform(0));
    EXPECT_TRUE(picker->GetSelectPanelTransform(0)->IsSelected);
    // The three are "First on", "First off" and "Second on"; neither the lock nor the tap on the
    // locked panel added one.
    EXPECT_EQ(reports.size(), 3u);
}

TEST_F(PickerTest, MatchingSelectsTheFirstAndIgnoresTheRest) {
    Named(0, 9, "Gray");
    auto red = AddWolf(store, 1, 1, 8);
    red->SetName("Red");
    Named(0, 7, "Gray2");
    CharacterSelectUI* picker = MakePicker();
    picker->SpawnCharacterPanels();
    const auto sameKind = [](const CharacterEntity& a, const CharacterEntity& b) {
        return a.CharID() == b.CharID();
    };
    // The comparison is made against Red: Gray, of another kind, starts to ignore taps and Red
    // stays free. Flags change, but no panel is removed or moved.
    EXPECT_TRUE(picker->SetIgnoreSelection(sameKind, *red, true));
    EXPECT_EQ(Names(*picker), (std::vector<std::string>{"Gray", "Red", "Gray2"}));
    EXPECT_TRUE(picker->GetSelectPanelTransform(0)->IgnoreSelection);
    EXPECT_FALSE(picker->GetSelectPanelTransform(1)->IgnoreSelection);
    // Gray and Gray2 both match, and only the first in panel order is selected. Unlike
    // SelectCharacter above, this sends a report, even for a panel just set to ignore taps.
    picker->SelectFirstCharacterThatMatches(sameKind, *picker->GetSelectPanelTransform(0)->character);
    EXPECT_EQ(reports, (std::vector<std::string>{"Gray on"}));
    EXPECT_FALSE(picker->GetSelectPanelTransform(2)->IsSelected);
}

// ---- The breeding flow ----------------------------------------------------------------------------

class BreedFlowTest : public ::test::EngineFixture, public test::HabitatStoreFixture {
protected:
    BreedFlowTest() { test::RegisterPickerPanel(); }

    // Wolves and saved rows that a test needs at the start go in before this call. A child already
    // in the preferences is then pending as soon as the scene stands.
    void BuildScene() {
        Build([&] {
            supplies = ::test::AddService<SupplyContainer>(Create("Supplies"));
            hub = Create("Oversight")->AddComponent<test::FakeHubComponent>();
            engine::GameObject* stage = Create("Stage");
            controller = ::test::AddService<BreedController>(stage);
            engine::GameObject* panels = Create("Panels");
            ui = panels->AddComponent<BreedUIParent>();
            ui->store = &store;
            controller->breedUI = ui;
            // The screen and the controller point at each other, so both must exist before either
            // link is set.
            ui->breedController = controller;
            // Both sides read the same store, so an index means the same wolf on the left and on
            // the right.
            for (auto* side : {&ui->leftParentSelect, &ui->rightParentSelect}) {
                *side = test::AddPicker(Create("Picker", Create("Box", panels)), store);
            }
            ui->childrenDisplay = Create("Child", panels)->AddComponent<ChildrenDisplayPanel>();
            engine::GameObject* another = Create("Another", panels);
            ui->anotherAdultButton = Create("Button", another)->AddComponent<engine::ui::Button>();
            engine::GameObject* label = Create("Label", another);
            label->AddComponent<engine::ui::Label>();
            ui->anotherAdultLabel = label->AddComponent<DynamicLocalizedUILabel>();
        });
        RunFrames(1);
    }

    // Picks the first panel on the left and the second on the right.
    void PickTwo() {
        // The panels must be there before one can be fetched by index. The right side takes index
        // 1 because the left parent's own panel at index 0 is disabled there.
        ui->ShowChildren();
        ui->leftParentSelect->GetSelectPanelTransform(0)->selectButton->Click();
        ui->rightParentSelect->GetSelectPanelTransform(1)->selectButton->Click();
    }

    CharacterManager store;
    SupplyContainer* supplies = nullptr;
    test::FakeHubComponent* hub = nullptr;
    BreedController* controller = nullptr;
    BreedUIParent* ui = nullptr;
};

TEST_F(BreedFlowTest, ExactlyTheOrbCostIsEnoughAndOneLessSpendsNothing) {
    AddWolf(store, 0, 0, 7);
    AddWolf(store, 0, 0, 7);
    BuildScene();
    PickTwo();
    ASSERT_TRUE(ui->CanBreed());
    EXPECT_EQ(ui->childrenDisplay->ShownCost(), 10);
    EXPECT_NE(ui->rightParentSelect->GetSelectPanelTransform(0)->IgnoreSelection, false)
        << "the left parent is disabled on the right";

    // One orb short of the 10 shown: the player gets a message, the 9 orbs stay and no child is
    // made.
    supplies->BreedOrbs->SetAmount(9);
    ui->Breed();
    EXPECT_EQ(hub->infos, (std::vector<std::string>{"OutOfBreedingOrbs"}));
    EXPECT_EQ(supplies->BreedOrbs->Amount(), 9);
    EXPECT_FALSE(controller->Model()->HasBredCharacter());

    supplies->BreedOrbs->SetAmount(10);
    int bred = 0;
    // The connection is kept in a variable for the rest of the test, and the handler counts calls,
    // so breeding twice on one press would show.
    auto connection = controller->CharacterBred.Subscribe([&](const CharacterData& kind, int evolution) {
        ++bred;
        EXPECT_EQ(kind.ID(), 0);
        EXPECT_EQ(evolution, 0);
    });
    ui->Breed();
    EXPECT_EQ(supplies->BreedOrbs->Amount(), 0);
    EXPECT_EQ(bred, 1);
    EXPECT_TRUE(controller->Model()->HasBredCharacter());
}

TEST_F(BreedFlowTest, TheChargeIsThePriceShownAndALevelChangeRefreshesItFirst) {
    AddWolf(store, 0, 0, 7);
    AddWolf(store, 0, 0, 7);
    BuildScene();
    PickTwo();
    supplies->BreedOrbs->SetAmount(100);
    // The level changes after the price has been shown, so the price on the screen is out of date
    // when Breed is pressed.
    hub->playerLevel = 33;
    ui->Breed();
    EXPECT_EQ(supplies->BreedOrbs->Amount(), 100) << "nothing is charged at a price not shown";
    // The first press only brings the shown price up to 30. The second press charges it: 100 - 30
    // = 70.
    EXPECT_EQ(ui->childrenDisplay->ShownCost(), 30);
    ui->Breed();
    EXPECT_EQ(supplies->BreedOrbs->Amount(), 70);
}

TEST_F(BreedFlowTest, SellingAChildPaysAFifthOfItsGoldPriceAndEndsIt) {
    for (auto [kind, value] : {std::pair{0, 1000}, std::pair{58, 1200}}) {
        SCOPED_TRACE(kind);
        // The value depends on the kind alone, so it can be asked before there is a scene.
        EXPECT_EQ(BreedController::SaleValue(CharacterDataContainer::GetCharacterData(kind)), value);
    }
    // Written before BuildScene, so the child is one left from an earlier session. No personality
    // is saved, and the child is pending all the same.
    platform::Prefs::Second().SetInt(BreedModel::BRED_CHAR_ID, 58);
    platform::Prefs::Second().SetInt(BreedModel::EVOLUTION, 0);
    BuildScene();
    ASSERT_TRUE(controller->Model()->HasBredCharacter()) << "the child pending at the start is shown";
    // Starting from zero makes the amount after the sale exactly the price paid.
    hub->gold = 0;
    controller->SellNewChar();
    EXPECT_EQ(hub->gold, 1200);
    EXPECT_FALSE(controller->Model()->HasBredCharacter());
    // The first sale used up the child, so a second one finds nothing to sell and pays nothing.
    controller->SellNewChar();
    EXPECT_EQ(hub->gold, 1200) << "a child is sold once";
}

TEST_F(BreedFlowTest, WithoutTwoAdultsTheScreenSaysHowToGetOne) {
    CharacterManager single;
    // This has to come before `withCub` is created, because that store loads the adult saved here.
    AddWolf(single, 0, 0, 7);
    CharacterManager withCub;  // loads the adult, then gets a cub beside it
    AddWolf(withCub, 0, 0, 3);
    BuildScene();
    for (auto [wolves, term] :
         {std::pair{&single, "Breed_BuyAnotherWolf"}, std::pair{&withCub, "Breed_GrowAnotherWolf"}}) {
        SCOPED_TRACE(term);
        // The screen reads its store when it is shown, so swapping the store between rounds is
        // enough and the scene stays the same.
        ui->store = wolves;
        ui->ShowChildren();
        EXPECT_FALSE(ui->HasTwoAdults());
        // No term table is loaded here, so the label shows the term itself.
        EXPECT_EQ(ui->anotherAdultLabel->UiLabel()->Text(), term);
        // Both rounds use the same button, so the first round's handler must be gone by the
        // second; if it stayed, the count would be 2.
        EXPECT_EQ(ui->anotherAdultButton->onClick.Count(), 1u) << "one way out, not both";
        ui->HideChildren();
    }
}

}  // namespace
}  // namespace Kestrune
