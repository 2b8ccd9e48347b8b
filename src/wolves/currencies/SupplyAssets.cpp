/*
 * Owns the shared supplies and gives them the names found in supplies.json. One table ties each
 * JSON field to its accessor and serves both Find and Load. Load works in two passes, first
 * checking and collecting the names, then assigning them; amounts and listeners are left alone.
 */
#include "wolves/currencies/SupplyAssets.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>

#include "engine/Log.h"

namespace Kestrune {

namespace {
struct Entry {
    const char* field;
    // A function rather than a reference, so the table can be constexpr and no Supply is built
    // until its accessor is called.
    Supply& (*supply)();
};
constexpr std::array<Entry, 6> ENTRIES = {{
    {"Gold", &SupplyAssets::Gold},
    {"Gems", &SupplyAssets::Gems},
    {"Meat", &SupplyAssets::Meat},
    {"BreedOrbs", &SupplyAssets::BreedOrbs},
    {"EvolveOrbs", &SupplyAssets::EvolveOrbs},
    {"Energy", &SupplyAssets::Energy},
}};
}  // namespace

// A function-local static is built on the first call, so other static initialisers may use it, and
// its address stays the same from then on.
Supply& SupplyAssets::Gold() {
    static Supply supply("Gold");
    return supply;
}
Supply& SupplyAssets::Gems() {
    static Supply supply("Gems");
    return supply;
}
Supply& SupplyAssets::Meat() {
    static Supply supply("Meat");
    return supply;
}
Supply& SupplyAssets::BreedOrbs() {
    static Supply supply("BreedOrbs");
    return supply;
}
Supply& SupplyAssets::EvolveOrbs() {
    static Supply supply("EvolveOrbs");
    return supply;
}
Supply& SupplyAssets::Energy() {
    static Supply supply("Energy");
    return supply;
}

// The match is exact and case-sensitive: "Energy" is found, "energy" gives nullptr.
Supply* SupplyAssets::Find(std::string_view field) {
    for (const Entry& entry : ENTRIES)
        if (field == entry.field) return &entry.supply();
    return nullptr;
}

bool SupplyAssets::Load(const std::filesystem::path& assetsDirectory) {
    const std::filesystem::path path = assetsDirectory / "supplies.json";
    const std::string file = "supplies.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("Supply assets: cannot read " + file);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a syntax error gives a discarded value, which the next test catches.
    const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error("Supply assets: " + file + " is not a JSON object");
        return false;
    }
    // Every name is checked before any is taken, so a bad file leaves all six as they were.
    std::array<std::string, ENTRIES.size()> names;
    for (std::size_t i = 0; i < ENTRIES.size(); ++i) {
        const auto it = root.find(ENTRIES[i].field);
        // The order matters: [] on a const JSON value requires the key to exist, so contains has
        // to be tested first.
        if (it == root.end() || !it->is_object() || !it->contains("name") || !(*it)["name"].is_string() ||
            (*it)["name"].get<std::string>().empty()) {
            engine::Log::Error("Supply assets: " + file + " field '" + ENTRIES[i].field +
                               ".name' is missing or not a text");
            return false;
        }
        names[i] = (*it)["name"].get<std::string>();
    }
    // Nothing can be refused any more at this point, so the names change together.
    for (std::size_t i = 0; i < ENTRIES.size(); ++i) ENTRIES[i].supply().SetName(std::move(names[i]));
    return true;
}

}  // namespace Kestrune
