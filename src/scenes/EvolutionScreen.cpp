/*
 * Puts together the evolution screen from two halves: a stage with the spawn places, evolver and
 * orb, and a group of panels with the wolf picker, result details and buttons. The controller on
 * the stage and the UI parent on the panels point at each other, and the view holds both, so a
 * choice made in the panels can reach the stage and its result can come back.
 */
#include "scenes/EvolutionScreen.h"

#include <string>
#include <tuple>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/i18n/Term.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "habitats/CharacterEvolver.h"
#include "habitats/CharacterSelectUI.h"
#include "habitats/ChildrenDisplayPanel.h"
#include "habitats/EvolveController.h"
#include "habitats/EvolveOrbManager.h"
#include "habitats/EvolveUIParent.h"
#include "habitats/EvolveView.h"
#include "scenes/BreedScreen.h"
#include "scenes/UiBuilders.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "ui/widgets/LevelStars.h"

namespace Kestrune {

namespace {

using engine::GameObject;

}  // namespace

UIView* BuildEvolutionScreen(GameObject* screens) {
    GameObject* screen = Node(screens, "EvolutionView");
    auto* view = screen->AddComponent<EvolveView>();

    GameObject* stage = engine::CreateObject("Stage", screen);
    auto* controller = stage->AddComponent<EvolveController>();
    controller->characterEvolver = stage->AddComponent<CharacterEvolver>();
    // Each row pairs a controller field with an object name and an x position, and the loop writes
    // the new object through the field's address. The parents stand at -2 and 2, four units apart,
    // with the evolved wolf midway at 0. The three fields must share one type, or the list does
    // not compile.
    for (auto [slot, name, x] : {std::tuple{&controller->leftSpawnPos, "LeftParent", -2.0f},
                                 std::tuple{&controller->rightSpawnPos, "RightParent", 2.0f},
                                 std::tuple{&controller->bredCharSpawnPos, "Evolved", 0.0f}}) {
        GameObject* place = engine::CreateObject(name, stage);
        place->transform.SetLocalPosition(engine::Vector3(x, 0, 0));
        *slot = place;
    }
    GameObject* orb = engine::CreateObject("Orb", stage);
    // With x at 0 and y at 3, the orb hangs straight above the evolved wolf's place.
    orb->transform.SetLocalPosition(engine::Vector3(0, 3, 0));
    auto* orbs = orb->AddComponent<EvolveOrbManager>();
    orbs->orb = orb;
    // As a child of the orb the trail moves with it; it stays inactive until it is needed.
    GameObject* trail = engine::CreateObject("Trail", orb);
    trail->SetActive(false);
    orbs->orbTrailParticle = trail;
    controller->evolveOrbManager = orbs;
    view->evolveController = controller;

    GameObject* group = Node(screen, "Panels");
    auto* ui = group->AddComponent<EvolveUIParent>();
    view->uiParents.emplace_back(ui);
    controller->evolveUI = ui;
    ui->evolveController = controller;

    GameObject* parts = Faded(group, "Parts");
    // The picker is built under the parts and then attached to this UI.
    AttachTwoWolfPicker(*ui, BuildTwoWolfPicker(parts));
    GameObject* evolved = Faded(parts, "Evolved");
    ui->newCharacterParent = evolved;
    ui->newCharName = PlainLabel(evolved, "Name");
    ui->personalityLabel = PlainLabel(evolved, "Personality");
    ui->newEvolutionStars = Node(evolved, "Stars")->AddComponent<LevelStars>();
    GameObject* info = Faded(parts, "Info");
    ui->infoLabel = TermLabel(info, "Text", {});
    engine::ui::Button* back = FadedButton(group, "ReturnToMain", engine::i18n::Term("Back"));
    back->onClick.Add(CallWhileAlive(ui, &EvolveUIParent::ReturnToMainView));
    MarkBackButton(back, false);
    // The UI keeps the button's whole object, so it can hide or show the way back as one piece.
    ui->returnButton = &back->Owner();
    ButtonOn(Node(parts, "OrbInfo"), engine::i18n::Term("Breed_OrbInfo"))
        ->onClick.Add(CallWhileAlive(ui, &EvolveUIParent::ShowEvolveOrbInfo));
    return view;
}

}  // namespace Kestrune
