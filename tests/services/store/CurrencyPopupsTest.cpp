/*
 * Exercises the store popups together: the window with its currency tabs, the popup offering one
 * gem pack, the popup that covers a shortage with gems, and the ad offered after a declined pack.
 * Tests enter through the hub, which opens the popups, and then press their methods as a player
 * would. The popups share one stack, so several tests check what lies beneath and what comes back
 * on closing. Amounts live in the shared supplies, which begin at 5 gems and no gold or meat, and
 * purchases are answered by a sandbox store a frame later.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/OversightModel.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/i18n/Localization.h"
#include "engine/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/PreferenceStores.h"
#include "platform/SandboxStore.h"
#include "services/store/CurrencyIapWindow.h"
#include "services/store/CurrencyPackPopup.h"
#include "services/store/CurrencyTools.h"
#include "services/store/IAPController.h"
#include "services/store/IAPProduct.h"
#include "services/store/IAPProductDatabase.h"
#include "services/store/IOfferGroupPopupLink.h"
#include "services/store/MoreGemsAdPopup.h"
#include "services/store/NeedMoreCurrencyPopup.h"
#include "services/store/PurchaseABTestValueSetter.h"
#include "support/TempDir.h"
#include "support/UIFixture.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/TabUI.h"
#include "wolves/BankTestSupport.h"
#include "wolves/currencies/SupplyAssets.h"

namespace {

using namespace Kestrune;

// Used both to register the template and to name it to the hub; the two must agree for the popup
// to be made.
constexpr const char* NEED_MORE = "TestNeedMoreCurrency";

// The main scene's store popups over a sandbox store: the currency window with three gem packs of
// 50, 120 and 250 gems on its gem tab, the buy-gems popup over those packs, and the hub that opens
// them and makes the need-more-currency popups.
class CurrencyPopupsTest : public test::UIFixture {
protected:
    CurrencyPopupsTest() {
        // Set before the controller exists, so each test runs with the same purchase sample.
        platform::Prefs::Second().SetBool(PurchaseABTestValueSetter::IS_B_SAMPLE_KEY, false);
        IAPProductDatabase::Clear();
        // The key file lies in the directory handed to the sandbox store on the next line; both
        // must use the same place for receipts to be checked against the right key.
        IAPController::SetReceiptKeyFile(dir_.Path() / platform::ReceiptSigner::PUBLIC_KEY_FILE);
        store_ = std::make_unique<platform::SandboxStore>(dir_.Path());
        // Installed before the scene is built, because the controller created there works on the
        // platform store.
        platform::PlatformStore::Install(store_.get());
        SupplyAssets::Gems().Initialize(5);
        SupplyAssets::Gold().Initialize(0);
        SupplyAssets::Meat().Initialize(0);
        // A bare template: the popup needs its cost label to show the price in gems, and the tests
        // call its methods instead of tapping buttons.
        engine::Prefabs::Register(NEED_MORE, [](engine::GameObject* parent) {
            engine::GameObject* root = engine::CreateObject("NeedMore", parent);
            auto* popup = root->AddComponent<NeedMoreCurrencyPopup>();
            popup->costLabel = engine::CreateObject("Cost", root)->AddComponent<engine::ui::Label>();
            return root;
        });
        Build([&] {
            ui_ = test::BuildMainUI(uiRoot);
            controller_ = Create("IAPController")->AddComponent<IAPController>();
            hub_ = Create("Oversight")->AddComponent<OversightModel>();
            hub_->needMoreCurrencyPopupTemplate = NEED_MORE;
            engine::GameObject* windowObject = Create("CurrencyWindow", uiRoot);
            window_ = windowObject->AddComponent<CurrencyIapWindow>();
            auto* tabs = windowObject->AddComponent<TabUI>();
            // The order is the tab index: Gold 0, Gems 1, Meat 2. The packs below are put under
            // tabs[1], so a new order here would move them to another tab.
            for (const char* name : {"Gold", "Gems", "Meat"})
                tabs->tabs.emplace_back(Create(name, windowObject));
            window_->currencyTabs = tabs;
            popup_ = Create("GemPackPopup", uiRoot)->AddComponent<CurrencyPackPopup>();
            popup_->iapWindow = window_;
            popup_->costLabel = AddLabel("Cost", "", &popup_->Owner());
            popup_->otherPacksButton = AddButton("OtherPacks", "Other", &popup_->Owner());
            int n = 0;
            for (int gems : {50, 120, 250}) {
                const std::string id = "gems_" + std::to_string(++n);
                auto* pack = Create(id, tabs->tabs[1].Get())->AddComponent<IAPProduct>();
                pack->productID = id;
                pack->SetCurrencyValue(gems);
                // What a completed purchase pays out; gems is captured by value because the loop
                // variable is gone by then.
                pack->productPurchaseMethod = [gems] { SupplyAssets::Gems().AddSupply(gems, true); };
                // Prices come to 1, 2.4 and 5 dollars for 50, 120 and 250 gems.
                store_->SetPrice(id, gems / 50.0);
                popup_->gemPackProducts.emplace_back(pack);
            }
        });
        // Lets the components start and the products reach the store before a test asks for a
        // price.
        RunFrames(2);
    }
    ~CurrencyPopupsTest() override {
        // The service lets go of the platform store as it is destroyed, so it goes first.
        engine.Destroy(&controller_->Owner());
        engine.Destroy(&hub_->Owner());
        // The frame carries out the two destructions while the store is still installed; store_
        // itself is freed later, with the members.
        RunFrames(1);
        platform::PlatformStore::Install(nullptr);
        IAPController::SetReceiptKeyFile(std::nullopt);
        IAPProductDatabase::Clear();
    }

    // Hidden popups are included, so a null result means that the popup is destroyed and not
    // merely closed.
    NeedMoreCurrencyPopup* NeedMorePopup() const {
        return engine.FindObjectOfType<NeedMoreCurrencyPopup>(true);
    }
    static int Gems() { return SupplyAssets::Gems().Amount(); }

    test::ScopedBankWorld world_;
    test::TempDir dir_{"currency-popups"};
    std::unique_ptr<platform::SandboxStore> store_;
    MainSceneUIManager* ui_ = nullptr;
    IAPController* controller_ = nullptr;
    OversightModel* hub_ = nullptr;
    CurrencyIapWindow* window_ = nullptr;
    CurrencyPackPopup* popup_ = nullptr;
};

// The shortage is the cost less the 5 gems owned. A cost of 255 misses exactly 250, which shows
// that a pack equal to the shortage is enough.
TEST_F(CurrencyPopupsTest, TheSmallestPackThatCoversTheShortageIsOfferedAtItsStorePrice) {
    struct Case {
        int cost;
        int gemsNeeded;
        const char* pack;
    };
    // 5 gems owned: a cost of 60 misses 55, which the 120 pack covers; beyond the biggest, the biggest.
    for (const Case& c : {Case{40, 35, "gems_1"}, Case{60, 55, "gems_2"}, Case{255, 250, "gems_3"},
                          Case{1000, 995, "gems_3"}}) {
        hub_->ShowGemIAP(c.cost);
        EXPECT_EQ(popup_->GemsNeeded(), c.gemsNeeded) << c.cost;
        ASSERT_NE(popup_->CurrentProduct(), nullptr);
        EXPECT_EQ(popup_->CurrentProduct()->productID, c.pack) << c.cost;
        EXPECT_TRUE(popup_->Showing());
        // Compared with the store's own price string, so the test does not depend on how prices
        // are written.
        EXPECT_EQ(popup_->costLabel->Text(),
                  popup_->CurrentProduct()->GetProductMetadata()->localizedPriceString);
        popup_->Close();
        RunFrames(1);
    }
}

// The gems trace the purchases of the 120 pack: 5 after the failed one, 125 after the one made on
// the product itself, 245 after the one through the popup. Only the last closes the popup and
// raises its events.
TEST_F(CurrencyPopupsTest, ABoughtPackClosesThePopupOnceAndAFailedBuyKeepsItOpenUnbound) {
    std::vector<std::string> bought;
    int purchased = 0;
    auto b = popup_->GemPackBought.Subscribe([&](const std::string& source, const std::string& transaction) {
        bought.push_back(source + "/" + transaction);
    });
    auto p = popup_->PackPopupPurchased.Subscribe([&] { ++purchased; });

    hub_->ShowGemIAP(60);
    // Applies to the next purchase only; the ones after it succeed without a reset.
    store_->nextPurchaseFailure = 4;
    popup_->PurchaseProduct();
    RunFrames(1);
    EXPECT_TRUE(popup_->Showing());
    EXPECT_EQ(Gems(), 5);
    // The failed press left no handler: a purchase of the pack from elsewhere does not close the popup.
    popup_->CurrentProduct()->PurchaseProduct();
    RunFrames(1);
    EXPECT_EQ(Gems(), 125);
    EXPECT_TRUE(popup_->Showing());
    EXPECT_EQ(purchased, 0);

    popup_->PurchaseProduct();
    RunFrames(1);
    EXPECT_EQ(Gems(), 245);
    EXPECT_FALSE(popup_->Showing());
    EXPECT_EQ(purchased, 1);
    ASSERT_EQ(bought.size(), 1u);
    // Finding the prefix at position 0 means that the text starts with it, so the source is the
    // name of the popup's object. The length check that follows shows that the transaction id is
    // not empty.
    EXPECT_EQ(bought[0].rfind("GemPackPopup/", 0), 0u) << bought[0];
    EXPECT_GT(bought[0].size(), std::string("GemPackPopup/").size());
}

TEST_F(CurrencyPopupsTest, TheWindowOpensOnTheTabOfEachShortageAndOtherPacksLeadToItsGemTab) {
    hub_->ShowGoldIAP();
    EXPECT_TRUE(window_->Showing());
    EXPECT_EQ(window_->currencyTabs->CurrentTabIndex(), CurrencyIapWindow::GOLD_TAB);
    hub_->ShowMeatIAP();  // already open: switches in place
    EXPECT_EQ(window_->currencyTabs->CurrentTabIndex(), CurrencyIapWindow::MEAT_TAB);
    // One entry, so the second request did not push the window onto the stack again.
    EXPECT_EQ(ui_->PopupStackSize(), 1u);

    // From the window: the pack popup leaves the stack and the window switches to gems.
    hub_->ShowGemIAP(60);
    // The window lies directly under the pack popup, which is what lets ShowOtherPacks return to
    // it instead of opening it anew.
    EXPECT_EQ(ui_->PreviousPopup(), window_);
    int closed = 0;
    auto c = popup_->PackPopupClosed.Subscribe([&] { ++closed; });
    popup_->ShowOtherPacks();
    EXPECT_FALSE(popup_->Showing());
    // Moving on to the other packs is not reported as a closing, so a listener that reacts to a
    // declined pack stays quiet.
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(window_->Showing());
    EXPECT_EQ(window_->currencyTabs->CurrentTabIndex(), CurrencyIapWindow::GEM_TAB);

    window_->canShowCurrencyIAPs = false;
    // Hidden first, so that the check after the refused request shows that it stayed shut. ResetUI
    // lifts the block, and the same request then works.
    window_->Hide();
    hub_->ShowGoldIAP();
    EXPECT_FALSE(window_->Showing());
    ui_->ResetUI();
    hub_->ShowGoldIAP();
    EXPECT_TRUE(window_->Showing());
}

// Tells the pack popup which window is the offer group's, so that it can recognise it on the
// stack.
class OfferPopupLink : public IOfferGroupPopupLink {
public:
    PopupWindow* popup = nullptr;
    PopupWindow* Popup() override { return popup; }
};

TEST_F(CurrencyPopupsTest, OtherPacksOverAnOfferGroupPopupCloseBothAndTheOfferStaysAway) {
    PopupWindow* offers = nullptr;
    Build([&] { offers = Create("OfferGroupPopup", uiRoot)->AddComponent<PopupWindow>(); });
    RunFrames(1);
    OfferPopupLink link;
    link.popup = offers;
    // The service holds the address of a local object, so it is unregistered below before the test
    // ends.
    engine::Service<IOfferGroupPopupLink>::Register(&link);

    offers->Show();
    hub_->ShowGemIAP(60);  // an offer's gem price was not paid
    ASSERT_EQ(ui_->PreviousPopup(), offers);
    int offerShownAgain = 0;
    // Stands for whoever would show the offer again after the pack popup closes; it must not be
    // called while the offer is being left for the gem tab.
    auto again = popup_->PackPopupClosed.Subscribe([&] { ++offerShownAgain; });
    popup_->ShowOtherPacks();
    EXPECT_EQ(offerShownAgain, 0);
    EXPECT_FALSE(popup_->Showing());
    EXPECT_FALSE(offers->Showing());
    EXPECT_TRUE(window_->Showing());
    // Only the currency window is left: both the pack popup and the offer have gone from the
    // stack.
    EXPECT_EQ(ui_->PopupStackSize(), 1u);
    EXPECT_EQ(window_->currencyTabs->CurrentTabIndex(), CurrencyIapWindow::GEM_TAB);
    engine::Service<IOfferGroupPopupLink>::Unregister(&link);

    // Without a registered offer-group popup, any popup below is closed over as before.
    window_->Hide();
    offers->Show();
    hub_->ShowGemIAP(60);
    auto closed = popup_->PackPopupClosed.Subscribe([&] { ++offerShownAgain; });
    popup_->ShowOtherPacks();
    // The same window below is now an ordinary popup, so the closing is reported.
    EXPECT_EQ(offerShownAgain, 1);
    EXPECT_TRUE(window_->Showing());
}

TEST_F(CurrencyPopupsTest, StorePricesAreWrittenInTheCulturesNumbersAfterTheirSymbol) {
    struct Case {
        const char* code;
        double price;
        const char* language;
        const char* text;
    };
    // The language decides the decimal sign and the currency decides the symbol, which stays in
    // front: euros in German read €1,83 and in Japanese €1.83. Zeros at the end are dropped, so
    // 2.0 becomes $2, and thousands are not grouped. A code without a symbol stands for itself, as
    // XYZ does, and the space in the AFN price belongs to its symbol.
    for (const Case& c : {Case{"USD", 1.99, "en", "$1.99"}, Case{"USD", 1.99, "de", "$1,99"},
                          Case{"EUR", 1.83, "de", "€1,83"}, Case{"EUR", 1.83, "fr", "€1,83"},
                          Case{"EUR", 1.83, "ja", "€1.83"}, Case{"GBP", 0.78, "sv", "£0,78"},
                          Case{"JPY", 299, "de", "¥299"}, Case{"USD", 2.0, "en", "$2"},
                          Case{"USD", 12345.5, "pt", "$12345,5"}, Case{"USD", 0.1, "zh-CN", "$0.1"},
                          Case{"XYZ", 4.99, "pt-BR", "XYZ4,99"}, Case{"AFN", 50, "en", "؋ 50"}})
        EXPECT_EQ(CurrencyTools::PriceText(c.code, c.price, c.language), c.text) << c.code << " " << c.language;
    // PriceNumber keeps the two decimals asked for, so 3.5 becomes 3,50, where PriceText would
    // drop the zero.
    EXPECT_EQ(CurrencyTools::PriceNumber(3.98, 2, "en"), "3.98");
    EXPECT_EQ(CurrencyTools::PriceNumber(3.5, 2, "ru"), "3,50");

    // A product's price label in the current language, for each of the sandbox's currencies.
    IAPProduct* pack = popup_->gemPackProducts[0].Get();
    pack->priceLabel = AddLabel("Price", "", &pack->Owner());
    // Gives the localization both languages, so that the switch to German below is accepted.
    UseTerms(R"({"Buy": "Buy"})", R"({"Buy": "Kaufen"})");
    struct Shown {
        const char* currency;
        const char* language;
        const char* text;
    };
    // The pack costs 1 dollar.
    for (const Shown& c : {Shown{"USD", "English", "$1"}, Shown{"EUR", "German", "€0,92"},
                           Shown{"GBP", "German", "£0,79"}, Shown{"JPY", "English", "¥150"},
                           Shown{"EUR", "English", "€0.92"}}) {
        ASSERT_TRUE(store_->SetCurrency(c.currency));
        ASSERT_TRUE(engine::i18n::Localization::Shared().SetLanguage(c.language));
        // Called after both switches, because the label is written from the currency and language
        // of that moment.
        pack->SetStorePrices();
        EXPECT_EQ(pack->priceLabel->Text(), c.text) << c.currency << " " << c.language;
    }
    // The language is shared state, so it is put back for later tests.
    engine::i18n::Localization::Shared().SetLanguage("English");
}

// The remote maximum is inclusive: with 55 gems missing, 55 allows the ad and 54 does not. A
// maximum that was not set refuses it too, and so does the battle view, even with ads on and a
// maximum of 100.
TEST_F(CurrencyPopupsTest, TheAdOfferFollowsAClosedPopupOnlyWhenAdsAndBothRemoteValuesAllowIt) {
    MoreGemsAdPopup* ad = nullptr;
    Build([&] {
        ad = Create("MoreGemsAd", uiRoot)->AddComponent<MoreGemsAdPopup>();
        ad->GemQuantity = AddLabel("Gems", "", &ad->Owner());
        ad->StartAdButton = Create("WatchAd", &ad->Owner());
    });
    popup_->adPopup = ad;
    RunFrames(1);
    struct Case {
        bool ads;
        bool adSwitch;
        std::optional<int> maxValue;  // none: not set remotely
        bool battle;
        bool offered;
    };
    // 55 gems are missing.
    for (const Case& c : {Case{true, true, 55, false, true}, Case{false, true, 55, false, false},
                          Case{true, false, 55, false, false}, Case{true, true, 54, false, false},
                          Case{true, true, std::nullopt, false, false}, Case{true, true, 100, true, false}}) {
        world_.ads.enabled = c.ads;
        world_.ads.switches = {{CurrencyPackPopup::AD_SWITCH_KEY, c.adSwitch}};
        // Removes the previous case's maximum, so the case without a value really has none.
        world_.ads.numbers.clear();
        if (c.maxValue) world_.ads.numbers[CurrencyPackPopup::AD_MAX_VALUE_KEY] = *c.maxValue;
        // Emptied so that a reward found after the closing was set by this case.
        world_.ads.reward = nullptr;
        if (c.battle)
            popup_->ShowPackBattleView(60);
        else
            hub_->ShowGemIAP(60);
        // The offer is made on closing without a purchase, so the ad is looked for only after this
        // call.
        popup_->Close();
        EXPECT_EQ(ad->Showing(), c.offered) << c.ads << c.adSwitch << c.maxValue.value_or(-1) << c.battle;
        EXPECT_EQ(static_cast<bool>(world_.ads.reward), c.offered);
        if (c.offered) {
            EXPECT_EQ(ad->GemQuantity->Text(), "55");
            world_.ads.reward();  // the ad was watched
            // The ad pays exactly what was missing: 5 + 55 = 60.
            EXPECT_EQ(Gems(), 60);
            EXPECT_FALSE(ad->Showing());
            // Back to 5 gems, so that the next cost of 60 misses 55 again.
            SupplyAssets::Gems().Initialize(5);
        }
        ad->Hide();
        RunFrames(1);
    }
}

TEST_F(CurrencyPopupsTest, CurrencySymbolsByCode) {
    struct Case {
        const char* code;
        const char* symbol;
    };
    // Codes are matched with their case, so "usd" comes back unchanged, as an unknown code does.
    // The dots and the trailing space in some symbols are part of the symbol.
    for (const Case& c :
         {Case{"USD", "$"}, Case{"CAD", "$"}, Case{"EUR", "€"}, Case{"GBP", "£"}, Case{"CNY", "¥"},
          Case{"BRL", "R$"}, Case{"CHF", "fr."}, Case{"DKK", "kr."}, Case{"NOK", "kr"}, Case{"RUB", "р."},
          Case{"INR", "₹"}, Case{"RWF", "RWF"}, Case{"XOF", "XOF"}, Case{"AFN", "؋ "}, Case{"ZWL", "Z$"},
          Case{"AAA", "AAA"}, Case{"", ""}, Case{"usd", "usd"}})
        EXPECT_EQ(CurrencyTools::GetCurrencySymbol(c.code), c.symbol) << c.code;
    // This symbol ends in a right-to-left mark, an invisible character of three bytes in UTF-8, so
    // the last three bytes are compared by their code.
    EXPECT_EQ(
        CurrencyTools::GetCurrencySymbol("SAR").substr(CurrencyTools::GetCurrencySymbol("SAR").size() - 3),
        "\u200f");
}

// Gems are rounded up from what is missing. For gold, 1 or 120 missing costs one gem and 121 costs
// two; 60 missing meat costs two. The stock owned goes towards the price as well, so it ends at 0
// and not at its old amount.
TEST_F(CurrencyPopupsTest, AShortageAsksTheGemsForWhatIsMissingAndPaysWithTheWholeStock) {
    struct Case {
        CurrencyName resource;
        int cost;
        int owned;
        int gems;
    };
    for (const Case& c : {Case{CurrencyName::Meat, 100, 40, 2}, Case{CurrencyName::Gold, 1000, 999, 1},
                          Case{CurrencyName::Gold, 1000, 880, 1}, Case{CurrencyName::Gold, 1000, 879, 2},
                          Case{CurrencyName::Gems, 1000, 879, 2}}) {
        // A shortage named as gems is handled like gold: the gold supply is read and emptied, and
        // the source is reported as NeedGoldPopup.
        Supply& shortOf = c.resource == CurrencyName::Meat ? SupplyAssets::Meat() : SupplyAssets::Gold();
        shortOf.Initialize(c.owned);
        SupplyAssets::Gems().Initialize(10);
        int done = 0;
        std::vector<std::string> spent;
        auto relay =
            hub_->CurrencyBoughtViaPopup.Subscribe([&](OversightModel&, const GemSpendEventArgs& args) {
                spent.push_back(args.Source + ":" + std::to_string(args.Amount));
            });
        hub_->ShowNeedMoreCurrencyDialog([&] { ++done; }, c.resource, c.cost, "DialogueBody_NeedMoreFood");
        NeedMoreCurrencyPopup* popup = NeedMorePopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GemCost(), c.gems) << c.owned;
        EXPECT_EQ(popup->costLabel->Text(), std::to_string(c.gems));
        popup->SpendGems();
        EXPECT_EQ(shortOf.Amount(), 0);
        EXPECT_EQ(Gems(), 10 - c.gems);
        EXPECT_EQ(done, 1);
        const std::string source = c.resource == CurrencyName::Meat ? "NeedMeatPopup" : "NeedGoldPopup";
        EXPECT_EQ(spent, (std::vector<std::string>{source + ":" + std::to_string(c.gems)}));
        // The popup is destroyed after a delay; waiting it out also keeps the next case from
        // finding this popup instead of its own.
        RunFor(NeedMoreCurrencyPopup::DESTROY_DELAY + 0.1);
        EXPECT_EQ(NeedMorePopup(), nullptr);
    }
}

// The 60 missing meat costs two gems and one is owned, so the pack popup is asked for the one gem
// still missing. Nothing is spent and the callback waits until the price can be paid.
TEST_F(CurrencyPopupsTest, TooFewGemsOpenTheBuyGemsPopupAndSpendNothing) {
    SupplyAssets::Meat().Initialize(40);
    SupplyAssets::Gems().Initialize(1);
    int done = 0;
    hub_->ShowNeedMoreCurrencyDialog([&] { ++done; }, CurrencyName::Meat, 100, "DialogueBody_NeedMoreFood");
    NeedMoreCurrencyPopup* popup = NeedMorePopup();
    ASSERT_NE(popup, nullptr);
    popup->SpendGems();
    EXPECT_EQ(SupplyAssets::Meat().Amount(), 40);
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(popup_->Showing());
    EXPECT_EQ(popup_->GemsNeeded(), 1);
    EXPECT_FALSE(popup->Showing());
    popup_->Close();
    // The shortage's popup was on the stack under the offer, so it comes back.
    EXPECT_TRUE(popup->Showing());
    // Meat bought meanwhile: the price is worked out again at the payment.
    SupplyAssets::Meat().Initialize(80);
    // With 80 of 100 meat only 20 are missing, which costs one gem instead of the two shown
    // earlier. One of the two gems therefore remains, while the meat is still used up in full.
    SupplyAssets::Gems().Initialize(2);
    popup->SpendGems();
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(SupplyAssets::Meat().Amount(), 0);
    EXPECT_EQ(done, 1);
}

}  // namespace
