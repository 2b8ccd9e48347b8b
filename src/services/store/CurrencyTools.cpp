/*
 * Builds price text by joining a symbol from a fixed table to a number written with the language's
 * decimal mark. The number is formatted first, either in its shortest form or with a set count of
 * decimals, and its point is then swapped for the mark. Nothing is kept between calls; the
 * PriceText overload without a language looks up the current one each time.
 */
#include "services/store/CurrencyTools.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/i18n/Localization.h"

namespace Kestrune {

namespace {

// Both views point at string literals, which live as long as the program, so a row owns nothing.
struct Currency {
    std::string_view code;
    std::string_view symbol;
};

// Sorted by code. The Arabic-script abbreviations end with a right-to-left mark, so a price written
// after them keeps its reading order.
constexpr std::array<Currency, 103> CURRENCIES{{
    {"AED", "د.إ.\u200f"}, {"AFN", "؋ "},         {"ALL", "Lek"},        {"AMD", "դր."},
    {"ARS", "$"},          {"AUD", "$"},          {"AZN", "man."},       {"BAM", "KM"},
    {"BDT", "৳"},          {"BGN", "лв."},        {"BHD", "د.ب.\u200f"}, {"BND", "$"},
    {"BOB", "$b"},         {"BRL", "R$"},         {"BYR", "р."},         {"BZD", "BZ$"},
    {"CAD", "$"},          {"CHF", "fr."},        {"CLP", "$"},          {"CNY", "¥"},
    {"COP", "$"},          {"CRC", "₡"},          {"CSD", "Din."},       {"CZK", "Kč"},
    {"DKK", "kr."},        {"DOP", "RD$"},        {"DZD", "DZD"},        {"EEK", "kr"},
    {"EGP", "ج.م.\u200f"}, {"ETB", "ETB"},        {"EUR", "€"},          {"GBP", "£"},
    {"GEL", "Lari"},       {"GTQ", "Q"},          {"HKD", "HK$"},        {"HNL", "L."},
    {"HRK", "kn"},         {"HUF", "Ft"},         {"IDR", "Rp"},         {"ILS", "₪"},
    {"INR", "₹"},          {"IQD", "د.ع.\u200f"}, {"IRR", "ريال "},      {"ISK", "kr."},
    {"JMD", "J$"},         {"JOD", "د.ا.\u200f"}, {"JPY", "¥"},          {"KES", "S"},
    {"KGS", "сом"},        {"KHR", "៛"},          {"KRW", "₩"},          {"KWD", "د.ك.\u200f"},
    {"KZT", "Т"},          {"LAK", "₭"},          {"LBP", "ل.ل.\u200f"}, {"LKR", "රු."},
    {"LTL", "Lt"},         {"LVL", "Ls"},         {"LYD", "د.ل.\u200f"}, {"MAD", "د.م.\u200f"},
    {"MKD", "ден."},       {"MNT", "₮"},          {"MOP", "MOP"},        {"MVR", "ރ."},
    {"MXN", "$"},          {"MYR", "RM"},         {"NIO", "N"},          {"NOK", "kr"},
    {"NPR", "रु"},          {"NZD", "$"},          {"OMR", "ر.ع.\u200f"}, {"PAB", "B/."},
    {"PEN", "S/."},        {"PHP", "PhP"},        {"PKR", "Rs"},         {"PLN", "zł"},
    {"PYG", "Gs"},         {"QAR", "ر.ق.\u200f"}, {"RON", "lei"},        {"RSD", "Din."},
    {"RUB", "р."},         {"RWF", "RWF"},        {"SAR", "ر.س.\u200f"}, {"SEK", "kr"},
    {"SGD", "$"},          {"SYP", "ل.س.\u200f"}, {"THB", "฿"},          {"TJS", "т.р."},
    {"TMT", "m."},         {"TND", "د.ت.\u200f"}, {"TRY", "TL"},         {"TTD", "TT$"},
    {"TWD", "NT$"},        {"UAH", "₴"},          {"USD", "$"},          {"UYU", "$U"},
    {"UZS", "so'm"},       {"VEF", "Bs. F."},     {"VND", "₫"},          {"XOF", "XOF"},
    {"YER", "ر.ي.\u200f"}, {"ZAR", "R"},          {"ZWL", "Z$"},
}};

}  // namespace

// A binary search, which works only while the table stays sorted by code. It stops at the first
// code not less than the wanted one, so the equality check tells a hit from a gap: "EUA" lands on
// the EUR row and comes back as "EUA". Case counts too, so "usd" returns itself.
std::string CurrencyTools::GetCurrencySymbol(std::string_view isoCode) {
    const auto found =
        std::lower_bound(CURRENCIES.begin(), CURRENCIES.end(), isoCode,
                         [](const Currency& row, std::string_view code) { return row.code < code; });
    if (found == CURRENCIES.end() || found->code != isoCode) return std::string(isoCode);
    return std::string(found->symbol);
}

// Only the part before the first hyphen is compared, so "de-AT" counts as "de"; a code without a
// hyphen is compared whole. An empty or unlisted code gets a point.
char CurrencyTools::DecimalMark(std::string_view languageCode) {
    // The game's languages whose cultures write a decimal comma; the rest write a point.
    for (std::string_view comma : {"fr", "de", "it", "pt", "es", "ru", "pl", "sv"})
        if (languageCode.substr(0, languageCode.find('-')) == comma) return ',';
    return '.';
}

namespace {

// Replaces every point, which is right only because the number texts passed in have no grouping
// marks.
std::string WithMark(std::string text, char mark) {
    std::replace(text.begin(), text.end(), '.', mark);
    return text;
}

}  // namespace

std::string CurrencyTools::PriceNumber(double price, std::string_view languageCode) {
    // Infinity and NaN have no price to write.
    if (!std::isfinite(price)) return "?";
    char text[64];
    // Fixed notation keeps exponents out of the label: 2.0 gives "2" and 1.99 gives "1.99".
    const auto [end, error] = std::to_chars(text, text + sizeof text, price, std::chars_format::fixed);
    // Taken when the shortest text does not fit the buffer: 1e-70 would need 72 characters, so it
    // is written with two decimals as "0.00".
    if (error != std::errc()) return PriceNumber(price, 2, languageCode);
    return WithMark(std::string(text, end), DecimalMark(languageCode));
}

std::string CurrencyTools::PriceNumber(double price, int decimals, std::string_view languageCode) {
    if (!std::isfinite(price)) return "?";
    char text[64];
    // The count is held between 0 and 9, so -1 writes no decimals and 12 writes nine. In "de", 4.5
    // with two decimals becomes "4,50".
    std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 9), price);
    return WithMark(text, DecimalMark(languageCode));
}

// For "EUR", 1.99 and "fr" this gives "€1,99"; the symbol's place does not change with the
// language.
std::string CurrencyTools::PriceText(std::string_view isoCode, double price, std::string_view languageCode) {
    return GetCurrencySymbol(isoCode) + PriceNumber(price, languageCode);
}

std::string CurrencyTools::PriceText(std::string_view isoCode, double price) {
    return PriceText(isoCode, price, engine::i18n::Localization::Shared().CurrentLanguageCode());
}

}  // namespace Kestrune
