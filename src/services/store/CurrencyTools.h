#pragma once

#include <string>
#include <string_view>

namespace Kestrune {

// The symbol shown before a store price, by the store's ISO 4217 currency code, and the price's
// number as the player's culture (the game's current language) writes it.
class CurrencyTools {
public:
    // The code itself for a currency the table does not hold.
    static std::string GetCurrencySymbol(std::string_view isoCode);

    // The culture's decimal mark: a comma for the languages that write one, else a point.
    static char DecimalMark(std::string_view languageCode);
    // The shortest decimal text that reads back as the price ("1.99", "2", "299"), with the
    // culture's decimal mark and no grouping; with `decimals`, exactly that many decimals.
    static std::string PriceNumber(double price, std::string_view languageCode);
    static std::string PriceNumber(double price, int decimals, std::string_view languageCode);
    // The symbol of the code directly before the number, as every store price label shows it.
    static std::string PriceText(std::string_view isoCode, double price, std::string_view languageCode);
    // The same in the current language.
    static std::string PriceText(std::string_view isoCode, double price);
};

}  // namespace Kestrune
