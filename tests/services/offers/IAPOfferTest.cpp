#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
constexpr const char* BUNDLE_2 = "plindor.qy.bundle_2";
constexpr const char* GEMS = "plindor.qy.gems_1";

class CountingChestOpener : public IOfferChestOpener {
public:
    int opened = 0;
    bool OpenChest(ChestType, std::function<void()>) override {
        ++opened;
        return true;
    }
};

// A store-priced offer over the sandbox store: the main scene's store service, the bundle product
// with its grant of 200 gems (a second bundle with 600 and a gem pack with 100 beside it), the loyalty
// bank, and one offer panel.
class IAPOfferTest : public test::UIFixture {
protected:
    IAPOfferTest() {
        UseTerms(R"({"50% off": "{PERCENT} off"})", R"({"50% off": "{PERCENT} Rabatt"})");
        platform::Prefs::Second().SetBool(PurchaseABTestValueSetter::IS_B_SAMPLE_KEY, false);
        IAPProductDatabase::Clear();
        IAPController::SetReceiptKeyFile(dir_.Path() / platform::ReceiptSigner::PUBLIC_KEY_FILE);
        SupplyAssets::Gems().Initialize(0);
        Build([&] {
            loyalty_ = AddWidget("Loyalty")->AddComponent<LoyaltyPointsUIParent>();
            engine::GameObject* p = AddWidget("OfferPanel");
            panel_ = p->AddComponent<OfferUI>();
            panel_->costLabel = AddLabel("Cost", "", p);
            panel_->previousCostLabel = AddLabel("Previous", "", p);
            panel_->percentOffLabel = AddLabel("Percent", "", p);
            panel_->buyOfferButton = AddButton("Buy", "Buy", p);
            panel_->loyaltyLabelParent = Create("Loyalty", p);
        });
        StartGame();
    }
    ~IAPOfferTest() override {
        EndGame();
        platform::PlatformStore::Install(nullptr);
        IAPController::SetReceiptKeyFile(std::nullopt);
        IAPProductDatabase::Clear();
        engine::i18n::Localization::Shared().SetLanguage("English");
    }

    // A start of the game: a new sandbox store over the save directory, and the store service with
    // its products and the scene's offers (made by `offers`) built together, as the main scene is.
    void StartGame(const std::function<void()>& offers = {}) {
        EndGame();
        store_ = std::make_unique<platform::SandboxStore>(dir_.Path());
        store_->SetPrice(BUNDLE, 1.99);
        platform::PlatformStore::Install(store_.get());
        Build([&] {
            engine::GameObject* service = Create("IAPController");
            scene_.push_back(service);
            controller_ = service->AddComponent<IAPController>();
            product_ = Product(BUNDLE, 200);
            bundle2_ = Product(BUNDLE_2, 600);
            gemPack_ = Product(GEMS, 100);
            gemPack_->productType = platform::StoreProductType::Consumable;
            if (offers) offers();
        });
        // The begin step, the store's answer with the purchases it delivers again, their confirmation.
        RunFrames(3);
    }
    // The game killed at once: the store's answers still queued never reach it.
    void Kill() {
        store_->Detach(controller_);
        EndGame();
    }
    void EndGame() {
        for (engine::GameObject* object : scene_) engine.Destroy(object);
        scene_.clear();
        RunFrames(1);
        // Kept: the dead scene's service lets go of it as it is destroyed.
        if (store_) stores_.push_back(std::move(store_));
    }

