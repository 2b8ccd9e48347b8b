/*
 * Buys store-priced offers through a sandbox store and checks the price labels, the grant, the
 * loyalty points and the saved purchase. A tap on Buy only starts a purchase; the store answers in
 * a later frame, and then the product's own method grants the gems and the offer adds its points,
 * so the tests run a frame between tap and result. The installed store, the product database, the
 * receipt key file and the language are shared state, which the fixture sets up before the
 * controller exists and resets at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "platform/SandboxStore.h"
#include "services/offers/ChestOffer.h"
#include "services/offers/IAPOffer.h"
#include "services/offers/IOfferChestOpener.h"
#include "services/offers/OfferUI.h"
#include "services/store/IAPController.h"
#include "services/store/IAPProduct.h"
#include "services/store/IAPProductDatabase.h"
#include "services/store/PurchaseABTestValueSetter.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/UIFixture.h"
#include "wolves/BankTestSupport.h"
#include "wolves/currencies/SupplyAssets.h"
#include "wolves/levels/LoyaltyPointsBank.h"
#include "wolves/levels/LoyaltyPointsUIParent.h"

namespace {

using namespace Kestrune;

constexpr const char* BUNDLE = "plindor.qy.bundle_1";

class CountingChestOpener : public IOfferChestOpener {
public:
    int opened = 0;
    // The finished callback is dropped, so the chest show never ends here. A purchase that still
    // counts therefore did not wait for it.
    bool OpenChest(ChestType, std::function<void()>) override {
        ++opened;
        return true;
    }
};

// A store-priced offer over the sandbox store: the main scene's store service, the bundle product
// with its grant of 200 gems, the loyalty bank, and one offer panel.
class IAPOfferTest : public test::UIFixture {
protected:
    IAPOfferTest() {
        // The same term in English and German. {PERCENT} takes the number with its sign, so 0.5
        // gives "50% off".
        UseTerms(R"({"50% off": "{PERCENT} off"})", R"({"50% off": "{PERCENT} Rabatt"})");
        platform::Prefs::Second().SetBool(PurchaseABTestValueSetter::IS_B_SAMPLE_KEY, false);
        IAPProductDatabase::Clear();
        // The controller reads its key from the directory the sandbox store works in, so receipts
        // from that store can be verified.
        IAPController::SetReceiptKeyFile(dir_.Path() / platform::ReceiptSigner::PUBLIC_KEY_FILE);
        store_ = std::make_unique<platform::SandboxStore>(dir_.Path());
        store_->SetPrice(BUNDLE, 1.99);
        platform::PlatformStore::Install(store_.get());
        // The gem supply is shared between tests, so it starts again from 0 for the exact amounts
        // checked below.
        SupplyAssets::Gems().Initialize(0);
        Build([&] {
            controller_ = Create("IAPController")->AddComponent<IAPController>();
            product_ = Create(BUNDLE)->AddComponent<IAPProduct>();
            product_->productID = BUNDLE;
            product_->productType = platform::StoreProductType::NonConsumable;
            product_->productPurchaseMethod = [] { SupplyAssets::Gems().AddSupply(200, true); };
            loyalty_ = AddWidget("Loyalty")->AddComponent<LoyaltyPointsUIParent>();
            engine::GameObject* p = AddWidget("OfferPanel");
            panel_ = p->AddComponent<OfferUI>();
            panel_->costLabel = AddLabel("Cost", "", p);
            panel_->previousCostLabel = AddLabel("Previous", "", p);
            panel_->percentOffLabel = AddLabel("Percent", "", p);
            panel_->buyOfferButton = AddButton("Buy", "Buy", p);
            panel_->loyaltyLabelParent = Create("Loyalty", p);
        });
        RunFrames(2);
    }
    ~IAPOfferTest() override {
        // The controller goes first and gets a frame to shut down while the store is still
        // installed. The store is then uninstalled before store_ frees it, so no pointer to a dead
        // store remains.
        engine.Destroy(&controller_->Owner());
        RunFrames(1);
        platform::PlatformStore::Install(nullptr);
        IAPController::SetReceiptKeyFile(std::nullopt);
        IAPProductDatabase::Clear();
        engine::i18n::Localization::Shared().SetLanguage("English");
    }

    template <typename T = IAPOffer>
    T* MakeOffer(std::string name) {
        T* offer = nullptr;
        Build([&] {
            offer = Create(name, uiRoot)->AddComponent<T>();
            offer->offerUI = panel_;
            offer->UNIQUE_OFFER_NAME_TERM = std::move(name);
            offer->percentOff = 0.5f;
            offer->iapProduct = product_;
            // The offer pays 100 points and the product 200 gems, so the tests can tell which of
            // the two paid out.
            offer->loyaltyPoints = 100;
            offer->loyaltyPointHandler = loyalty_;
        });
        RunFrames(1);
        return offer;
    }

    int Gems() const { return SupplyAssets::Gems().Amount(); }
    int Points() const { return loyalty_->Bank()->LoyaltyPoints(); }

    test::ScopedBankWorld world_;
    // Members are destroyed in reverse order, so the store, declared after the directory, is gone
    // before the directory is.
    test::TempDir dir_{"iap-offer"};
    std::unique_ptr<platform::SandboxStore> store_;
    IAPController* controller_ = nullptr;
    IAPProduct* product_ = nullptr;
    LoyaltyPointsUIParent* loyalty_ = nullptr;
    OfferUI* panel_ = nullptr;
    test::LogCapture log_;
};

TEST_F(IAPOfferTest, ShowsTheStorePriceInTheCulturesNumbers) {
    IAPOffer* offer = MakeOffer("Pack1");
    offer->ShowOffer();
    EXPECT_EQ(panel_->costLabel->Text(), "$1.99");
    // The price before the discount is worked back from the store's price: 1.99 / (1 - 0.5) =
    // 3.98.
    EXPECT_EQ(panel_->previousCostLabel->Text(), "$3.98");
    EXPECT_EQ(panel_->percentOffLabel->Text(), "50% off");
    EXPECT_TRUE(panel_->loyaltyLabelParent->ActiveSelf());

    ASSERT_TRUE(engine::i18n::Localization::Shared().SetLanguage("German"));
    ASSERT_TRUE(store_->SetCurrency("EUR"));
    // Shown again so that the labels are written anew for the changed language and currency.
    offer->ShowOffer();
    EXPECT_EQ(panel_->costLabel->Text(), "€1,83");
    // Worked back from the converted price: 1.83 / 0.5 = 3.66. The language decides the decimal
    // comma and the currency decides the sign.
    EXPECT_EQ(panel_->previousCostLabel->Text(), "€3,66");
}

TEST_F(IAPOfferTest, AnAcceptedPurchaseIsGrantedAndSavedAsPurchasedInTheFrameOfTheStoresAnswer) {
    IAPOffer* offer = MakeOffer("Pack1");
    offer->ShowOffer();
    ASSERT_TRUE(TapPath("OfferPanel/Buy"));
    EXPECT_FALSE(offer->HasBeenPurchased());  // pending until the store answers
    EXPECT_EQ(Gems(), 0);

    RunFrames(1);
    EXPECT_EQ(Gems(), 200);   // the product's grant
    EXPECT_EQ(Points(), 100);  // the offer's points
    EXPECT_TRUE(offer->HasBeenPurchased());
    EXPECT_TRUE(platform::ArrayPrefs::GetBool("Pack1HasBeenPurchased"));
    EXPECT_TRUE(platform::Prefs::Second().GetBool(IAPController::IAP_PURCHASED_KEY));

    // The handler was for that one purchase: the same product bought elsewhere adds no points.
    product_->PurchaseProduct();
    RunFrames(1);
    // The product grants its gems on each purchase, so 200 + 200 = 400, while the offer's points
    // stay at the 100 from its own sale.
    EXPECT_EQ(Gems(), 400);
    EXPECT_EQ(Points(), 100);
}

TEST_F(IAPOfferTest, AFailedOrForgedPurchaseGrantsNothingAndTheOfferStaysForSale) {
    IAPOffer* offer = MakeOffer("Pack1");
    offer->ShowOffer();
    // Applies to one purchase only: the next one below goes through without a reset.
    store_->nextPurchaseFailure = static_cast<int>(platform::PurchaseFailure::UserCancelled);
    ASSERT_TRUE(TapPath("OfferPanel/Buy"));
    RunFrames(1);
    EXPECT_EQ(Points(), 0);
    EXPECT_FALSE(offer->HasBeenPurchased());
    EXPECT_TRUE(panel_->Showing());

    // The cancelled press is forgotten: a later purchase of the product elsewhere does not sell it.
    product_->PurchaseProduct();
    RunFrames(1);
    EXPECT_EQ(Points(), 0);
    EXPECT_FALSE(offer->HasBeenPurchased());

    // The store reports this purchase as made, but its receipt fails the check, so neither the
    // product's grant nor the offer's points follow.
    store_->forgeNextReceipt = true;
    ASSERT_TRUE(TapPath("OfferPanel/Buy"));
    RunFrames(1);
    EXPECT_EQ(Gems(), 200);  // only the earlier purchase
    EXPECT_EQ(Points(), 0);
    EXPECT_FALSE(offer->HasBeenPurchased());
    // Shows that the receipt check refused the purchase, which the unchanged totals alone would
    // not tell from a cancelled one.
    EXPECT_TRUE(log_.HasSubstring("does not verify"));
}

TEST_F(IAPOfferTest, AStorePricedChestOfferGivesItsPointsAndOpensItsChest) {
    CountingChestOpener chests;
    // The opener is a local of this test, so it is unregistered again before it goes out of scope.
    engine::Service<IOfferChestOpener>::Register(&chests);
    // The same class sells for gems when it has a cost and a supply; here the product set in
    // MakeOffer makes the store the seller.
    auto* offer = MakeOffer<ChestOffer>("Chest1");
    offer->ShowOffer();
    ASSERT_TRUE(TapPath("OfferPanel/Buy"));
    RunFrames(1);
    EXPECT_EQ(chests.opened, 1);
    EXPECT_EQ(Points(), 100);
    EXPECT_TRUE(offer->HasBeenPurchased());
    engine::Service<IOfferChestOpener>::Unregister(&chests);
}

}  // namespace
