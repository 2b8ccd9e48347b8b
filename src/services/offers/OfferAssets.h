#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "wolves/roster/ChestType.h"

namespace Kestrune {

struct OfferData {
    std::string name;  // UNIQUE_OFFER_NAME_TERM
    ChestType chest = ChestType::COMMON;
    int gems = 0;
    float percentOff = 0;
};

struct OfferGroupData {
    std::string prefix;
    bool special = false;
    int days = 3;
    std::vector<OfferData> offers;
};

// The offer groups, editor data in assets/offer_groups.json, in authoring order. Every offer is a
// gem-priced chest offer; store-priced packs wait for the store's side of the price.
class OfferAssets {
public:
    static constexpr const char* FILE_NAME = "offer_groups.json";

    OfferAssets() = delete;

    // Reads <assetsDirectory>/offer_groups.json. A missing or malformed file, a discount outside
    // [0, 1), a length outside 1 to 30 days or a name used twice logs "FILE: FIELD: PROBLEM", keeps
    // what was loaded and returns false, so the start can stop.
    static bool Load(const std::filesystem::path& assetsDirectory);
    static const std::vector<OfferGroupData>& Groups();
};

}  // namespace Kestrune
