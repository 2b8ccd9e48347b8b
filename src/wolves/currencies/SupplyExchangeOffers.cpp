/*
 * Reads the exchange offers from JSON into one process-wide store, which Load fills and Offers
 * hands out, loading it on first use. Each entry passes through ReadSupply and ReadAmount, which
 * turn a supply name into a shared asset and a number into a bounded int. The first entry that
 * fails a check ends the load.
 */
#include "wolves/currencies/SupplyExchangeOffers.h"

#include <optional>
#include <string>

#include "engine/AssetFields.h"
#include "engine/AssetFiles.h"
#include "wolves/currencies/SupplyAssets.h"

namespace Kestrune {

namespace {

struct Store {
    std::vector<SupplyExchangeData> offers;
    // Records an attempt, not a success: after a failed load, Offers returns the list as it stands
    // without reading the file again.
    bool loaded = false;
};

// The function-local static is built on the first call, so callers don't depend on the
// initialisation order of other statics.
Store& Shared() {
    static Store store;
    return store;
}

// Null means the entry is unusable; an unknown name is reported under its full path, such as
// offers[2].givenSupply.
Supply* ReadSupply(engine::AssetFields& fields, const nlohmann::json& entry, const std::string& path,
                   const char* field) {
    const std::optional<std::string> name = fields.Text(entry, path, field);
    if (!name) return nullptr;
    Supply* supply = SupplyAssets::Find(*name);
    if (!supply) fields.Fail(path + "." + field, "'" + *name + "' names no supply of supplies.json");
    return supply;
}

std::optional<int> ReadAmount(engine::AssetFields& fields, const nlohmann::json& entry,
                              const std::string& path, const char* field) {
    // The upper bound fits a 32-bit int, so the cast below can't change the value.
    const std::optional<long long> amount = fields.WholeNumber(entry, path, field, 1, 1000000000);
    if (!amount) return std::nullopt;
    return static_cast<int>(*amount);
}

}  // namespace

bool SupplyExchangeOffers::Load(const std::filesystem::path& assetsDirectory) {
    Store& store = Shared();
    store.loaded = true;
    const auto root = engine::ReadJsonAsset(assetsDirectory / FILE_NAME, FILE_NAME, "(file): cannot be read");
    if (!root) return false;
    engine::AssetFields fields{std::string(FILE_NAME)};
    const nlohmann::json* list = fields.Require(*root, "", "offers", engine::AssetFields::Kind::List);
    if (!list) return false;
    // Every entry is checked before any is taken, so a bad file leaves the offers as they were.
    std::vector<SupplyExchangeData> offers;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string path = "offers[" + std::to_string(i) + "]";
        if (!fields.Check(entry, path, engine::AssetFields::Kind::Object)) return false;
        Supply* given = ReadSupply(fields, entry, path, "givenSupply");
        if (!given) return false;
        const auto numGiven = ReadAmount(fields, entry, path, "numGivenSupply");
        if (!numGiven) return false;
        Supply* received = ReadSupply(fields, entry, path, "recievedSupply");
        if (!received) return false;
        const auto numReceived = ReadAmount(fields, entry, path, "numRecievedSupply");
        if (!numReceived) return false;
        if (given == received) return fields.Fail(path + ".recievedSupply", "is the supply it is paid with");
        offers.emplace_back(*given, *numGiven, *received, *numReceived);
    }
    store.offers = std::move(offers);
    return true;
}

// The reference is to the store's own vector, so a later successful Load changes what it shows and
// invalidates iterators into it.
const std::vector<SupplyExchangeData>& SupplyExchangeOffers::Offers() {
    Store& store = Shared();
    if (!store.loaded) Load(KESTRUNE_ASSETS_DIR);
    return store.offers;
}

}  // namespace Kestrune
