/*
 * Builds the breeding screen, along with a wolf picker and a child panel that other screens can
 * use; the battle screen takes its team picker from here. BuildBreedScreen first sets up a stage
 * with three places for wolves, then a UI group, and links view, controller and group to one
 * another. The pickers, the predicted child and the newborn's panel all go inside that group.
 * Pickers keep just the name of their panel template, so RegisterWolfPickerTemplate has to run
 * before one fills its list.
 */
#include "scenes/BreedScreen.h"

#include <string>
#include <tuple>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/i18n/Term.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "habitats/BreedController.h"
#include "habitats/BreedUIParent.h"
#include "habitats/BreedView.h"
#include "habitats/CharacterSelectPanel.h"
#include "habitats/CharacterSelectUI.h"
#include "habitats/ChildrenDisplayPanel.h"
#include "scenes/UiBuilders.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "ui/widgets/LevelStars.h"

namespace Kestrune {

namespace {

using engine::GameObject;

// Used both to register the template and in characterSelectTemplate; the two must match for a
// picker to find its panels.
constexpr const char* PICKER_PANEL = "CharacterSelectPanel";

GameObject* BuildPickerPanel(GameObject* parent) {
    GameObject* root = Node(parent, "Panel");
    auto* panel = root->AddComponent<CharacterSelectPanel>();
    // The button sits on the root and not on a child, so the whole panel is what the player picks.
    panel->selectButton = ButtonOn(root, {});
    panel->nameLabel = PlainLabel(root, "Name");
    GameObject* level = Node(root, "Level");
    panel->levelSprite = level->AddComponent<engine::ui::Sprite>();
    panel->levelLabel = PlainLabel(level, "Value");
    panel->characterSprite = Node(root, "Icon")->AddComponent<engine::ui::Sprite>();
    panel->evolutionStars = Node(root, "Stars")->AddComponent<LevelStars>();
    GameObject* selected = Node(root, "Selected");
    PlainLabel(selected, "Mark")->SetText("picked");
    // A new panel starts unpicked. The panel keeps the node itself, so the mark is switched as a
    // whole.
    selected->SetActive(false);
    panel->selectedSprite = selected;
    return root;
}

}  // namespace

// Gives back a panel with its parts in place but without a wolf: texts, sprites and the button's
// action are left to the caller or the panel's own code.
ChildrenDisplayPanel* BuildChildPanel(GameObject* parent) {
    GameObject* root = Faded(parent, "Child");
    auto* panel = root->AddComponent<ChildrenDisplayPanel>();
    panel->nameLabel = PlainLabel(root, "Name");
    panel->characterSprite = Node(root, "Icon")->AddComponent<engine::ui::Sprite>();
    panel->evolutionStars = Node(root, "Stars")->AddComponent<LevelStars>();
    GameObject* button = Node(root, "Action");
    panel->breedButton = ButtonOn(button, {});
    // ButtonOn returns just the Button, so the caption it made is fetched by searching below the
    // node. The search therefore has to come after that call.
    panel->buttonLabel = button->GetComponentInChildren<DynamicLocalizedUILabel>(true);
    panel->orbSprite = Node(root, "Orb")->AddComponent<engine::ui::Sprite>();
    panel->costLabel = PlainLabel(root, "Cost");
    return panel;
}

void RegisterWolfPickerTemplate() {
    engine::Prefabs::Register(PICKER_PANEL, BuildPickerPanel);
}

// The nodes nest as container, Picker, List, Grid. The returned component is on the second of
// them, so a caller who wants to show or hide the whole picker has to act on its parent, as
// BuildBattle does.
CharacterSelectUI* BuildWolfPicker(GameObject* parent, const char* name) {
    GameObject* container = Faded(parent, name);
    GameObject* pickerObject = Node(container, "Picker");
    auto* picker = pickerObject->AddComponent<CharacterSelectUI>();
    picker->characterSelectTemplate = PICKER_PANEL;
    GameObject* list = Faded(pickerObject, "List");
    picker->charScrollView = list->AddComponent<engine::ui::ScrollView>();
    GameObject* grid = Node(list, "Grid");
    picker->charGrid = grid->AddComponent<engine::ui::Grid>();
    // The grid that holds the panels is also what the scroll view moves, so both fields must name
    // the same node.
    picker->charScrollView->content = grid;
    return picker;
}

// Makes the two pickers and the prediction as siblings under `parts`. The struct just carries
// pointers; the objects belong to the scene.
TwoWolfPicker BuildTwoWolfPicker(GameObject* parts) {
    TwoWolfPicker picker;
    picker.left = BuildWolfPicker(parts, "Left");
    picker.right = BuildWolfPicker(parts, "Right");
    picker.prediction = BuildChildPanel(parts);
    return picker;
}

UIView* BuildBreedScreen(GameObject* screens) {
    GameObject* screen = Node(screens, "Breed");
    auto* view = screen->AddComponent<BreedView>();

    GameObject* stage = engine::CreateObject("Stage", screen);
    auto* controller = stage->AddComponent<BreedController>();
    // Each tuple pairs the address of a controller field with a node name and an x offset, so
    // `*slot` fills the field directly. The parents stand at -2 and 2, and the child at 0, halfway
    // between them.
    for (auto [slot, name, x] : {std::tuple{&controller->leftSpawnPos, "LeftParent", -2.0f},
                                 std::tuple{&controller->rightSpawnPos, "RightParent", 2.0f},
                                 std::tuple{&controller->bredCharSpawnPos, "Child", 0.0f}}) {
        GameObject* place = engine::CreateObject(name, stage);
        place->transform.SetLocalPosition(engine::Vector3(x, 0, 0));
        *slot = place;
    }
    view->breedController = controller;

    GameObject* group = Node(screen, "Panels");
    auto* ui = group->AddComponent<BreedUIParent>();
    ui->belongsToView = true;
    // With belongsToView set, the group also has to be in the view's list. The battle screen's
    // groups do neither.
    view->uiParents.emplace_back(ui);
    // Controller and group point at each other, so both links are set before the rest of the panel
    // is filled in.
    controller->breedUI = ui;
    ui->breedController = controller;

    // The group's walk moves this one node; everything inside moves by its own container.
    GameObject* parts = Faded(group, "Parts");
    AttachTwoWolfPicker(*ui, BuildTwoWolfPicker(parts));

    GameObject* child = Faded(parts, "NewWolf");
    // The group gets the container of the newborn's panel, so name, stars, prices and both buttons
    // can be shown or hidden in one go.
    ui->newCharacterParent = child;
    ui->newCharName = PlainLabel(child, "Name");
    ui->personalityLabel = TermLabel(child, "Personality", {});
    ui->newEvolutionStars = Node(child, "Stars")->AddComponent<LevelStars>();
    ui->addCost = PlainLabel(child, "AddCost");
    ui->sellValue = PlainLabel(child, "SellValue");
    ButtonOn(Node(child, "Add"), engine::i18n::Term("Breed_AddToHabitat"))
        ->onClick.Add(CallWhileAlive(ui, &BreedUIParent::AddToHabitat));
    ButtonOn(Node(child, "Sell"), engine::i18n::Term("Breed_Sell"))
        ->onClick.Add(CallWhileAlive(ui, &BreedUIParent::Sell));

    GameObject* info = Faded(parts, "Info");
    ui->infoLabel = TermLabel(info, "Text", {});
    GameObject* another = Faded(parts, "AnotherAdult");
    ui->anotherAdultButton = ButtonOn(Node(another, "Button"), {});
    // Fetched by search for the same reason as the child panel's caption: ButtonOn gives back the
    // button alone.
    ui->anotherAdultLabel =
        ui->anotherAdultButton->Owner().GetComponentInChildren<DynamicLocalizedUILabel>(true);

    // Made under the group and not under Parts, so it does not depend on the node that holds the
    // pickers and panels.
    engine::ui::Button* back = FadedButton(group, "ReturnToMain", engine::i18n::Term("Back"));
    back->onClick.Add(CallWhileAlive(ui, &BreedUIParent::ReturnToMainView));
    // Passing false means this button does not claim the back key for itself alone, unlike the
    // battle's escape button.
    MarkBackButton(back, false);
    ui->returnButton = &back->Owner();
    ButtonOn(Node(parts, "OrbInfo"), engine::i18n::Term("Breed_OrbInfo"))
        ->onClick.Add(CallWhileAlive(ui, &BreedUIParent::ShowBreedOrbInfo));
    return view;
}

}  // namespace Kestrune