    IAPProduct* Product(const std::string& id, int gems) {
        engine::GameObject* object = Create(id);
        scene_.push_back(object);
        auto* product = object->AddComponent<IAPProduct>();
        product->productID = id;
        product->productType = platform::StoreProductType::NonConsumable;
        product->productPurchaseMethod = [gems] { SupplyAssets::Gems().AddSupply(gems, true); };
        return product;
    }
    // Inside StartGame's build or one of its own.
    template <typename T = IAPOffer>
    T* AddOffer(std::string name, IAPProduct* product, int points = 100) {
        engine::GameObject* object = Create(name, uiRoot);
        scene_.push_back(object);
        T* offer = object->AddComponent<T>();
        offer->offerUI = panel_;
        offer->UNIQUE_OFFER_NAME_TERM = std::move(name);
        offer->percentOff = 0.5f;
        offer->iapProduct = product;
        offer->loyaltyPoints = points;
        offer->loyaltyPointHandler = loyalty_;
        return offer;
    }
    template <typename T = IAPOffer>
    T* MakeOffer(std::string name) {
        T* offer = nullptr;
        Build([&] { offer = AddOffer<T>(std::move(name), product_); });
        RunFrames(1);
        return offer;
    }

    int Gems() const { return SupplyAssets::Gems().Amount(); }
    int Points() const { return loyalty_->Bank()->LoyaltyPoints(); }

    test::ScopedBankWorld world_;
    test::TempDir dir_{"iap-offer"};
    std::unique_ptr<platform::SandboxStore> store_;
    std::vector<std::unique_ptr<platform::SandboxStore>> stores_;
    std::vector<engine::GameObject*> scene_;
    IAPController* controller_ = nullptr;
    IAPProduct* product_ = nullptr;
    IAPProduct* bundle2_ = nullptr;
    IAPProduct* gemPack_ = nullptr;
    LoyaltyPointsUIParent* loyalty_ = nullptr;
    OfferUI* panel_ = nullptr;
    test::LogCapture log_;
};

TEST_F(IAPOfferTest, ShowsTheStorePriceInTheCulturesNumbers) {
    IAPOffer* offer = MakeOffer("Pack1");
    offer->ShowOffer();
    EXPECT_EQ(panel_->costLabel->Text(), "$1.99");
    EXPECT_EQ(panel_->previousCostLabel->Text(), "$3.98");
    EXPECT_EQ(panel_->percentOffLabel->Text(), "50% off");
    EXPECT_TRUE(panel_->loyaltyLabelParent->ActiveSelf());

    ASSERT_TRUE(engine::i18n::Localization::Shared().SetLanguage("German"));
    ASSERT_TRUE(store_->SetCurrency("EUR"));
    offer->ShowOffer();
    EXPECT_EQ(panel_->costLabel->Text(), "€1,83");
    EXPECT_EQ(panel_->previousCostLabel->Text(), "€3,66");
}

TEST_F(IAPOfferTest, AnAcceptedPurchaseIsGrantedAndSavedAsPurchasedInTheFrameOfTheStoresAnswer) {
    IAPOffer* offer = MakeOffer("Pack1");
    offer->ShowOffer();
    ASSERT_TRUE(TapPath("OfferPanel/Buy"));
    EXPECT_FALSE(offer->HasBeenPurchased());  // pending until the store answers
    EXPECT_EQ(Gems(), 0);

    RunFrames(1);
    EXPECT_EQ(Gems(), 200);    // the product's grant
    EXPECT_EQ(Points(), 100);  // the offer's points
    EXPECT_TRUE(offer->HasBeenPurchased());
    EXPECT_TRUE(platform::ArrayPrefs::GetBool("Pack1HasBeenPurchased"));
    EXPECT_TRUE(platform::Prefs::Second().GetBool(IAPController::IAP_PURCHASED_KEY));

    // Every accepted purchase of the offer's product is the offer's, wherever it was started.
    product_->PurchaseProduct();
    RunFrames(1);
    EXPECT_EQ(Gems(), 400);
    EXPECT_EQ(Points(), 200);
}

TEST_F(IAPOfferTest, AFailedOrForgedPurchaseGrantsNothingAndTheOfferStaysForSale) {
    IAPOffer* offer = MakeOffer("Pack1");
    offer->ShowOffer();
    store_->nextPurchaseFailure = static_cast<int>(platform::PurchaseFailure::UserCancelled);
    ASSERT_TRUE(TapPath("OfferPanel/Buy"));
    RunFrames(1);
    EXPECT_EQ(Points(), 0);
    EXPECT_FALSE(offer->HasBeenPurchased());
    EXPECT_TRUE(panel_->Showing());

    store_->forgeNextReceipt = true;
    ASSERT_TRUE(TapPath("OfferPanel/Buy"));
    RunFrames(1);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Points(), 0);
    EXPECT_FALSE(offer->HasBeenPurchased());
    EXPECT_TRUE(log_.HasSubstring("does not verify"));
}

