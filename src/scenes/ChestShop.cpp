/*
 * Fills the shop's chest tab with a scrolling grid and gives the shop entry a button for each of
 * its three tabs. BuildChestShop finds the tab through the shop's tab switcher, hangs the scroll
 * view and grid in it, and puts a spawner on the shop screen that knows the grid and the panel
 * template by name. The template is registered separately by RegisterChestShopTemplates, which has
 * to run before the first panel is made. The entry's buttons go either to the entry's own menu
 * component or, if it has none, straight to the shop's navigator.
 */
#include "scenes/ChestShop.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/i18n/Term.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "progression/chests/ChestPanel.h"
#include "progression/chests/ChestPanelSpawner.h"
#include "progression/shop/ShopEntryUIParent.h"
#include "progression/shop/ShopMainMenuUIParent.h"
#include "scenes/MainSceneScreens.h"
#include "scenes/SceneTemplates.h"
#include "scenes/UiBuilders.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/TabSwitcher.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/UIView.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

namespace {

using engine::GameObject;
using engine::i18n::Term;

// Serves as the prefab key, as the name of the panel's root object and as the template name given
// to the spawner.
constexpr const char* CHEST_PANEL = "ChestPanel";

// Makes a panel that belongs to no chest yet: the labels have empty terms, and the two model
// positions are empty objects. ChestPanel holds references to all the parts a particular chest
// changes.
GameObject* BuildChestPanel(GameObject* parent) {
    GameObject* root = Node(parent, CHEST_PANEL);
    auto* panel = root->AddComponent<ChestPanel>();
    auto* background = root->AddComponent<engine::ui::Sprite>();
    background->spriteName = "chest_panel";
    background->gradient = true;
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
    // The gem icon is left on and the video icon is switched off, so a new panel shows a price in
    // gems until something changes it.
    video->SetActive(false);
    panel->videoSprite = video;
    GameObject* buy = Node(root, "Buy");
    panel->buyChestButton = ButtonOn(buy, {});
    // The price is a child of the buy button's object and therefore moves and hides with it.
    panel->gemCostLabel = PlainLabel(buy, "Price");
    panel->viewContentsButton = ButtonOn(Node(root, "Contents"), Term("Contents"));
    return root;
}

}  // namespace

ChestShopParts BuildChestShop(ShopMainMenuUIParent& shop, GameObject& entryPanels) {
    ChestShopParts parts;
    TabSwitcher* tabs = shop.tabShopUI.Get();
    // The null test comes first so that the size is not read from a missing switcher. The size
    // must be greater than the index: an index of 1 would need at least two tabs. On failure the
    // caller gets no spawner and an empty button list, so it must not index that list unchecked.
    if (!tabs || tabs->tabs.size() <= static_cast<std::size_t>(IShopNavigator::CHEST_TAB)) {
        engine::Log::Error("The shop screen has no chest tab; the chest shop is not built.");
        return parts;
    }
    GameObject* tab = tabs->tabs[IShopNavigator::CHEST_TAB].tabContent.Get();
    GameObject* view = Faded(tab, "Scroll");
    auto* scroll = view->AddComponent<engine::ui::ScrollView>();
    GameObject* grid = Node(view, "Grid");
    grid->AddComponent<engine::ui::Grid>()->cellWidth = 260;
    scroll->content = grid;
    // On the screen, which is always on, so the panels are there before the tab first shows.
    auto* spawner = shop.Owner().AddComponent<ChestPanelSpawner>();
    spawner->chestPanelTemplate = CHEST_PANEL;
    spawner->chestGrid = grid;
    spawner->childCenterer = scroll;
    shop.chestPanelSpawner = spawner;
    parts.panels = spawner;

    // The entry: a button for each tab.
    constexpr std::pair<const char*, int> ENTRY_BUTTONS[] = {{"Wolves", IShopNavigator::WOLF_TAB},
                                                             {"Chests", IShopNavigator::CHEST_TAB},
                                                             {"VIP", IShopNavigator::VIP_TAB}};
    // Adds the buttons in the order of the list, while the code below picks them by tab index. The
    // list must therefore stay in tab order, starting at index 0.
    for (const auto& [name, index] : ENTRY_BUTTONS)
        parts.entryButtons.push_back(FadedButton(&entryPanels, name, engine::i18n::Term(name)));
    if (auto* entry = entryPanels.GetComponent<ShopEntryUIParent>()) {
        entry->wolfShopButton = parts.entryButtons[IShopNavigator::WOLF_TAB];
        entry->chestShopButton = parts.entryButtons[IShopNavigator::CHEST_TAB];
        entry->vipShopButton = parts.entryButtons[IShopNavigator::VIP_TAB];
    } else {
        // An entry without its menu: the buttons lead through the shop's navigator.
        for (const auto& [name, index] : ENTRY_BUTTONS)
            parts.entryButtons[static_cast<std::size_t>(index)]->onClick.Add(
                {&entryPanels, name}, [index = index] {
                    // The navigator is looked up at the click and not while building, so it may
                    // come into being later. If there is none at that moment, the click does
                    // nothing.
                    if (IShopNavigator* shop = engine::Service<IShopNavigator>::Find())
                        shop->OpenShopAtTab(index);
                });
    }
    return parts;
}

void RegisterChestShopTemplates() {
    engine::Prefabs::Register(CHEST_PANEL, BuildChestPanel);
}

}  // namespace Kestrune
