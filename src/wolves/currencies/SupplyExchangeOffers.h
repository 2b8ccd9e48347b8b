#pragma once

#include <filesystem>
#include <vector>

#include "wolves/currencies/SupplyExchangeData.h"

namespace Kestrune {

// The exchange offers, editor data in assets/exchange_offers.json: a list of entries naming the
// supply paid and the supply received by their fields in supplies.json, with whole amounts of 1 or more.
class SupplyExchangeOffers {
public:
    static constexpr const char* FILE_NAME = "exchange_offers.json";

    SupplyExchangeOffers() = delete;

    // Reads <assetsDirectory>/exchange_offers.json. A missing or malformed file logs an error naming
    // the file and the field, keeps the offers as they were and returns false, so the start can stop.
    static bool Load(const std::filesystem::path& assetsDirectory);
    // The loaded offers; the first use without a load reads the shipped file.
    static const std::vector<SupplyExchangeData>& Offers();
};

}  // namespace Kestrune
