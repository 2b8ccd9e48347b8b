#include "scenes/ChestSlotBar.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/i18n/Term.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"
#include "progression/ChestSlotGridUI.h"
#include "progression/ChestSlotUI.h"
#include "progression/ChestSlotsController.h"
#include "scenes/MainSceneScreens.h"
#include "scenes/UiBuilders.h"
#include "ui/MainSceneUIManager.h"
#include "ui/UIParent.h"
#include "ui/UIView.h"
#include "ui/ViewNames.h"

namespace Kestrune {

namespace {

using engine::GameObject;
using engine::i18n::Term;

ChestSlotUI* BuildSlot(GameObject* bar, int index) {
    GameObject* root = Faded(bar, "Slot" + std::to_string(index + 1));
    auto* slot = root->AddComponent<ChestSlotUI>();
    slot->chestParent = Node(root, "ChestSpot");
    // The chest itself is the tap target that opens it; its caption names the chest.
    GameObject* chest = Node(root, "Chest");
    chest->AddComponent<engine::ui::Sprite>();
    chest->AddComponent<engine::ui::BoxCollider>();
    slot->chestNameLabel = PlainLabel(chest, "Name");
    slot->openChestButton = chest->AddComponent<engine::ui::Button>();
    GameObject* lock = Faded(root, "Lock");
    lock->AddComponent<engine::ui::Sprite>()->spriteName = "lock";
    slot->lockIcon = lock;
    slot->chestSlotTimer = PlainLabel(Faded(root, "Timer"), "Text");
    GameObject* skip = Faded(root, "Skip");
    skip->AddComponent<engine::ui::Sprite>()->spriteName = "gem";
    skip->AddComponent<engine::ui::BoxCollider>();
    slot->skipCostLabel = PlainLabel(skip, "Cost");
    slot->skipButtonParent = skip->AddComponent<engine::ui::Button>();
    return slot;
}

}  // namespace

ChestSlotsController* BuildChestSlotBarObject(GameObject* parent, MainSceneUIManager* manager) {
    GameObject* bar = Node(parent, "ChestSlots");
    bar->AddComponent<UIParent>();
    auto* tween = bar->AddComponent<engine::ui::TweenPosition>();
    tween->from = {0, -120, 0};
    tween->duration = 0.25f;
    auto* grid = bar->AddComponent<ChestSlotGridUI>();
    grid->positionTween = tween;
    grid->arrowButton = FadedButton(bar, "Arrow", Term("ChestSlots"));
    grid->chestButton = FadedButton(bar, "ChestButton", Term("ChestSlots"));
    for (engine::ui::Button* toggle : {grid->arrowButton.Get(), grid->chestButton.Get()})
        toggle->onClick.Add(CallWhileAlive(grid, &ChestSlotGridUI::ButtonToggleGrid));
    auto* controller = bar->AddComponent<ChestSlotsController>();
    controller->chestSlotGridUI = grid;
    controller->mainViewUIManager = manager;
    for (int i = 0; i < ChestBank::numSlots; ++i) controller->chestSlotUIs.emplace_back(BuildSlot(bar, i));
    return controller;
}

void BuildChestSlotBar(const MainSceneUI& ui) {
    if (!ui.manager) return;
    UIView* mainView = ui.manager->views.Find(ViewNames::Main);
    if (!mainView) return;
    ChestSlotsController* controller = BuildChestSlotBarObject(&mainView->Owner(), ui.manager);
    auto* group = controller->Owner().GetComponent<UIParent>();
    mainView->uiParents.emplace_back(group);
    if (UIView* toggleView = ui.manager->views.Find(ViewNames::MainToggle))
        toggleView->uiParents.emplace_back(group);
}

}  // namespace Kestrune
