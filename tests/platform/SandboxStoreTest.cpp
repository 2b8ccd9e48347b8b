/*
 * Takes a sandbox store through starts, purchases, failures and restarts, with a listener that
 * records what it is told and gives a scripted answer to each delivery. The store reports to its
 * listener when a frame runs. Keys and unfinished purchases are kept in the directory handed to
 * the store, so a second store on the same directory behaves as the next start of one install.
 * Receipts are checked separately, by a verifier built from the public key file in that directory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/SandboxStore.h"
#include "platform/StoreReceipt.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using platform::PurchaseProcessingResult;
using platform::SandboxStore;
using platform::StoreProduct;

// Records what the store says and answers purchases as told.
struct Listener final : platform::StoreListener {
    int initialized = 0;
    std::optional<platform::StoreInitFailure> initFailure;
    std::vector<StoreProduct> delivered;
    std::vector<int> failures;
    // Complete finishes a purchase during its delivery; Pending leaves it listed until
    // ConfirmPendingPurchase is called with its transaction id.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

    void OnInitialized() override { ++initialized; }
    void OnInitializeFailed(platform::StoreInitFailure reason) override { initFailure = reason; }
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase) override {
        delivered.push_back(purchase);
        return answer;
    }
    void OnPurchaseFailed(const StoreProduct&, int reason) override { failures.push_back(reason); }
};

const std::vector<platform::StoreProductDefinition> PRODUCTS{
    {"gems_1", platform::StoreProductType::Consumable}, {"vip", platform::StoreProductType::Subscription}};

class SandboxStoreTest : public test::EngineFixture {
protected:
    test::TempDir dir_{"sandbox-store"};
    Listener listener_;

    // Reads the key afresh from the directory, so it is called only after a store has worked
    // there; the result is empty when the file holds no usable key.
    std::optional<platform::ReceiptVerifier> Verifier() const {
        return platform::ReceiptVerifier::FromPublicKeyFile(dir_.Path() /
                                                            platform::ReceiptSigner::PUBLIC_KEY_FILE);
    }
};

TEST_F(SandboxStoreTest, InitialisationFailsWithTheScriptedReasonAndThenSucceeds) {
    SandboxStore store(dir_.Path());
    // The test never clears this, yet the last start below succeeds, so a scripted failure does
    // not outlive the attempts before it.
    store.initFailure = platform::StoreInitFailure::AppNotKnown;
    store.Initialize(PRODUCTS, &listener_);
    RunFrames(1);
    EXPECT_EQ(listener_.initFailure, platform::StoreInitFailure::AppNotKnown);
    EXPECT_FALSE(store.FindProduct("gems_1"));

    // An empty product list is a failure with its own reason, not a start with nothing for sale.
    store.Initialize({}, &listener_);
    RunFrames(1);
    EXPECT_EQ(listener_.initFailure, platform::StoreInitFailure::NoProductsAvailable);

    store.Initialize(PRODUCTS, &listener_);
    RunFrames(1);
    EXPECT_EQ(listener_.initialized, 1);
    ASSERT_TRUE(store.FindProduct("gems_1"));
    // Ids match as a whole; sharing the beginning "gems_1" is not enough.
    EXPECT_FALSE(store.FindProduct("gems_1_b"));
}

TEST_F(SandboxStoreTest, WritesPricesAsEachCurrencyDoes) {
    SandboxStore store(dir_.Path());
    // The price is set once, in dollars, and the other currencies are derived from it.
    store.SetPrice("gems_1", 4.99);
    store.Initialize(PRODUCTS, &listener_);
    RunFrames(1);
    struct Case {
        const char* currency;
        double price;
        const char* text;
    };
    for (const Case& c : {Case{"USD", 4.99, "$4.99"}, Case{"EUR", 4.59, "4,59 €"}, Case{"GBP", 3.94, "£3.94"},
                          Case{"JPY", 749, "¥749"}}) {
        ASSERT_TRUE(store.SetCurrency(c.currency));
        // Fetched again on each pass, because the amount, the text and the code all change with
        // the currency. The yen price is a whole number and its text has no decimals: 749 gives
        // "¥749".
        const platform::StoreProductMetadata price = store.FindProduct("gems_1")->metadata;
        EXPECT_DOUBLE_EQ(price.localizedPrice, c.price) << c.currency;
        EXPECT_EQ(price.localizedPriceString, c.text);
        EXPECT_EQ(price.isoCurrencyCode, c.currency);
    }
    // An unknown currency is refused by the return value.
    EXPECT_FALSE(store.SetCurrency("XXX"));
}

TEST_F(SandboxStoreTest, APurchaseCarriesAReceiptThatVerifiesAndAForgedOneDoesNot) {
    SandboxStore store(dir_.Path());
    store.Initialize(PRODUCTS, &listener_);
    RunFrames(1);
    store.InitiatePurchase("gems_1");
    // Set between two purchases of the same frame: the first receipt still verifies, so the flag
    // counts for the purchase started after it and not for the delivery of both.
    store.forgeNextReceipt = true;
    store.InitiatePurchase("gems_1");
    RunFrames(1);
    ASSERT_EQ(listener_.delivered.size(), 2u);
    const std::optional<platform::ReceiptVerifier> verifier = Verifier();
    ASSERT_TRUE(verifier);
    const auto receipt = verifier->Verify(listener_.delivered[0].receipt);
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->productId, "gems_1");
    // The receipt names the same transaction as the delivery, which ties the signed text to this
    // one purchase.
    EXPECT_EQ(receipt->transactionId, listener_.delivered[0].transactionId);
    EXPECT_FALSE(verifier->Verify(listener_.delivered[1].receipt));
    EXPECT_NE(listener_.delivered[0].transactionId, listener_.delivered[1].transactionId);

    // The private key is the owner's only.
    struct stat info {};
    ASSERT_EQ(::stat((dir_.Path() / platform::ReceiptSigner::PRIVATE_KEY_FILE).c_str(), &info), 0);
    // The mask drops the file type bits, leaving read and write for the owner and nothing for the
    // group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600);
}

TEST_F(SandboxStoreTest, TheVerifierRefusesMalformedReceiptsAndOtherKeys) {
    SandboxStore store(dir_.Path());
    store.Initialize(PRODUCTS, &listener_);
    RunFrames(1);
    store.InitiatePurchase("gems_1");
    RunFrames(1);
    // at() throws when nothing was delivered, which ends the test here and avoids reading past the
    // end.
    const std::string good = listener_.delivered.at(0).receipt;
    const std::optional<platform::ReceiptVerifier> verifier = Verifier();
    ASSERT_TRUE(verifier);
    // A receipt is a row of fields parted by '|' (version, product, transaction, signature), so
    // the signature is what follows the last bar.
    const std::string signature = good.substr(good.rfind('|') + 1);
    // Covers empty and missing fields, a signature that is not valid text, an added field, a cut
    // end and a very long input. The two entries that put the genuine signature behind another
    // version or product show that it covers those fields too.
    for (const std::string& bad :
         {std::string(), std::string("|||"), std::string("v1|gems_1|t|"), std::string("v1|gems_1|t|!!!!"),
          std::string("v2|gems_1|") + listener_.delivered[0].transactionId + "|" + signature,
          std::string("v1|vip|") + listener_.delivered[0].transactionId + "|" + signature, good + "|x",
          good.substr(0, good.size() - 4), std::string(100000, 'v')})
        EXPECT_FALSE(verifier->Verify(bad)) << bad.substr(0, 80);

    // Another install's key does not accept this install's receipts.
    test::TempDir other{"sandbox-store-other"};
    // Creates a key pair in the second directory without needing a store there.
    ASSERT_TRUE(platform::ReceiptSigner::LoadOrCreate(other.Path()));
    const auto foreign =
        platform::ReceiptVerifier::FromPublicKeyFile(other.Path() / platform::ReceiptSigner::PUBLIC_KEY_FILE);
    ASSERT_TRUE(foreign);
    EXPECT_FALSE(foreign->Verify(good));
    std::ofstream(other.Path() / "junk.pem") << "not a key";
    // A file that exists but holds no key gives no verifier, as opposed to one that refuses every
    // receipt.
    EXPECT_FALSE(platform::ReceiptVerifier::FromPublicKeyFile(other.Path() / "junk.pem"));
}

TEST_F(SandboxStoreTest, ScriptedFailuresAndUnavailableProductsDeliverNothing) {
    SandboxStore store(dir_.Path());
    store.unavailable.insert("vip");
    store.Initialize(PRODUCTS, &listener_);
    RunFrames(1);
    // An unavailable product is still listed; only its flag tells that it cannot be bought.
    EXPECT_FALSE(store.FindProduct("vip")->availableToPurchase);
    // The number is passed through to OnPurchaseFailed as the reason and applies to the next
    // purchase only.
    store.nextPurchaseFailure = 4;
    store.InitiatePurchase("gems_1");
    store.InitiatePurchase("unknown");
    RunFrames(1);
    // One entry for two attempts: the unknown id reports neither a failure nor a delivery.
    EXPECT_EQ(listener_.failures, std::vector<int>{4});
    EXPECT_TRUE(listener_.delivered.empty());
    EXPECT_TRUE(store.PendingTransactions().empty());
}

TEST_F(SandboxStoreTest, AnUnansweredPurchaseIsDeliveredAgainAtTheNextStartUntilConfirmed) {
    std::string transaction;
    {
        SandboxStore store(dir_.Path());
        // The listener does answer Complete, but the store acts as if the answer never came, so
        // the purchase stays unfinished when the store goes away.
        store.loseAnswers = true;
        store.Initialize(PRODUCTS, &listener_);
        RunFrames(1);
        store.InitiatePurchase("gems_1");
        RunFrames(1);
        ASSERT_EQ(listener_.delivered.size(), 1u);
        transaction = listener_.delivered[0].transactionId;
    }
    Listener next;
    next.answer = PurchaseProcessingResult::Pending;
    {
        SandboxStore store(dir_.Path());
        store.Initialize(PRODUCTS, &next);
        RunFrames(1);
        // Nothing was bought through this store yet: starting it was enough to deliver the
        // unfinished purchase again, under its old transaction id.
        ASSERT_EQ(next.delivered.size(), 1u);
        EXPECT_EQ(next.delivered[0].transactionId, transaction);
        // Answered with Pending, the purchase stays on the list until it is confirmed below.
        EXPECT_EQ(store.PendingTransactions(), std::vector<std::string>{transaction});
        store.ConfirmPendingPurchase(transaction);
        // A new purchase after a restart gets a new transaction id.
        next.answer = PurchaseProcessingResult::Complete;
        store.InitiatePurchase("gems_1");
        RunFrames(1);
        // Index 0 is the purchase delivered again at the start, so index 1 is the new one.
        EXPECT_NE(next.delivered.at(1).transactionId, transaction);
    }
    Listener last;
    SandboxStore store(dir_.Path());
    store.Initialize(PRODUCTS, &last);
    RunFrames(1);
    // One purchase was confirmed and the other completed, so the third start has nothing left to
    // deliver.
    EXPECT_TRUE(last.delivered.empty());
}

TEST_F(SandboxStoreTest, AnAnswerQueuedForAStoreThatIsGoneIsDropped) {
    {
        SandboxStore store(dir_.Path());
        store.Initialize(PRODUCTS, &listener_);
    }
    // The start's answer was queued before the store was destroyed; running it now must not reach
    // the listener.
    RunFrames(1);
    EXPECT_EQ(listener_.initialized, 0);
}

TEST_F(SandboxStoreTest, ADamagedPendingFileIsIgnored) {
    // Written before the store is made, so the store meets the damaged file at its start and must
    // still initialise, with no purchases to deliver again.
    std::ofstream(dir_.Path() / SandboxStore::PENDING_FILE) << "{not json";
    SandboxStore store(dir_.Path());
    store.Initialize(PRODUCTS, &listener_);
    RunFrames(1);
    EXPECT_EQ(listener_.initialized, 1);
    EXPECT_TRUE(listener_.delivered.empty());
}

}  // namespace
