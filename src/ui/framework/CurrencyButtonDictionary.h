#pragma once

#include <optional>
#include <vector>

#include "core/util/CurrencyName.h"
#include "ui/framework/CurrencyButtonInfo.h"

namespace Kestrune {

// The currency bar's buttons by currency, authored as two parallel lists; a currency listed twice
// keeps its first entry.
class CurrencyButtonDictionary {
public:
    std::vector<CurrencyName> keys;
    std::vector<CurrencyButtonInfo> values;

    void Add(CurrencyName name, CurrencyButtonInfo info) {
        keys.push_back(name);
        values.push_back(std::move(info));
    }
    // None for a currency it does not hold (or whose list entry has no value).
    std::optional<CurrencyButtonInfo> Find(CurrencyName name) const {
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i)
            if (keys[i] == name) return values[i];
        return std::nullopt;
    }
};

}  // namespace Kestrune
