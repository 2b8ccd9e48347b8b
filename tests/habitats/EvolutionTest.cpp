/*
 * Tests evolving two wolves into one, from the pickers down to the saved data. Wolves are put in
 * the store first, then BuildScene joins the controller, the evolver and the two-sided picker UI
 * to that store. Some tests press through the UI, others call EvolveController or CharacterEvolver
 * directly. The survivor is the left record itself, changed in place, so tests compare shared
 * pointers as well as values.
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
#include "game/ScenePart.h"
#include "habitats/BreedController.h"
#include "habitats/CharacterEvolver.h"
#include "habitats/CharacterSelectPanel.h"
#include "habitats/CharacterSelectUI.h"
#include "habitats/ChildrenDisplayPanel.h"
#include "habitats/EvolveController.h"
#include "habitats/EvolveUIParent.h"
#include "platform/ArrayPrefs.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/roster/CharEntityID.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {
namespace {

class EvolutionTest : public ::test::EngineFixture, public test::HabitatStoreFixture {
protected:
    // Comes before BuildScene, whose pickers are filled with panels for the stored wolves.
    EvolutionTest() { test::RegisterPickerPanel(); }

    // Tests that need wolves add them before this call. The references between components are set
    // inside Build, and one frame runs before the test goes on.
    void BuildScene() {
        Build([&] {
            supplies = ::test::AddService<SupplyContainer>(Create("Supplies"));
            hub = Create("Oversight")->AddComponent<test::FakeHubComponent>();
            engine::GameObject* stage = Create("Stage");
            controller = stage->AddComponent<EvolveController>();
            evolver = stage->AddComponent<CharacterEvolver>();
            evolver->store = &store;
            controller->characterEvolver = evolver;
            engine::GameObject* panels = Create("Panels");
            ui = panels->AddComponent<EvolveUIParent>();
            ui->store = &store;
            ui->evolveController = controller;
            controller->evolveUI = ui;
            // Looping over the addresses of the two members lets one body fill both sides, each
            // picker in a box of its own.
            for (auto* side : {&ui->leftParentSelect, &ui->rightParentSelect}) {
                *side = test::AddPicker(Create("Picker", Create("Box", panels)), store);
            }
            ui->childrenDisplay = Create("Child", panels)->AddComponent<ChildrenDisplayPanel>();
        });
        RunFrames(1);
    }

    // Name and stage are set after AddWolf, so the wolf is saved once more; otherwise a manager
    // that reads the saved data would not get them. The level is the caller's to match to the
    // stage: 10 is the cap at stage 0 and 15 at stage 1.
    std::shared_ptr<CharacterEntity> Wolf(int habitat, int kind, int level, const std::string& name,
                                          int evolution = 0) {
        auto wolf = AddWolf(store, habitat, kind, level);
        wolf->SetName(name);
        wolf->SetEvolution(evolution);
        store.SaveCharacter(wolf);
        return wolf;
    }

    // The second member stays null, since these tests hand over just the record.
    static WolfInformation Info(const std::shared_ptr<CharacterEntity>& wolf) { return {wolf, nullptr}; }

    CharacterManager store;
    SupplyContainer* supplies = nullptr;
    test::FakeHubComponent* hub = nullptr;
    EvolveController* controller = nullptr;
    CharacterEvolver* evolver = nullptr;
    EvolveUIParent* ui = nullptr;
};

TEST_F(EvolutionTest, TheLeftWolfSurvivesAStageHigherAndTheRightIsRemovedAndPaidFor) {
    auto left = Wolf(0, 0, 10, "Left");
    auto right = Wolf(0, 0, 10, "Right");
    const int xp = left->xp();
    BuildScene();
    // Ten is the price of this evolution, so 10 - 10 leaves 0 and also shows that the comparison
    // accepts equality.
    supplies->EvolveOrbs->SetAmount(10);
    ASSERT_TRUE(controller->BreedCharacters(Info(left), Info(right)));
    EXPECT_EQ(supplies->EvolveOrbs->Amount(), 0) << "exactly the cost is enough";
    EXPECT_EQ(controller->EvolvedChild(), left);
    EXPECT_EQ(left->evolution(), 1);
    EXPECT_NE(left->name(), "Left");
    EXPECT_EQ(left->xp(), xp);
    EXPECT_EQ(left->GetCharacterMaxLevel(), 15);
    // Evolving raised the cap from 10 to 15 while the wolf stayed at level 10, so it is below its
    // cap and cannot evolve again yet.
    EXPECT_FALSE(EvolveUIParent::CharacterCanEvolve(*left));
    ASSERT_EQ(store.GetAllCharacters().size(), 1u);
    EXPECT_EQ(store.GetAllCharacters().front(), left);

    int evolved = 0;
    // Subscribing after the press still catches the event, because it is raised only once
    // TIME_TO_DESTROY_PARENTS has passed. The extra 0.05 keeps the check clear of the exact frame.
    auto connection = controller->CharacterEvolved.Subscribe([&](CharacterEntity&) { ++evolved; });
    RunFor(EvolveController::TIME_TO_DESTROY_PARENTS + 0.05);
    EXPECT_EQ(evolved, 1) << "the event comes a second after the press";
}

// The removed wolf holds index 0 and the survivor index 1, so removal moves the survivor down.
// Saved under its old index, its stage would miss slot 0 and the array would not read {1}.
TEST_F(EvolutionTest, TheSurvivorIsRenumberedBeforeItIsSaved) {
    auto removed = Wolf(0, 0, 10, "First");
    auto survivor = Wolf(0, 0, 10, "Second");
    BuildScene();
    // Calling the evolver directly skips the controller's orb check, so no supplies are set. The
    // survivor is the first argument.
    ASSERT_NE(evolver->EvolveNewCharacter(survivor, removed), nullptr);
    EXPECT_EQ(survivor->ID()->index, 0);
    EXPECT_EQ(platform::ArrayPrefs::GetIntArray("WolfData_0_Evolution"), (std::vector<int>{1}));
    // A second manager has only the saved data to go by, so it shows what a restart would load.
    CharacterManager restarted;
    ASSERT_EQ(restarted.GetAllCharacters().size(), 1u);
    EXPECT_EQ(restarted.GetAllCharacters().front()->name(), survivor->name());
    EXPECT_EQ(restarted.GetAllCharacters().front()->evolution(), 1);
}

TEST_F(EvolutionTest, NothingChangesWithoutTheOrbsOrWithoutAMatchingCappedPair) {
    auto a = Wolf(0, 0, 10, "A");
    auto b = Wolf(0, 0, 10, "B");
    auto young = Wolf(0, 0, 9, "Young");
    auto red = Wolf(1, 1, 10, "Red");
    auto higher = Wolf(0, 0, 15, "Higher", 1);
    BuildScene();
    // One orb short of the price of 10: the pair is otherwise valid, so the refusal and the
    // message come from the orbs alone.
    supplies->EvolveOrbs->SetAmount(9);
    EXPECT_FALSE(controller->BreedCharacters(Info(a), Info(b)));
    EXPECT_EQ(hub->infos, (std::vector<std::string>{"OutOfEvolveOrbs"}));

    // With orbs to spare, each refusal below must come from the pair: the same wolf twice, a level
    // under the cap, another kind, another stage.
    supplies->EvolveOrbs->SetAmount(100);
    for (const auto& [left, right] :
         {std::pair{a, a}, std::pair{a, young}, std::pair{a, red}, std::pair{a, higher}}) {
        SCOPED_TRACE(left->name() + " with " + right->name());
        EXPECT_FALSE(controller->BreedCharacters(Info(left), Info(right)));
    }
    EXPECT_EQ(supplies->EvolveOrbs->Amount(), 100);
    EXPECT_EQ(store.GetAllCharacters().size(), 5u);
    for (const auto& wolf : {a, b, young, red}) EXPECT_EQ(wolf->evolution(), 0);
    EXPECT_EQ(a->name(), "A");
}

// Needs no scene, as the functions under test are static. Two wolves of stage 0 give 1, and two of
// stage 3 stay at 3, the last stage. The mismatched pair gives 0, which is the stage of its left
// wolf.
TEST_F(EvolutionTest, TheShownStageIsTheNextUpToTheLast) {
    auto a = Wolf(0, 0, 10, "A");
    auto b = Wolf(0, 0, 10, "B");
    auto red = Wolf(1, 1, 10, "Red", 2);
    auto top1 = Wolf(2, 2, 30, "Top1", 3);
    auto top2 = Wolf(2, 2, 30, "Top2", 3);
    EXPECT_EQ(EvolveController::GetEvolutionOfChild(*a, *b), 1);
    EXPECT_EQ(EvolveController::GetEvolutionOfChild(*a, *red), 0);
    EXPECT_EQ(EvolveController::GetEvolutionOfChild(*top1, *top2), 3);
    EXPECT_FALSE(EvolveUIParent::CharacterCanEvolve(*top1));
}

TEST_F(EvolutionTest, PickingAWolfDisablesTheWolvesThatCannotPairWithIt) {
    auto arctic = Wolf(0, 3, 10, "Arctic");
    auto arctic2 = Wolf(0, 3, 10, "Arctic2");
    auto gray = Wolf(1, 0, 10, "Gray");
    BuildScene();
    ui->ShowChildren();
    CharacterSelectUI& right = *ui->rightParentSelect;
    // Finds a panel by the identity of its record and gives null when the picker has none. The
    // cast keeps both returns of one type, which a lambda without a declared return type requires.
    const auto panelOf = [](CharacterSelectUI& picker, const std::shared_ptr<CharacterEntity>& wolf) {
        for (const auto& panel : picker.Panels())
            if (panel->character == wolf) return panel.Get();
        return static_cast<CharacterSelectPanel*>(nullptr);
    };
    // The left pick disables two panels on the right: the same wolf, which cannot pair with
    // itself, and the gray one of another kind. Arctic2 shares kind, stage and capped level, so it
    // stays open.
    panelOf(*ui->leftParentSelect, arctic)->selectButton->Click();
    EXPECT_TRUE(panelOf(right, arctic)->IgnoreSelection);
    EXPECT_TRUE(panelOf(right, gray)->IgnoreSelection);
    EXPECT_FALSE(panelOf(right, arctic2)->IgnoreSelection);
    panelOf(right, arctic2)->selectButton->Click();
    EXPECT_TRUE(ui->CanBreed());
    EXPECT_EQ(ui->childrenDisplay->ShownCost(), 10);

    // A second click on a chosen panel takes the choice back. With both sides empty again no
    // restriction may remain, so the three wolves on the right are checked.
    panelOf(right, arctic2)->selectButton->Click();
    panelOf(*ui->leftParentSelect, arctic)->selectButton->Click();
    EXPECT_FALSE(ui->CanBreed());
    for (const auto& wolf : {arctic, arctic2, gray}) EXPECT_FALSE(panelOf(right, wolf)->IgnoreSelection);
}

TEST_F(EvolutionTest, FromTheHabitatScreenTheWolfAndItsFirstMatchArePicked) {
    auto gray = Wolf(0, 0, 10, "Gray");
    auto gray2 = Wolf(0, 0, 10, "Gray2");
    BuildScene();
    ui->ShowChildren();
    ui->SelectLeftParent(gray);
    // The two sides are filled at different times: at 0.35 seconds the left wolf is in place and
    // the right is still empty, and by 0.45 the match has been picked.
    RunFor(0.35);
    EXPECT_EQ(ui->LeftWolf().characterEntity, gray);
    EXPECT_EQ(ui->RightWolf().characterEntity, nullptr);
    RunFor(0.1);
    EXPECT_EQ(ui->RightWolf().characterEntity, gray2);
    EXPECT_TRUE(ui->CanBreed());
}

TEST_F(EvolutionTest, TheStageReadyEffectShowsBurstsAndIsClearedWithTheCharacters) {
    auto gray = Wolf(0, 0, 10, "Gray");
    auto other = Wolf(0, 11, 10, "Other");
    BuildScene();
    engine::GameObject* middle = nullptr;
    Build([&] { middle = Create("Middle"); });
    controller->bredCharSpawnPos = middle;

    // Addresses are compared, so the result must be the left parent's own character data; swapping
    // the arguments swaps the answer.
    EXPECT_EQ(&EvolveController::GetChildCharFromParents(*gray, *other), &gray->characterData());
    EXPECT_EQ(&EvolveController::GetChildCharFromParents(*other, *gray), &other->characterData());

    controller->StartBreedSpawnEffects();
    engine::GameObject* effect = controller->breedReadyParticleEffect.Get();
    ASSERT_NE(effect, nullptr) << "bursting starts the effect when there is none";
    EXPECT_EQ(effect->transform.Parent(), &middle->transform);
    EXPECT_EQ(effect->Name(), std::string(BreedController::READY_EFFECT) + " (bursting)");
    // An effect already exists, so this call must leave it in place and not put a second one under
    // the spawn point.
    controller->SpawnBreedParticles();
    EXPECT_EQ(controller->breedReadyParticleEffect.Get(), effect) << "one effect at a time";

    controller->ClearCharacters();
    EXPECT_EQ(controller->breedReadyParticleEffect.Get(), nullptr);
    // The reference is empty at once, but the spawn point's children are looked at after a frame.
    // The local effect pointer must not be used past ClearCharacters.
    RunFrames(1);
    EXPECT_TRUE(middle->transform.Children().empty());
}

}  // namespace
}  // namespace Kestrune
