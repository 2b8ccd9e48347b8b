/*
 * Drives the in-game store against a sandbox platform store and checks what purchases leave behind
 * in gems, flags, log lines and pending transactions. A purchase starts at a product, goes through
 * the controller, runs the grant function bound to that product and is confirmed to the platform
 * store in a later frame. The tests therefore step frames by hand and look at the state between
 * grant and confirmation. The fixture resets the static state (preferences, product table, gem
 * balance) around each test. A second StartStore acts as a restart, because it replaces scene and
 * store but keeps that state and the save directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Service.h"
#include "platform/InMemoryStores.h"
#include "platform/PreferenceStores.h"
#include "platform/SandboxStore.h"
#include "services/store/CurrencyTools.h"
#include "services/store/IAPController.h"
#include "services/store/IAPMessageController.h"
#include "services/store/IAPProduct.h"
#include "services/store/IAPProductDatabase.h"
#include "services/store/IAPProductMethods.h"
#include "services/store/PurchaseABTestValueSetter.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "wolves/currencies/SupplyAssets.h"

namespace {

using Kestrune::IAPController;
using Kestrune::IAPProduct;
using Kestrune::IAPProductDatabase;

constexpr const char* GEMS_1 = "plindor.qy.gems_1";
constexpr const char* BUNDLE_1 = "plindor.qy.bundle_1";

// The main scene's store as an editor lays it out: the service with its messages, a gem pack bound
// to the gem-pack table, a bundle, and the test-group setter beside the table.
class StoreServiceTest : public test::EngineFixture {
protected:
    StoreServiceTest() {
        // All shared state is set before StartStore, whose scene already works from it. With a
        // test group stored here, the group of a test does not hang on a random draw.
        platform::Prefs::ResetInMemory();
        // The first test group unless a test says otherwise.
        platform::Prefs::Second().SetBool(Kestrune::PurchaseABTestValueSetter::IS_B_SAMPLE_KEY, false);
        IAPProductDatabase::Clear();
        Kestrune::SupplyAssets::Gems().Initialize(0);
        // The key file is looked for in the same directory the sandbox store is given, so both
        // sides work with one key pair for the whole test, restarts included.
        IAPController::SetReceiptKeyFile(dir_.Path() / platform::ReceiptSigner::PUBLIC_KEY_FILE);
        StartStore();
    }
    ~StoreServiceTest() override {
        // The scene goes first: its service lets go of the platform store as it is destroyed.
        engine.Destroy(scene_);
        // Destroy needs a frame to take effect. The store must still be installed and alive during
        // it; store_ itself is freed only after this body has run.
        RunFrames(1);
        platform::PlatformStore::Install(nullptr);
        IAPController::SetReceiptKeyFile(std::nullopt);
        IAPProductDatabase::Clear();
        Kestrune::SupplyAssets::Gems().Initialize(0);
        platform::Prefs::ResetInMemory();
    }

    // A start of the game: a new platform store on the same save directory, a new scene.
    void StartStore(std::optional<platform::StoreInitFailure> initFailure = std::nullopt) {
        // Skipped on the first call, from the constructor. On a restart the old scene has to be
        // gone before the assignment to store_ below frees the store it was using.
        if (scene_) {
            engine.Destroy(scene_);
            RunFrames(1);
        }
        store_ = std::make_unique<platform::SandboxStore>(dir_.Path());
        store_->initFailure = initFailure;
        platform::PlatformStore::Install(store_.get());
        // Build holds back every OnCreate until the lambda has returned. The fields below are
        // filled in after AddComponent, so without the batch a component could be created with an
        // empty id or table.
        Build([&] {
            scene_ = Create("Main");
            engine::GameObject* service = Create("IAPController", scene_);
            controller_ = service->AddComponent<IAPController>();
            service->AddComponent<Kestrune::IAPMessageController>();
            engine::GameObject* table = Create("IAPProductMethods", scene_);
            methods_ = table->AddComponent<Kestrune::IAPProductMethods>();
            // Pack numbers count from 1 while the table counts from 0: pack 1 grants 100 gems and
            // pack 2 grants 550.
            methods_->gemPackageValues = {100, 550};
            methods_->loyaltyPointsValues = {10};
            gems_ = Product(GEMS_1, platform::StoreProductType::Consumable);
            // The lambda captures the fixture and reads methods_ when the purchase is granted, so
            // it uses the table of the current scene.
            gems_->productPurchaseMethod = [this] { methods_->AddGemPackage(1); };
            methods_->gemPackages = {gems_};
            bundle_ = Product(BUNDLE_1, platform::StoreProductType::NonConsumable);
            bundle_->productPurchaseMethod = [this] { ++bundleGrants_; };
            auto* setter = table->AddComponent<Kestrune::PurchaseABTestValueSetter>();
            setter->productMethods = methods_;
            // The setter lists just the gem pack, yet in the second group the bundle is renamed as
            // well, as the test of that group shows.
            setter->products = {gems_};
        });
        // The begin step, the store's answer with the purchases it delivers again, their confirmation.
        RunFrames(3);
    }

    // Meant to be called inside Build, so that id and type are in place before the product's
    // OnCreate runs.
    IAPProduct* Product(const std::string& id, platform::StoreProductType type) {
        auto* product = Create(id, scene_)->AddComponent<IAPProduct>();
        product->productID = id;
        product->productType = type;
        return product;
    }

    int Gems() const { return Kestrune::SupplyAssets::Gems().Amount(); }
    bool Flag(const char* key) const { return platform::Prefs::Second().GetBool(key); }

    test::TempDir dir_{"store-service"};
    // Owned here, while PlatformStore is handed the bare pointer; this is why the destructor
    // installs nullptr before the members are destroyed.
    std::unique_ptr<platform::SandboxStore> store_;
    // The engine owns the objects behind these pointers. StartStore points them at the new scene,
    // so a copy taken before a restart must not be used after it.
    engine::GameObject* scene_ = nullptr;
    IAPController* controller_ = nullptr;
    Kestrune::IAPProductMethods* methods_ = nullptr;
    IAPProduct* gems_ = nullptr;
    IAPProduct* bundle_ = nullptr;
    // Not reset by StartStore, so a bundle granted a second time after a restart would show up as
    // 2.
    int bundleGrants_ = 0;
};

// Takes the purchase one frame at a time: after the first frame the gems are granted but the
// transaction is still pending, and after the second it is confirmed.
TEST_F(StoreServiceTest, AnAcceptedGemPackGrantsItsGemsAndPointsAndSetsThePurchaseFlags) {
    ASSERT_TRUE(controller_->IsInitialized());
    gems_->PurchaseProduct();
    RunFrames(1);
    EXPECT_EQ(Gems(), 100);
    EXPECT_TRUE(Flag(IAPController::CONSUMABLE_PURCHASED_KEY));
    EXPECT_TRUE(Flag(IAPController::IAP_PURCHASED_KEY));
    EXPECT_TRUE(Flag(IAPProduct::CLICKED_BUY_CONSUMABLE));
    EXPECT_TRUE(log.Has("Store: Purchase Successful"));
    // The store hears of it once the frame of the grant has been saved.
    EXPECT_EQ(store_->PendingTransactions().size(), 1u);
    RunFrames(1);
    EXPECT_TRUE(store_->PendingTransactions().empty());
}

TEST_F(StoreServiceTest, TheSecondGroupBuysUnderTheSuffixedIdAndItsPacksGrantWhatTheyShow) {
    platform::Prefs::Second().SetBool(Kestrune::PurchaseABTestValueSetter::IS_B_SAMPLE_KEY, true);
    // The constructor has already built a scene for the first group. The group is applied while a
    // scene starts, so the changed preference needs a new one.
    StartStore();
    EXPECT_EQ(bundle_->productID, "plindor.qy.bundle_1_b");
    EXPECT_EQ(IAPProductDatabase::Find("plindor.qy.bundle_1_b"), bundle_);
    EXPECT_FALSE(IAPProductDatabase::Find(BUNDLE_1));
    // The pack shows 200 gems here although its table entry was set to 100. The last check of this
    // test compares the grant with the shown value, so the two cannot drift apart.
    EXPECT_EQ(gems_->currencyValue(), 200);

    // The bundle is bought before the gem pack on purpose: a consumable purchase sets both
    // consumable flags, and the two checks for false below would then fail.
    bundle_->PurchaseProduct();
    RunFrames(1);
    EXPECT_EQ(bundleGrants_, 1);
    EXPECT_FALSE(Flag(IAPController::CONSUMABLE_PURCHASED_KEY));
    EXPECT_TRUE(Flag(IAPController::IAP_PURCHASED_KEY));
    EXPECT_FALSE(Flag(IAPProduct::CLICKED_BUY_CONSUMABLE));

    gems_->PurchaseProduct();
    RunFrames(1);
    EXPECT_EQ(Gems(), gems_->currencyValue());
}

TEST_F(StoreServiceTest, NoDrawOnIosOrForAPlayerAlreadyInGameMode) {
    struct Case {
        const char* key;
        const char* value;
    };
    for (const Case& c : {Case{"Platform", "IOS"}, Case{"Mode", "Game"}}) {
        for (int seed = 0; seed < 8; ++seed) {
            // Clears any group kept from the round before, as a stored group would be returned
            // without a draw.
            platform::Prefs::ResetInMemory();
            platform::Prefs::Plain().SetString(c.key, c.value);
            engine::Random::Shared().Seed(seed);
            EXPECT_FALSE(Kestrune::PurchaseABTestValueSetter::IsBSample()) << c.key;
            // A player who is left out gets false as an answer, but no group is stored for them.
            EXPECT_FALSE(
                platform::Prefs::Second().HasKey(Kestrune::PurchaseABTestValueSetter::IS_B_SAMPLE_KEY));
        }
    }
    // Otherwise both groups are drawn, once.
    std::vector<bool> drawn;
    // Uses the same seeds 0 to 7 as above. Since they give both groups here, the false answers
    // above come from the platform or mode and not from the seeds.
    for (int seed = 0; seed < 8; ++seed) {
        platform::Prefs::ResetInMemory();
        engine::Random::Shared().Seed(seed);
        const bool first = Kestrune::PurchaseABTestValueSetter::IsBSample();
        // The second call has to return the first result instead of drawing again, or a player
        // could change groups between two calls.
        EXPECT_EQ(Kestrune::PurchaseABTestValueSetter::IsBSample(), first);
        drawn.push_back(first);
    }
    EXPECT_NE(std::count(drawn.begin(), drawn.end(), true), 0);
    EXPECT_NE(std::count(drawn.begin(), drawn.end(), false), 0);
}

TEST_F(StoreServiceTest, FailureReasonsShowTheirTerms) {
    struct Case {
        int reason;
        const char* term;
    };
    // Reasons 0, 4 and 7 have terms of their own, while 8 and -1 lie outside the known range on
    // either side and fall back to the general error term.
    for (const Case& c : {Case{0, "PurchaseReason_PurchasingUnavailable"},
                          Case{4, "PurchaseReason_UserCancelled"}, Case{7, "PurchaseReason_Unknown"},
                          Case{8, "PurchaseReason_Error"}, Case{-1, "PurchaseReason_Error"}}) {
        store_->nextPurchaseFailure = c.reason;
        gems_->PurchaseProduct();
        RunFrames(1);
        EXPECT_TRUE(log.Has(std::string("Store: ") + c.term)) << c.reason;
    }
    EXPECT_EQ(Gems(), 0);
}

// The click flag is set by the product before the controller is asked, so it is true even though
// no attempt is announced, nothing is granted and no transaction is opened.
TEST_F(StoreServiceTest, BeforeInitialisationAPurchaseOnlyMarksTheClick) {
    StartStore(platform::StoreInitFailure::PurchasingUnavailable);
    ASSERT_FALSE(controller_->IsInitialized());
    int attempts = 0;
    auto attempt = controller_->AttemptingPurchase.Subscribe([&] { ++attempts; });
    gems_->PurchaseProduct();
    RunFrames(1);
    EXPECT_EQ(attempts, 0);
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(Flag(IAPProduct::CLICKED_BUY_CONSUMABLE));
    EXPECT_FALSE(Flag(IAPController::IAP_PURCHASED_KEY));
    EXPECT_TRUE(store_->PendingTransactions().empty());
}

TEST_F(StoreServiceTest, AForgedReceiptGrantsNothingTellsThePlayerAndStaysPending) {
    store_->forgeNextReceipt = true;
    gems_->PurchaseProduct();
    RunFrames(1);
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(Flag(IAPController::IAP_PURCHASED_KEY));
    EXPECT_TRUE(log.Has("Store: PurchaseReason_SignatureInvalid"));
    EXPECT_EQ(store_->PendingTransactions().size(), 1u);
    // Still refused at the next start.
    StartStore();
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(store_->PendingTransactions().size(), 1u);
}

TEST_F(StoreServiceTest, AKillBetweenGrantAndConfirmDeliversAgainAndGrantsOnce) {
    // The grant goes through but its confirmation does not reach the store, which leaves the state
    // a kill between the two steps would leave.
    store_->loseAnswers = true;
    gems_->PurchaseProduct();
    RunFrames(1);
    EXPECT_EQ(Gems(), 100);
    ASSERT_EQ(store_->PendingTransactions().size(), 1u);
    StartStore();
    // The gem balance is not reset by StartStore, so a second grant of the same transaction would
    // give 200 here.
    EXPECT_EQ(Gems(), 100);
    EXPECT_TRUE(store_->PendingTransactions().empty());
}

// A save whose frames do not land while `failing` (a lock held by another program, a full disk).
class FailingSave final : public platform::PlainStore {
public:
    bool failing = false;
    bool HasKey(std::string_view key) const override { return kept_.HasKey(key); }
    int GetInt(std::string_view key, int value) const override { return kept_.GetInt(key, value); }
    void SetInt(std::string_view key, int value) override { kept_.SetInt(key, value); }
    std::string GetString(std::string_view key, std::string_view value) const override {
        return kept_.GetString(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override { kept_.SetString(key, value); }
    void DeleteKey(std::string_view key) override { kept_.DeleteKey(key); }
    void DeleteAll() override { kept_.DeleteAll(); }
    // Does nothing, so a flush cannot clear the unsaved state; `failing` alone decides what
    // HasUnsavedChanges reports. Values are still readable at once through kept_, as they would be
    // in a game whose disk write has not landed.
    void Flush() override {}
    bool HasUnsavedChanges() const override { return failing; }

private:
    platform::InMemoryPlainStore kept_;
};

TEST_F(StoreServiceTest, AGrantIsConfirmedToTheStoreOnlyOnceItsSaveHasLanded) {
    FailingSave save;
    engine::Service<platform::PlainStore>::Register(&save);
    save.failing = true;
    gems_->PurchaseProduct();
    // Two frames are enough to confirm a purchase when saving works. A third one shows that the
    // confirmation is held back and not merely late.
    RunFrames(3);
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(store_->PendingTransactions().size(), 1u);  // a kill now delivers it again

    save.failing = false;
    RunFrames(1);
    EXPECT_TRUE(store_->PendingTransactions().empty());
    EXPECT_EQ(Gems(), 100);
    // `save` lives on this test's stack and is gone before the fixture's destructor steps its last
    // frame and resets the preferences, so it must be unregistered here.
    engine::Service<platform::PlainStore>::Unregister(&save);
}

TEST_F(StoreServiceTest, GemPackNumbersOutsideTheTableGrantNothing) {
    // With two entries the valid numbers are 1 and 2, so these values cover zero, a negative
    // number and the first one past the end.
    for (int packageNum : {0, -1, 3}) {
        methods_->AddGemPackage(packageNum);
        EXPECT_EQ(Gems(), 0) << packageNum;
    }
    EXPECT_TRUE(log.Has("Package num incorrect. Check if products applied"));
    methods_->AddGemPackage(2);
    EXPECT_EQ(Gems(), 550);
}

TEST_F(StoreServiceTest, ADestroyedProductLeavesTheTable) {
    // The object is removed during the next frame, and bundle_ dangles from then on. The checks
    // below go by id and compare only gems_.
    engine.Destroy(&bundle_->Owner());
    RunFrames(1);
    EXPECT_FALSE(IAPProductDatabase::Find(BUNDLE_1));
    EXPECT_EQ(IAPProductDatabase::Find(GEMS_1), gems_);
}

TEST_F(StoreServiceTest, PricesShowTheCurrencySymbolAndTheLocalizedPrice) {
    store_->SetPrice(GEMS_1, 4.99);
    ASSERT_TRUE(store_->SetCurrency("EUR"));
    const auto metadata = gems_->GetProductMetadata();
    ASSERT_TRUE(metadata);
    EXPECT_EQ(Kestrune::CurrencyTools::GetCurrencySymbol(metadata->isoCurrencyCode), "€");
    // The price was set as 4.99 and is shown as 4,59, so a change of currency converts the amount
    // as well as changing the symbol and the decimal sign.
    EXPECT_EQ(metadata->localizedPriceString, "4,59 €");
}

}  // namespace
