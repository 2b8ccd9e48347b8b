#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "wolves/roster/ChestType.h"

namespace Kestrune {

// What an offer gives: a chest, a chest shown with its wolf and cards, or only its store product's
// grant (a store-priced pack, `IAPOffer`).
enum class OfferKind { Chest = 0, Bundle = 1, Pack = 2 };

struct OfferData {
    std::string name;  // UNIQUE_OFFER_NAME_TERM
    OfferKind kind = OfferKind::Chest;
    ChestType chest = ChestType::COMMON;  // a chest or bundle offer's chest
    int gems = 0;                         // the gem price; 0 for a store-priced offer
    std::string product;                  // the store product id of a store-priced offer
    int loyaltyPoints = 0;                // granted with a store purchase
    float percentOff = 0;
};

struct OfferGroupData {
    std::string prefix;
    bool special = false;
    int days = 3;
    std::vector<OfferData> offers;
};

// The offer groups, editor data in assets/offer_groups.json, in authoring order. An offer is priced
// in gems ("gems") or by a store product ("product", with its "loyaltyPoints"); its "kind" is
// "chest" (the default), "bundle" (both with a "chest") or "pack" (store-priced, no chest).
class OfferAssets {
public:
    static constexpr const char* FILE_NAME = "offer_groups.json";

    OfferAssets() = delete;

    // Reads <assetsDirectory>/offer_groups.json. A missing or malformed file, a discount outside
    // [0, 1), a length outside 1 to 30 days, an offer with no price or two, a pack with a chest or no
    // product, or a name used twice logs "FILE: FIELD: PROBLEM", keeps
    // what was loaded and returns false, so the start can stop.
    static bool Load(const std::filesystem::path& assetsDirectory);
    static const std::vector<OfferGroupData>& Groups();
};

}  // namespace Kestrune
