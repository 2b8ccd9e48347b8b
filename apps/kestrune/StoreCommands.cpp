/*
 * Installs a sandbox store as the platform's store and adds the `store` and `buy` commands and two
 * look fields around it. InstallStore first puts the store and the receipt key file in place, then
 * registers a shutdown step that takes both away again. `store` scripts the outcome of later
 * purchases by setting flags on the sandbox object, while `buy` goes through the game's own
 * product and controller, so a scripted outcome is met on the normal purchase path. The controller
 * is looked up at each use, because it belongs to the scene.
 */
#include "StoreCommands.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "FrontEnd.h"
#include "core/util/GameSettings.h"
#include "engine/Log.h"
#include "platform/SandboxStore.h"
#include "services/store/CurrencyPackPopup.h"
#include "services/store/IAPController.h"
#include "services/store/IAPMessageController.h"
#include "services/store/IAPProduct.h"
#include "services/store/IAPProductDatabase.h"
#include "services/store/VIPSubscriptionController.h"

namespace kestrune_app {

namespace {

Kestrune::IAPController* Controller(FrontEnd& frontEnd) {
    return frontEnd.Engine().FindObjectOfType<Kestrune::IAPController>();
}

// Accepts a name or a plain number. The position in NAMES is the number returned, so "cancelled"
// gives 4, and reordering the list would change which failure each word scripts.
std::optional<int> ReasonNumber(const std::string& word) {
    static constexpr const char* NAMES[] = {"unavailable", "pending",  "product",   "signature",
                                            "cancelled",   "declined", "duplicate", "unknown"};
    for (int i = 0; i < 8; ++i)
        if (word == NAMES[i]) return i;
    // std::stoi throws on a word without a number and on one too large for an int; both end as an
    // empty result.
    try {
        std::size_t used = 0;
        const int number = std::stoi(word, &used);
        // std::stoi stops at the first character it cannot use, so "4x" parses as 4 with one
        // character used out of two and is refused here.
        if (used == word.size()) return number;
    } catch (...) {
    }
    return std::nullopt;
}

bool ListStore(FrontEnd& frontEnd, std::string& error) {
    Kestrune::IAPController* controller = Controller(frontEnd);
    if (!controller) {
        error = "there is no store here";
        return false;
    }
    if (!controller->IsInitialized()) {
        error = "the store is not open";
        return false;
    }
    // Walks the game's product database rather than the store's list, so a product the store does
    // not know still gets a line, marked "(not sold)".
    for (const auto& [id, product] : Kestrune::IAPProductDatabase::productData()) {
        const std::optional<platform::StoreProduct> known = controller->GetStoreProduct(id);
        frontEnd.Out() << "  " << id << "  "
                       << (known ? known->metadata.localizedPriceString : std::string("(not sold)"));
        // Products that carry no gems have a currency value of zero, so the gem count is left out
        // for them.
        if (product->currencyValue() > 0) frontEnd.Out() << "  " << product->currencyValue() << " gems";
        if (known && !known->availableToPurchase) frontEnd.Out() << "  (unavailable)";
        frontEnd.Out() << '\n';
    }
    return true;
}

}  // namespace

void InstallStore(FrontEnd& frontEnd) {
    const std::filesystem::path saveDir = frontEnd.Settings().saveDir;
    // PlatformStore is handed a bare pointer, so something else must keep the store alive. The
    // shutdown step and the `store` command each capture this shared pointer, which holds the
    // object after InstallStore returns.
    auto store = std::make_shared<platform::SandboxStore>(saveDir);
    platform::PlatformStore::Install(store.get());
    const std::string& key = Kestrune::GameSettings::Shared().storeReceiptKey;
    // Without a key the set-up still goes on: the store opens to the commands, but the key file is
    // cleared and the log says that purchases cannot be granted.
    if (key.empty()) {
        engine::Log::Error("The settings name no store receipt key; no purchase can be granted");
        Kestrune::IAPController::SetReceiptKeyFile(std::nullopt);
    } else {
        const std::filesystem::path file(key);
        // A relative key is taken from the save directory, so "keys/store.key" becomes
        // saveDir/keys/store.key, whatever the working directory is.
        Kestrune::IAPController::SetReceiptKeyFile(file.is_absolute() ? file : saveDir / file);
    }
    // The installed pointer and the key file are static state that outlives this front end's
    // set-up. Both are cleared here while the captured pointer still holds the store, so the
    // platform is not left pointing at a destroyed object.
    frontEnd.AddShutdownStep([store] {
        platform::PlatformStore::Install(nullptr);
        Kestrune::IAPController::SetReceiptKeyFile(std::nullopt);
    });

    frontEnd.AddCommand(
        "store", "store [fail REASON | forge | lose]",
        "list the store's products with their prices; 'fail REASON' makes the next purchase fail (a number "
        "or "
        "unavailable, pending, product, signature, cancelled, declined, duplicate, unknown); 'forge' makes "
        "the next receipt fail its check; 'lose' keeps the store from hearing of granted purchases (as a "
        "kill "
        "between the grant and the confirmation would), so they come again at the next start",
        [&frontEnd, store](const FrontEnd::Args& args, std::string& error) {
            if (args.empty()) return ListStore(frontEnd, error);
            if (args.size() == 1 && args[0] == "lose") {
                // This flag is set here and no command in this file clears it again.
                store->loseAnswers = true;
                frontEnd.Out() << "The store will not hear that a purchase was granted, as after a kill\n";
                return true;
            }
            if (args.size() == 1 && args[0] == "forge") {
                store->forgeNextReceipt = true;
                frontEnd.Out() << "The next receipt will not verify\n";
                return true;
            }
            if (args.size() == 2 && args[0] == "fail") {
                const std::optional<int> reason = ReasonNumber(args[1]);
                if (!reason) {
                    error = "unknown failure reason '" + args[1] + "'";
                    return false;
                }
                // The number is only stored here; it takes effect when a purchase is made later,
                // for instance with `buy`.
                store->nextPurchaseFailure = *reason;
                frontEnd.Out() << "The next purchase fails: "
                               << Kestrune::IAPMessageController::FailureTerm(*reason) << '\n';
                return true;
            }
            error = "usage: store [fail REASON | forge | lose]";
            return false;
        });
    frontEnd.AddCommand("buy", "buy ID", "buy a product of the store (see 'store')",
                        [&frontEnd](const FrontEnd::Args& args, std::string& error) {
                            if (args.size() != 1) {
                                error = "usage: buy ID";
                                return false;
                            }
                            Kestrune::IAPProduct* product = Kestrune::IAPProductDatabase::Find(args[0]);
                            Kestrune::IAPController* controller = Controller(frontEnd);
                            // An unknown product and a scene without a store controller get the
                            // same answer. Both pointers must be tested before the calls below use
                            // them.
                            if (!product || !controller) {
                                error = "the store sells no '" + args[0] + "'";
                                return false;
                            }
                            if (!controller->IsInitialized()) {
                                error = "the store is not open";
                                return false;
                            }
                            // Success means that the purchase was asked for. Its outcome is not
                            // read here, so a scripted failure does not make the command itself
                            // fail.
                            product->PurchaseProduct();
                            return true;
                        });
    frontEnd.AddLookField("gem pack offer", []() -> std::optional<std::string> {
        Kestrune::CurrencyPackPopup* popup = engine::Service<Kestrune::CurrencyPackPopup>::Find();
        // A pack is found only through a popup that is showing, so once `pack` is set, `popup` is
        // known to be set too and GemsNeeded can be called below without another test.
        Kestrune::IAPProduct* pack = popup && popup->Showing() ? popup->CurrentProduct() : nullptr;
        if (!pack) return std::nullopt;
        const auto metadata = pack->GetProductMetadata();
        return pack->productID + ", " + std::to_string(pack->currencyValue()) + " gems for " +
               (metadata ? metadata->localizedPriceString : std::string("(no price)")) + " (" +
               std::to_string(popup->GemsNeeded()) + " missing)";
    });
    frontEnd.AddLookField("VIP subscription", []() -> std::optional<std::string> {
        Kestrune::VIPSubscriptionController* vip = Kestrune::VIPSubscriptionController::Instance();
        // Tier 0 counts as no subscription. The end date is tested here because the line below
        // dereferences it.
        if (!vip || vip->vipSubType() == 0 || !vip->SubEndDate()) return std::nullopt;
        return "tier " + std::to_string(vip->vipSubType()) + " until " + vip->SubEndDate()->ToText();
    });
}

}  // namespace kestrune_app
