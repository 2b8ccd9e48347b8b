/*
 * Builds the store: product objects, each with an id, a type and a callback that grants what was
 * bought, and the windows that sell them. The currency window is built first because it fills the
 * gem-pack lists in IAPProductMethods, which the gem popup then reads. Without a UI root the
 * window, popups and currency packs are left out, while the bundles and the VIP controller are
 * still made. Every grant runs in a product's purchase callback, not while the scene is being
 * built.
 */
#include "scenes/StoreObjects.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "engine/i18n/Term.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "progression/chests/IChestService.h"
#include "scenes/UiBuilders.h"
#include "services/store/CurrencyIapWindow.h"
#include "services/store/CurrencyPackPopup.h"
#include "services/store/IAPController.h"
#include "services/store/IAPMessageController.h"
#include "services/store/IAPProduct.h"
#include "services/store/IAPProductMethods.h"
#include "services/store/MoreGemsAdPopup.h"
#include "services/store/NeedMoreCurrencyPopup.h"
#include "services/store/PurchaseABTestValueSetter.h"
#include "services/store/VIPStatusDisplayer.h"
#include "services/store/VIPSubscriptionController.h"
#include "ui/framework/CurrencyUIManager.h"
#include "ui/framework/TabUI.h"
#include "ui/framework/UIParent.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyAssets.h"
#include "wolves/levels/LoyaltyPointsUIParent.h"