TEST_F(IAPOfferTest, AStorePricedChestOfferGivesItsPointsAndOpensItsChest) {
    CountingChestOpener chests;
    engine::Service<IOfferChestOpener>::Register(&chests);
    auto* offer = MakeOffer<ChestOffer>("Chest1");
    offer->ShowOffer();
    ASSERT_TRUE(TapPath("OfferPanel/Buy"));
    RunFrames(1);
    EXPECT_EQ(chests.opened, 1);
    EXPECT_EQ(Points(), 100);
    EXPECT_TRUE(offer->HasBeenPurchased());
    engine::Service<IOfferChestOpener>::Unregister(&chests);
}

TEST_F(IAPOfferTest, APurchaseCutOffByAKillIsGrantedWholeOnceAtTheNextStart) {
    CountingChestOpener chests;
    engine::Service<IOfferChestOpener>::Register(&chests);
    IAPOffer* pack = nullptr;
    ChestOffer* chest = nullptr;
    const auto offers = [&] {
        pack = AddOffer<IAPOffer>("Pack1", product_);
        chest = AddOffer<ChestOffer>("Chest1", bundle2_, 50);
    };
    StartGame(offers);

    // Charged by the store, then killed before the game heard of it.
    pack->ShowOffer();
    ASSERT_TRUE(TapPath("OfferPanel/Buy"));
    pack->HideOffer();
    chest->ShowOffer();
    ASSERT_TRUE(TapPath("OfferPanel/Buy"));
    gemPack_->PurchaseProduct();
    ASSERT_EQ(store_->PendingTransactions().size(), 3u);
    Kill();
    EXPECT_EQ(Gems(), 0);

    // The next start: each purchase comes again and is granted whole, in the frame it comes.
    StartGame(offers);
    EXPECT_EQ(Gems(), 200 + 600 + 100);
    EXPECT_EQ(Points(), 100 + 50);
    EXPECT_EQ(chests.opened, 1);
    EXPECT_TRUE(pack->HasBeenPurchased());
    EXPECT_TRUE(chest->HasBeenPurchased());
    EXPECT_TRUE(store_->PendingTransactions().empty());

    // Confirmed: a third start grants nothing more.
    StartGame(offers);
    EXPECT_EQ(Gems(), 900);
    EXPECT_EQ(Points(), 150);
    EXPECT_EQ(chests.opened, 1);
    EXPECT_TRUE(pack->HasBeenPurchased());
    engine::Service<IOfferChestOpener>::Unregister(&chests);
}

TEST_F(IAPOfferTest, AKillAfterTheGrantOnlyConfirmsItAtTheNextStart) {
    CountingChestOpener chests;
    engine::Service<IOfferChestOpener>::Register(&chests);
    ChestOffer* chest = nullptr;
    const auto offers = [&] { chest = AddOffer<ChestOffer>("Chest1", bundle2_, 50); };
    StartGame(offers);
    store_->loseAnswers = true;
    chest->ShowOffer();
    ASSERT_TRUE(TapPath("OfferPanel/Buy"));
    RunFrames(1);
    ASSERT_EQ(store_->PendingTransactions().size(), 1u);
    EXPECT_EQ(chests.opened, 1);

    StartGame(offers);
    EXPECT_EQ(Gems(), 600);
    EXPECT_EQ(Points(), 50);
    EXPECT_EQ(chests.opened, 1);
    EXPECT_TRUE(chest->HasBeenPurchased());
    EXPECT_TRUE(store_->PendingTransactions().empty());
    engine::Service<IOfferChestOpener>::Unregister(&chests);
}

}  // namespace
