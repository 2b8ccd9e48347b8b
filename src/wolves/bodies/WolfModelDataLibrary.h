#pragma once

#include <filesystem>
#include <vector>

#include "wolves/bodies/WolfModelData.h"

namespace Kestrune {

// The per-kind looks of assets/wolves, read once and shared: the scene's WolfModelDataHolder is filled
// from it, and through the holder the level-up rewards see each kind's extra parts.
class WolfModelDataLibrary {
public:
    WolfModelDataLibrary() = delete;

    // Reads every asset of the folder and checks that each catalogue kind has one. Faults are logged
    // naming the file and field; false when any was found (the good assets are kept).
    static bool LoadAll();
    // None for a kind without an asset. Loads the folder on first use.
    static const WolfModelData* Find(int kindId);
    // Every loaded kind id, ascending.
    static std::vector<int> KindIds();

    // Defaults to the source tree's assets/wolves. Forgets what was loaded.
    static void SetDirectory(std::filesystem::path directory);
    // Looks made by code; replaces the kind's asset.
    static void Register(WolfModelData data);
    static void Clear();
};

}  // namespace Kestrune
