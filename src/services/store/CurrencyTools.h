#pragma once

#include <string>
#include <string_view>

namespace Kestrune {

// The symbol shown before a store price, by the store's ISO 4217 currency code.
class CurrencyTools {
public:
    // The code itself for a currency the table does not hold.
    static std::string GetCurrencySymbol(std::string_view isoCode);
};

}  // namespace Kestrune
