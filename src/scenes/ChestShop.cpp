#include "scenes/ChestShop.h"

#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/i18n/Term.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "progression/ChestPanel.h"
#include "progression/ChestPanelSpawner.h"
#include "scenes/MainSceneScreens.h"
#include "scenes/UiBuilders.h"
#include "ui/DynamicLocalizedUILabel.h"
#include "ui/MainSceneUIManager.h"
#include "ui/UIParent.h"
#include "ui/UIView.h"
#include "ui/ViewNames.h"

namespace Kestrune {

namespace {

using engine::GameObject;
using engine::i18n::Term;

constexpr const char* CHEST_PANEL = "ChestPanel";

GameObject* BuildChestPanel(GameObject* parent) {
    GameObject* root = Node(parent, CHEST_PANEL);
    auto* panel = root->AddComponent<ChestPanel>();
    panel->chestModelPos = Node(root, "ChestModelPos");
    panel->wolfModelPos = Node(root, "WolfModelPos");
    panel->chestNameLabel = TermLabel(root, "Name", {});
    panel->chestDescLabel = TermLabel(root, "Description", {});
    panel->raritySprite = Node(root, "Rarity")->AddComponent<engine::ui::Sprite>();
    GameObject* gem = Node(root, "GemIcon");
    gem->AddComponent<engine::ui::Sprite>()->spriteName = "gem";
    panel->gemSprite = gem;
    GameObject* video = Node(root, "VideoIcon");
    video->AddComponent<engine::ui::Sprite>()->spriteName = "video";
    video->SetActive(false);
    panel->videoSprite = video;
    GameObject* buy = Node(root, "Buy");
    panel->buyChestButton = ButtonOn(buy, {});
    panel->gemCostLabel = PlainLabel(buy, "Price");
    panel->viewContentsButton = ButtonOn(Node(root, "Contents"), Term("Contents"));
    return root;
}

}  // namespace

void BuildChestShop(const MainSceneUI& ui) {
    UIView* entry = ui.manager ? ui.manager->views.Find(ViewNames::ShopEntry) : nullptr;
    if (!entry) return;
    engine::Prefabs::Register(CHEST_PANEL, BuildChestPanel);
    GameObject* tab = Node(&entry->Owner(), "Chests");
    entry->uiParents.emplace_back(tab->AddComponent<UIParent>());
    GameObject* view = Faded(tab, "Scroll");
    auto* scroll = view->AddComponent<engine::ui::ScrollView>();
    GameObject* grid = Node(view, "Grid");
    grid->AddComponent<engine::ui::Grid>()->cellWidth = 260;
    scroll->content = grid;
    auto* spawner = tab->AddComponent<ChestPanelSpawner>();
    spawner->chestPanelTemplate = CHEST_PANEL;
    spawner->chestGrid = grid;
    spawner->childCenterer = scroll;
}

}  // namespace Kestrune
