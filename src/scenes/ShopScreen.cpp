/*
 * Builds the shop screen's object tree and the two templates that go with wolves, the shop panel
 * and the unlock notice. The view, the tab switcher, the panel spawner and the shop menu are
 * separate components that hold pointers to the same objects, so the tree is made first and the
 * menu, which refers to nearly all of it, is filled last. The category grids are left empty: the
 * spawner gets only the panel template's name, so RegisterShopTemplates has to run before a panel
 * is spawned.
 */
#include "scenes/ShopScreen.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/i18n/Term.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "habitats/WolfPanel.h"
#include "habitats/WolfPanelSpawner.h"
#include "habitats/WolfUnlockedPopup.h"
#include "progression/shop/ShopMainMenuUIParent.h"
#include "progression/shop/ShopView.h"
#include "scenes/MainMenuScreens.h"
#include "scenes/SceneTemplates.h"
#include "scenes/UiBuilders.h"
#include "services/store/VIPSubButton.h"
#include "ui/framework/TabSwitcher.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/UIView.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

namespace {

using engine::GameObject;
using engine::i18n::Term;

// Used both to register the template and as the spawner's wolfPanelTemplate, so the two cannot
// drift apart.
constexpr const char* WOLF_PANEL = "WolfPanel";
// Code that shows the notice has to ask for this name; the object it gets is called
// "WolfUnlocked".
constexpr const char* WOLF_UNLOCKED_POPUP = "WolfUnlockedPopup";
// Ten panels in a grid make lines of 4, 4 and 2.
constexpr int PANELS_PER_LINE = 4;

// The name is for the object in the tree, and titleTerm is the heading the player reads. The view
// does not own its text, so it has to point at text that outlives the table, such as a literal.
struct Page {
    WolfCategory category;
    const char* name;
    std::string_view titleTerm;
};
// Pages are built in this order. A category without a row here gets no page and no grid in the
// spawner's list.
constexpr Page PAGES[] = {
    {WolfCategory::POPULAR, "Popular", Term("Popular")},
    {WolfCategory::COMMON, "Common", Term("Common")},
    {WolfCategory::ENDANGERED, "Endangered", Term("Endangered")},
    {WolfCategory::MIGHTY, "Mighty", Term("Mighty")},
    {WolfCategory::RARE, "Rare", Term("Rare")},
    {WolfCategory::HERO, "Hero", Term("Hero")},
};

// A panel: the display wolf's anchor, name and rarity, and the ways to get the kind.
GameObject* BuildWolfPanel(GameObject* parent) {
    GameObject* root = Node(parent, WOLF_PANEL);
    auto* panel = root->AddComponent<WolfPanel>();
    panel->background = root->AddComponent<engine::ui::Sprite>();
    panel->ModelSpawnPos = engine::CreateObject("Model", root);
    // Name and rarity start with an empty term, since one template serves every kind.
    panel->wolfNameLabel = TermLabel(root, "Name", {});
    panel->rarityLabel = TermLabel(root, "Rarity", {});
    // Every panel carries all the ways to get a wolf: buying, gems, chest, loyalty and event.
    // Nothing is switched off here; the panel gets a pointer to each so it can choose.
    panel->buyButton = ButtonOn(Node(root, "Buy"), Term("Buy"));
    panel->costToBuyLabel = PlainLabel(&panel->buyButton->Owner(), "Gold");
    panel->gemUnlockButton = ButtonOn(Node(root, "GemUnlock"), Term("Unlock"));
    panel->gemUnlockCostLabel = PlainLabel(&panel->gemUnlockButton->Owner(), "Gems");
    panel->chestButton = ButtonOn(Node(root, "Chest"), Term("Find in Chest"));
    GameObject* loyalty = Node(root, "Loyalty");
    TermLabel(loyalty, "Text", Term("Loyalty Level"));
    panel->loyaltyLevelRequired = PlainLabel(loyalty, "Level");
    // The field holds the whole group, not just the number, so the caption and the level can be
    // shown or hidden together. The event group below works the same way.
    panel->loyaltyLevelContent = loyalty;
    GameObject* event = Node(root, "Event");
    TermLabel(event, "Text", Term("Event Wolf"));
    panel->eventWolfContent = event;
    return root;
}

// The unlock notice the limited-time events show.
GameObject* BuildWolfUnlockedPopup(GameObject* parent) {
    GameObject* root = Node(parent, "WolfUnlocked");
    auto* popup = root->AddComponent<WolfUnlockedPopup>();
    popup->descLabel = TermLabel(Faded(root, "Desc"), "Text", {});
    popup->okButton = FadedButton(root, "Ok", Term("Ok"));
    popup->closeButton = FadedButton(root, "Close", Term("Close"));
    // Of the two buttons, Close is the one marked for the back button.
    MarkBackButton(popup->closeButton.Get(), true);
    return root;
}

}  // namespace

