/*
 * Reads the supply exchange offers from a JSON file and keeps them in one store shared by the
 * whole program. Load checks each entry through ReadSupply and ReadAmount, which log the faulty
 * field, and swaps in the new list only when the whole file passes. Offers loads on first use if
 * nobody has done so.
 */
#include "wolves/SupplyExchangeOffers.h"

#include <optional>
#include <string>

#include "engine/AssetFiles.h"
#include "engine/Log.h"
#include "wolves/SupplyAssets.h"

namespace Kestrune {

namespace {

struct Store {
    std::vector<SupplyExchangeData> offers;
    // True once a load has been tried, whether or not it succeeded.
    bool loaded = false;
};

Store& Shared() {
    static Store store;
    return store;
}

// The constant false lets a check log its problem and leave Load in one statement.
bool Fail(const std::string& field, const std::string& problem) {
    engine::Log::Error(std::string(SupplyExchangeOffers::FILE_NAME) + ": " + field + ": " + problem);
    return false;
}

Supply* ReadSupply(const nlohmann::json& entry, const std::string& path, const char* field) {
    const auto it = entry.find(field);
    if (it == entry.end() || !it->is_string()) {
        Fail(path + "." + field, "missing or not a text");
        return nullptr;
    }
    Supply* supply = SupplyAssets::Find(it->get<std::string>());
    if (!supply)
        Fail(path + "." + field, "'" + it->get<std::string>() + "' names no supply of supplies.json");
    return supply;
}

std::optional<int> ReadAmount(const nlohmann::json& entry, const std::string& path, const char* field) {
    const auto it = entry.find(field);
    // The range is checked as long long before the cast, so 3000000000 is refused instead of being
    // narrowed to a wrong int. A value written as 2.0 is refused too, as it is not stored as an
    // integer.
    if (it == entry.end() || !it->is_number_integer() || it->get<long long>() < 1 ||
        it->get<long long>() > 1000000000) {
        Fail(path + "." + field, "missing or not a whole number from 1 to 1000000000");
        return std::nullopt;
    }
    return static_cast<int>(it->get<long long>());
}

}  // namespace

bool SupplyExchangeOffers::Load(const std::filesystem::path& assetsDirectory) {
    Store& store = Shared();
    // Set before reading, so a bad file is not read again at each call of Offers; calling Load
    // directly still retries.
    store.loaded = true;
    const auto root = engine::ReadJsonAsset(assetsDirectory / FILE_NAME, FILE_NAME, "(file): cannot be read");
    if (!root) return false;
    const auto list = root->find("offers");
    if (!root->is_object() || list == root->end() || !list->is_array())
        return Fail("offers", "missing or not a list");
    // Every entry is checked before any is taken, so a bad file leaves the offers as they were.
    std::vector<SupplyExchangeData> offers;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        // Indexes count from 0: a bad amount in the second entry is logged as
        // "offers[1].numGivenSupply".
        const std::string path = "offers[" + std::to_string(i) + "]";
        if (!entry.is_object()) return Fail(path, "not an object");
        Supply* given = ReadSupply(entry, path, "givenSupply");
        if (!given) return false;
        const auto numGiven = ReadAmount(entry, path, "numGivenSupply");
        if (!numGiven) return false;
        Supply* received = ReadSupply(entry, path, "recievedSupply");
        if (!received) return false;
        const auto numReceived = ReadAmount(entry, path, "numRecievedSupply");
        if (!numReceived) return false;
        if (given == received) return Fail(path + ".recievedSupply", "is the supply it is paid with");
        offers.emplace_back(*given, *numGiven, *received, *numReceived);
    }
    // References to single offers taken before this point are no longer valid.
    store.offers = std::move(offers);
    return true;
}

const std::vector<SupplyExchangeData>& SupplyExchangeOffers::Offers() {
    Store& store = Shared();
    if (!store.loaded) Load(KESTRUNE_ASSETS_DIR);
    return store.offers;
}

}  // namespace Kestrune
