#include "scenes/ChestScreens.h"

#include <string>

#include "app/neighbours/RewardCard.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "progression/ChestController.h"
#include "progression/ChestService.h"
#include "progression/ChestInteractible.h"
#include "progression/ChestModelKind.h"
#include "progression/ChestPopUp.h"
#include "progression/ChestRewardManager.h"
#include "progression/PrizeAllocator.h"
#include "progression/PrizeResource.h"
#include "scenes/MainSceneScreens.h"
#include "scenes/UiBuilders.h"
#include "ui/CurrencyUIManager.h"
#include "ui/UIFramework.h"
#include "wolves/PlayerLevelUpPanel.h"
#include "world/Movement.h"

namespace Kestrune {

namespace {

using engine::GameObject;

constexpr const char* CHEST_POPUP = "ChestPopUp";
constexpr const char* CHEST_SHOW = "ChestRewardShow";
constexpr const char* CHEST_CARD = "ChestRewardCard";
constexpr const char* CHEST_OVERLAY = "ChestRewardUI";
constexpr const char* CHEST_BACKGROUND = "ChestRewardBackUI";

GameObject* BuildCard(GameObject* parent) {
    GameObject* root = Node(parent, "RewardCard");
    auto* card = root->AddComponent<RewardCard>();
    card->nameLabel = PlainLabel(root, "Name");
    card->quantityLabel = PlainLabel(root, "Quantity");
    card->oddsLabel = PlainLabel(root, "Odds");
    root->AddComponent<Movement>();
    return root;
}

GameObject* BuildChestModel(GameObject* parent, ChestModelKind kind) {
    GameObject* root = engine::CreateObject(std::string(ChestModelKindName(kind)), parent);
    auto* chest = root->AddComponent<ChestInteractible>();
    GameObject* movement = engine::CreateObject("Movement", root);
    chest->movementAnimation = movement;
    GameObject* cardStart = engine::CreateObject("CardInitialPosition", movement);
    cardStart->transform.SetLocalPosition({0, 0.2f, 0.1f});
    chest->cardInitialPosition = cardStart;
    return root;
}

GameObject* BuildOverlay(GameObject* parent) {
    GameObject* root = Node(parent, "ChestRewards");
    Node(root, "Darken")->AddComponent<engine::ui::Sprite>()->spriteName = "darken";
    GameObject* grid = Node(root, "RewardCardGrid");
    auto* layout = grid->AddComponent<engine::ui::Grid>();
    layout->maxPerLine = 5;
    return root;
}

GameObject* BuildShow(GameObject* parent) {
    GameObject* root = engine::CreateObject("ChestShow", parent);
    root->AddComponent<PrizeAllocator>();
    auto* show = root->AddComponent<ChestRewardManager>();
    show->rewardCardTemplate = CHEST_CARD;
    show->chestRewardUITemplate = CHEST_OVERLAY;
    show->chestRewardBackUITemplate = CHEST_BACKGROUND;
    return root;
}

GameObject* BuildPopup(GameObject* parent) {
    GameObject* root = Node(parent, "ChestPopUp");
    root->AddComponent<ChestPopUp>()->chestRewardTemplate = CHEST_SHOW;
    // The whole screen belongs to the show: a tap goes on with it and reaches nothing behind.
    GameObject* catcher = engine::CreateObject("TapCatcher", root);
    catcher->AddComponent<engine::ui::Widget>();
    catcher->AddComponent<engine::ui::BoxCollider>()->size = engine::Vector2(100000, 100000);
    return root;
}

}  // namespace

void RegisterChestPrefabs() {
    engine::Prefabs::Register(CHEST_POPUP, BuildPopup);
    engine::Prefabs::Register(CHEST_SHOW, BuildShow);
    engine::Prefabs::Register(CHEST_CARD, BuildCard);
    engine::Prefabs::Register(CHEST_OVERLAY, BuildOverlay);
    engine::Prefabs::Register(CHEST_BACKGROUND, [](GameObject* parent) {
        GameObject* root = Node(parent, "ChestBackground");
        root->AddComponent<engine::ui::Sprite>()->spriteName = "chest_background";
        return root;
    });
    for (int i = 0; i < CHEST_MODEL_KIND_COUNT; ++i) {
        const auto kind = static_cast<ChestModelKind>(i);
        engine::Prefabs::Register(std::string(ChestModelKindName(kind)),
                                  [kind](GameObject* parent) { return BuildChestModel(parent, kind); });
    }
}

void BuildChestServices(GameObject* uiRoot, const MainSceneUI& ui) {
    if (auto* framework = uiRoot->GetComponentInChildren<UIFramework>(true)) {
        // The chest and its cards stand in the 3-D UI; the terminal shows it with the rest of the UI.
        if (!framework->ui3dRoot) framework->ui3dRoot = Node(uiRoot, "UI3D");
        if (!framework->uiRootBackground) framework->uiRootBackground = Node(uiRoot, "UIBackground");
    }
    GameObject* chests = engine::CreateObject("Chests");
    chests->AddComponent<PrizeResource>();
    chests->AddComponent<PrizeAllocator>();
    auto* controller = chests->AddComponent<ChestController>();
    chests->AddComponent<ChestService>();
    controller->chestPopupTemplate = CHEST_POPUP;
    controller->currencyUIManager = ui.currencyBar;
    if (auto* levelUp = uiRoot->GetComponentInChildren<PlayerLevelUpPanel>(true))
        levelUp->chestOpeningFinished = &controller->ChestOpeningFinished;
}

}  // namespace Kestrune