// The shop screen: a return button and the three tabs (wolves, chests, VIP). The tab row starts
// switched off and comes up with the screen.
UIView* BuildShopScreen(GameObject* screens) {
    GameObject* screen = Node(screens, std::string(ViewNamesText(ViewNames::Shop)));
    auto* view = screen->AddComponent<ShopView>();
    GameObject* panels = Node(screen, "Panels");
    // The view gets its panel parent before AddReturnToMainButton, which is handed nothing but the
    // view to work with.
    view->uiParents.emplace_back(panels->AddComponent<UIParent>());
    AddReturnToMainButton(view);

    GameObject* tabsObject = Node(screen, "Tabs");
    tabsObject->SetActive(false);
    GameObject* buttons = Node(tabsObject, "Buttons");
    engine::ui::Button* wolvesTab = FadedButton(buttons, "WolvesTab", Term("Wolves"));
    engine::ui::Button* chestsTab = FadedButton(buttons, "ChestsTab", Term("Chests"));
    engine::ui::Button* vipTab = FadedButton(buttons, "VIPTab", Term("VIP"));
    GameObject* wolves = Node(tabsObject, "Wolves");
    GameObject* chests = Node(tabsObject, "Chests");
    GameObject* vip = Node(tabsObject, "VIP");
    TermLabel(Faded(vip, "Title"), "Text", Term("VIPShopTitle"));
    std::vector<engine::Ref<GameObject>> vipButtons;
    // Object names count from one and buttonNum from zero: n = 0 gives "Tier1" with buttonNum 0,
    // and n = 2 gives "Tier3" with buttonNum 2. The list is filled in the same order, so a
    // button's place in it equals its buttonNum.
    for (int n = 0; n < 3; ++n) {
        engine::ui::Button* buy = FadedButton(vip, "Tier" + std::to_string(n + 1), Term("VIP"));
        auto* sub = buy->Owner().AddComponent<VIPSubButton>();
        sub->priceLabel = PlainLabel(&buy->Owner(), "Price");
        sub->subLengthLabel = TermLabel(&buy->Owner(), "Length", "VIP Subscription Time");
        sub->buttonNum = n;
        vipButtons.emplace_back(&buy->Owner());
    }
    // The object and its label are kept apart because the menu takes both: the object to show or
    // hide, the label to write to.
    GameObject* vipEnds = Faded(vip, "VIPEnds");
    DynamicLocalizedUILabel* vipEndsLabel = TermLabel(vipEnds, "Text", {});
    GameObject* vipChest = Faded(vip, "VIPChestOffer");
    TermLabel(vipChest, "Text", Term("VIPChestOffer"));
    auto* tabs = tabsObject->AddComponent<TabSwitcher>();
    // Each entry pairs a button with the content it opens, so a new tab needs both halves here.
    tabs->tabs = {{wolvesTab, wolves}, {chestsTab, chests}, {vipTab, vip}};
    tabs->buttonParent = buttons;
    view->tabShopUI = tabs;

    // The spawner sits on the screen and not on the tab row, so switching the row off does not
    // switch it off.
    auto* shop = screen->AddComponent<WolfPanelSpawner>();
    shop->wolfPanelTemplate = WOLF_PANEL;
    for (const Page& page : PAGES) {
        GameObject* pageObject = Faded(wolves, page.name);
        TermLabel(pageObject, "Title", page.titleTerm);
        auto* grid = Node(pageObject, "Grid")->AddComponent<engine::ui::Grid>();
        grid->maxPerLine = PANELS_PER_LINE;
        // Ties the category to its grid, giving one entry per row of PAGES, six in all. The
        // spawner finds the place for a wolf's panel through this list.
        shop->wolfCategoryGrids.push_back({page.category, grid});
    }
    auto* menu = screen->AddComponent<ShopMainMenuUIParent>();
    menu->tabShopUI = tabs;
    menu->wolfPanelSpawner = shop;
    // The move leaves the local list empty, so nothing after this line may read it.
    menu->vipSubButtons = std::move(vipButtons);
    menu->alreadyAVIPLabel = vipEndsLabel;
    menu->vipEndsObject = vipEnds;
    menu->vipChestOffer = vipChest;
    view->shopUI = menu;
    return view;
}

// Registers the build functions, not finished objects; the parent is supplied when a template is
// instantiated.
void RegisterShopTemplates() {
    engine::Prefabs::Register(WOLF_PANEL, BuildWolfPanel);
    engine::Prefabs::Register(WOLF_UNLOCKED_POPUP, BuildWolfUnlockedPopup);
}

}  // namespace Kestrune
