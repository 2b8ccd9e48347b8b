#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "wolves/roster/ChestType.h"

namespace Kestrune {

class IChestPrizeData;

// The chest assets of assets/chests (one file per kind, named after it), read and checked at start:
// every kind has an asset and every asset rolls for every player level. A fault stops the start with
// a line naming the file and the field; a failed load keeps the assets as they were.
class ChestAssets {
public:
    static constexpr std::string_view FOLDER = "chests";

    static bool Load(const std::filesystem::path& assetsDirectory);
    // Each kind's asset, shared by every prize database of the game (read only but for the opening
    // time, which only ever becomes its default). Read from the shipped assets when nothing loaded them.
    static const std::map<ChestType, std::shared_ptr<IChestPrizeData>>& Dictionary();
};

}  // namespace Kestrune