namespace Kestrune {

namespace {

using engine::i18n::Term;

struct GemPack {
    const char* id;
    int gems;
    int loyaltyPoints;
};

// Row order matters: row i becomes node Pack(i+1), package number i+1 and picture gempack_(i+1).
// The second row, 550 gems and 60 points, is therefore Pack2 and package 2. Keep the rows smallest
// first, as the gem popup takes them over in this order.
constexpr std::array<GemPack, 3> GEM_PACKS{{
    {"plindor.qy.gems_1", 100, 10},
    {"plindor.qy.gems_2", 550, 60},
    {"plindor.qy.gems_3", 1200, 150},
}};

// One purchase grants all three amounts together.
struct Bundle {
    const char* id;
    int gems;
    int gold;
    int meat;
};

// The numbers follow the struct's field order of gems, gold, meat: the first bundle gives 200
// gems, 2000 gold and 100 meat.
constexpr std::array<Bundle, 2> BUNDLES{{
    {"plindor.qy.bundle_1", 200, 2000, 100},
    {"plindor.qy.bundle_2", 600, 6000, 300},
}};

// The row does not say which supply it fills. That comes from the accessor passed along with the
// table, so a table paired with the wrong accessor would still compile.
struct CurrencyPack {
    const char* id;
    int amount;
};

constexpr std::array<CurrencyPack, 3> GOLD_PACKS{{
    {"plindor.qy.gold_1", 1000},
    {"plindor.qy.gold_2", 5500},
    {"plindor.qy.gold_3", 12000},
}};

constexpr std::array<CurrencyPack, 3> MEAT_PACKS{{
    {"plindor.qy.meat_1", 100},
    {"plindor.qy.meat_2", 550},
    {"plindor.qy.meat_3", 1200},
}};

// A product with no labels or button, used for the bundles. The object is named after the product
// id.
IAPProduct* AddProduct(engine::GameObject* parent, const std::string& id, platform::StoreProductType type) {
    auto* product = engine::CreateObject(id, parent)->AddComponent<IAPProduct>();
    product->productID = id;
    product->productType = type;
    return product;
}

// A pack on a tab of the currency window: what it gives, its store price and its buy button. Built
// active so the product registers at creation; the tabs fold it at their first frame.
IAPProduct* AddPack(engine::GameObject* tab, const std::string& name, const std::string& id) {
    engine::GameObject* node = Faded(tab, name);
    node->SetActive(true);
    auto* product = node->AddComponent<IAPProduct>();
    product->productID = id;
    // Consumable, so the same pack can be bought again and again; the bundles are non-consumable
    // and are owned after one purchase.
    product->productType = platform::StoreProductType::Consumable;
    product->currencyValueLabel = PlainLabel(node, "Amount");
    product->priceLabel = PlainLabel(node, "Price");
    product->purchaseButton = ButtonOn(Node(node, "Buy"), Term("Buy"));
    return product;
}

// The currency window: tabs of gold, gem and meat packs, shown with the currency bar above it.
CurrencyIapWindow* BuildCurrencyWindow(engine::GameObject* uiRoot, IAPProductMethods* methods,
                                       PurchaseABTestValueSetter* setter, const StoreScreens& screens) {
    engine::GameObject* root = Node(uiRoot, "CurrencyWindow");
    auto* window = root->AddComponent<CurrencyIapWindow>();
    for (UIParent* bar : screens.currencyBar) window->AddUIParentToShow(bar);
    engine::ui::Button* close = FadedButton(root, "Close", Term("Close"));
    MarkBackButton(close, true);
    // The cast to the base makes the target's type match the class that &PopupWindow::Hide belongs
    // to.
    close->onClick.Add(CallWhileAlive(static_cast<PopupWindow*>(window), &PopupWindow::Hide));
    engine::GameObject* tabsObject = Node(root, "Tabs");
    engine::GameObject* buttons = Node(tabsObject, "Buttons");
    auto* tabs = tabsObject->AddComponent<TabUI>();
    tabs->tabSwitcherParent = buttons;
    // A button and a tab are added in step, so the same index means the same currency in both
    // lists: 0 gold, 1 gems, 2 meat. GOLD_TAB, GEM_TAB and MEAT_TAB index this list below, so a
    // new or moved name must be matched by those constants.
    for (const char* name : {"Gold", "Gems", "Meat"}) {
        tabs->tabSwitchButtons.emplace_back(FadedButton(buttons, std::string(name) + "Tab", Term(name)));
        tabs->tabs.emplace_back(Node(tabsObject, name));
    }
    window->currencyTabs = tabs;

    // Fills one tab from a table whose rows have an id and an amount. The supply is passed as a
    // pointer to its accessor and called only on purchase, so no supply is touched during the
    // build. With GOLD_PACKS and i = 1 this makes Pack2, which shows 5500 and adds 5500 gold.
    auto addCurrencyPacks = [&](engine::GameObject* tab, const auto& packs, Supply& (*supply)()) {
        for (std::size_t i = 0; i < packs.size(); ++i) {
            IAPProduct* pack = AddPack(tab, "Pack" + std::to_string(i + 1), packs[i].id);
            pack->SetCurrencyValue(packs[i].amount);
            // The callback outlives this loop, so it copies the accessor and the amount instead of
            // referring to the locals.
            pack->productPurchaseMethod = [supply, amount = packs[i].amount] {
                supply().AddSupply(amount, true);
            };
            setter->products.emplace_back(pack);
        }
    };
    // Gold is added first, then meat, then gems, so the packs are appended to setter->products in
    // that order, which differs from the order of the tabs. Code that indexes that list must allow
    // for it.
    addCurrencyPacks(tabs->tabs[CurrencyIapWindow::GOLD_TAB].Get(), GOLD_PACKS, &SupplyAssets::Gold);
    addCurrencyPacks(tabs->tabs[CurrencyIapWindow::MEAT_TAB].Get(), MEAT_PACKS, &SupplyAssets::Meat);
    for (std::size_t i = 0; i < GEM_PACKS.size(); ++i) {
        // The values, the points and the pack itself go into three lists of IAPProductMethods at
        // the same index, so each pass must append to all three.
        methods->gemPackageValues.push_back(GEM_PACKS[i].gems);
        methods->loyaltyPointsValues.push_back(GEM_PACKS[i].loyaltyPoints);
        IAPProduct* pack = AddPack(tabs->tabs[CurrencyIapWindow::GEM_TAB].Get(),
                                   "Pack" + std::to_string(i + 1), GEM_PACKS[i].id);
        pack->vipPointsLabel = TermLabel(&pack->Owner(), "Points", {});
        const int packageNum = static_cast<int>(i) + 1;
        // Unlike gold and meat, a gem pack does not capture its amount; it passes a number counted
        // from 1 to the method table. For i = 2 that is package 3, the row with 1200 gems and 150
        // points. The reference is tested first, so nothing happens if the table is gone.
        pack->productPurchaseMethod = [methods = engine::Ref<IAPProductMethods>(methods), packageNum] {
            if (IAPProductMethods* m = methods.Get()) m->AddGemPackage(packageNum);
        };
        methods->gemPackages.emplace_back(pack);
        setter->products.emplace_back(pack);
    }
    return window;
}

// The watch-an-ad-for-gems offer; its ad button is the ads' to arm.
MoreGemsAdPopup* BuildMoreGemsAdPopup(engine::GameObject* uiRoot) {
    engine::GameObject* root = Node(uiRoot, "MoreGemsAd");
    auto* popup = root->AddComponent<MoreGemsAdPopup>();
    popup->bodyLabel = TermLabel(Faded(root, "Body"), "Text", {});
    popup->GemQuantity = PlainLabel(Faded(root, "Gems"), "Number");
    // The popup keeps the button's object, not its Button component, and no click is bound here.
    popup->StartAdButton = &FadedButton(root, "WatchAd", Term("Watch Ad"))->Owner();
    popup->closeButton = FadedButton(root, "Close", Term("Close"));
    MarkBackButton(popup->closeButton.Get(), true);
    return popup;
}

// The buy-gems popup over the window's gem packs, smallest first.
CurrencyPackPopup* BuildCurrencyPackPopup(engine::GameObject* uiRoot, IAPProductMethods* methods,
                                          CurrencyIapWindow* window, MoreGemsAdPopup* ad,
                                          const StoreScreens& screens) {
    engine::GameObject* root = Node(uiRoot, "GemPackPopup");
    auto* popup = root->AddComponent<CurrencyPackPopup>();
    // The bar's groups are listed as gold, gems, meat, so index 1 is gems. This popup shows just
    // that group, while the currency window shows the whole bar.
    if (!screens.currencyBar.empty()) popup->AddUIParentToShow(screens.currencyBar[1]);
    TermLabel(Faded(root, "Header"), "Text", Term("DialogueHeader_NeedMoreGems"));
    popup->bodyLabel = TermLabel(Faded(root, "Body"), "Text", {});
    engine::GameObject* pictures = Faded(root, "Pictures");
    // Reads the list that BuildCurrencyWindow filled, so that must have run before; with an empty
    // list the popup would get no packs. Picture and product are added together, so one index
    // picks both.
    for (std::size_t i = 0; i < methods->gemPackages.size(); ++i) {
        engine::GameObject* picture = Node(pictures, "Pack" + std::to_string(i + 1));
        picture->AddComponent<engine::ui::Sprite>()->spriteName = "gempack_" + std::to_string(i + 1);
        popup->gemPackSprites.emplace_back(picture);
        popup->gemPackProducts.push_back(methods->gemPackages[i]);
    }
    popup->currencyValueLabel = PlainLabel(Faded(root, "Gems"), "Number");
    popup->loyaltyPointsLabel = TermLabel(Faded(root, "Points"), "Text", {});
    popup->costLabel = PlainLabel(Faded(root, "Cost"), "Price");
    popup->purchaseButton = FadedButton(root, "Buy", Term("Buy"));
    popup->otherPacksButton = FadedButton(root, "OtherPacks", Term("Other Packs"));
    popup->closeButton = FadedButton(root, "Close", Term("Close"));
    MarkBackButton(popup->closeButton.Get(), true);
    // The popup holds links to the window and the ad offer, which is why both are built before it.
    popup->iapWindow = window;
    popup->adPopup = ad;
    return popup;
}

// One shortage's popup: the short currency's picture, what is missing, its gem price, pay and close.
engine::GameObject* BuildNeedMoreCurrencyPopup(engine::GameObject* parent) {
    engine::GameObject* root = Node(parent, "NeedMoreCurrency");
    auto* popup = root->AddComponent<NeedMoreCurrencyPopup>();
    popup->supplySprite = Faded(root, "Supply")->AddComponent<engine::ui::Sprite>();
    popup->headerLabel = TermLabel(Faded(root, "Header"), "Text", {});
    popup->bodyLabel = TermLabel(Faded(root, "Body"), "Text", {});
    popup->costLabel = PlainLabel(Faded(root, "Cost"), "Gems");
    popup->spendButton = FadedButton(root, "Spend", Term("Spend Gems"));
    popup->closeButton = FadedButton(root, "Close", Term("Close"));
    MarkBackButton(popup->closeButton.Get(), true);
    return root;
}

}  // namespace

void RegisterStoreTemplates() {
    // Registers the builder under this name without building anything. Code that asks for the
    // popup must use this exact key, which differs from the name of the object it creates.
    engine::Prefabs::Register("NeedMoreCurrencyPopup", BuildNeedMoreCurrencyPopup);
}

void BuildStoreServices(const StoreScreens& screens, LoyaltyPointsUIParent* loyalty) {
    engine::GameObject* mainScreen = screens.mainScreen;
    engine::GameObject* service = engine::CreateObject("IAPController");
    service->AddComponent<IAPController>();
    service->AddComponent<IAPMessageController>();

    engine::GameObject* table = engine::CreateObject("IAPProductMethods");
    auto* methods = table->AddComponent<IAPProductMethods>();
    methods->loyaltyPointController = loyalty;
    auto* setter = table->AddComponent<PurchaseABTestValueSetter>();
    // The setter works on the same table object, and the currency window later adds its packs to
    // the setter's list.
    setter->productMethods = methods;
    if (screens.uiRoot) {
        CurrencyIapWindow* window = BuildCurrencyWindow(screens.uiRoot, methods, setter, screens);
        MoreGemsAdPopup* ad = BuildMoreGemsAdPopup(screens.uiRoot);
        BuildCurrencyPackPopup(screens.uiRoot, methods, window, ad, screens);
        // The currency bar's gold, gem and meat buttons open the window on their tab.
        const std::pair<CurrencyName, int> tabs[] = {{CurrencyName::Gold, CurrencyIapWindow::GOLD_TAB},
                                                     {CurrencyName::Gems, CurrencyIapWindow::GEM_TAB},
                                                     {CurrencyName::Meat, CurrencyIapWindow::MEAT_TAB}};
        // The bar and each of its buttons are optional, and a missing one is skipped. The
        // init-capture tab = tab copies the structured binding into the lambda, so the handler
        // does not depend on the loop.
        if (CurrencyUIManager* bar = screens.currencyBarButtons)
            for (const auto& [currency, tab] : tabs)
                if (engine::ui::Button* button = bar->GetCurrencyButton(currency))
                    button->onClick.Add({window, "ShowIAPTab"},
                                        [ref = engine::Ref<CurrencyIapWindow>(window), tab = tab] {
                                            if (ref) ref->ShowIAPTab(tab);
                                        });
    }
    // Made outside the UI root check, as bundles have no node in the window. They hang under the
    // table object and are not added to the setter's products.
    for (const Bundle& bundle : BUNDLES) {
        IAPProduct* product = AddProduct(table, bundle.id, platform::StoreProductType::NonConsumable);
        // Copies the whole bundle, so the callback does not rely on the loop's reference.
        product->productPurchaseMethod = [bundle] {
            SupplyAssets::Gems().AddSupply(bundle.gems, true);
            SupplyAssets::Gold().AddSupply(bundle.gold, true);
            SupplyAssets::Meat().AddSupply(bundle.meat, true);
        };
    }

    auto* vip = engine::CreateObject("VIPSubscriptionController")->AddComponent<VIPSubscriptionController>();
    // The chest service is looked up when the callback runs, so it may be registered after the
    // store is built. If there is none, the call does nothing.
    vip->openEndangeredChest = [] {
        if (IChestService* chests = engine::Service<IChestService>::Find())
            chests->OpenChest(ChestType::ENDANGERED);
    };
    if (mainScreen) {
        engine::GameObject* status = engine::CreateObject("VIPStatus", mainScreen);
        // The displayer sits on the parent and the icon is its child, so the icon can be switched
        // off without switching off the displayer.
        status->AddComponent<VIPStatusDisplayer>()->VIPIcon = engine::CreateObject("VIPIcon", status);
    }
}

}  // namespace Kestrune
