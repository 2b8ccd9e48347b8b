#pragma once

#include <filesystem>
#include <string_view>

#include "wolves/currencies/Supply.h"

namespace Kestrune {

// The six supply assets: one shared Supply per currency for the whole run. Their names are editor
// data in assets/supplies.json; until it is loaded each carries its role as its name.
class SupplyAssets {
public:
    SupplyAssets() = delete;

    static Supply& Gold();
    static Supply& Gems();
    static Supply& Meat();
    static Supply& BreedOrbs();
    static Supply& EvolveOrbs();
    static Supply& Energy();
    // The supply of a field of supplies.json ("Gold", "Gems", "Meat", ...); none for any other name.
    static Supply* Find(std::string_view field);

    // Reads <assetsDirectory>/supplies.json. A missing or malformed file logs an error naming the file
    // and the field, changes nothing and returns false, so the start can stop.
    static bool Load(const std::filesystem::path& assetsDirectory);
};

}  // namespace Kestrune
