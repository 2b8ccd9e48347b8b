/*
 * Keeps one process-wide store of wolf looks, filled from the JSON files of a folder the first
 * time it is asked for. Lookups, the id list and Register all load the folder first if that has
 * not happened yet. SetDirectory and Clear empty the store and drop the loaded flag, so the next
 * use reads the folder again.
 */
#include "wolves/bodies/WolfModelDataLibrary.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace Kestrune {

namespace {

struct Store {
    std::filesystem::path directory = std::filesystem::path(KESTRUNE_ASSETS_DIR) / "wolves";
    std::map<int, WolfModelData> kinds;
    bool loaded = false;
};

Store& Shared() {
    static Store store;
    return store;
}

// Adds one file's looks to the store, or logs the fault and leaves the store as it was.
bool LoadFile(const std::filesystem::path& path, Store& store) {
    const std::string file = path.filename().string();
    std::ifstream in(path);
    // Parsing with exceptions off gives a discarded value for bad text. A file that cannot be
    // opened reads as empty input and ends the same way.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        engine::Log::Error("wolves/" + file + ": (file): not valid JSON");
        return false;
    }
    auto data = WolfModelData::FromJson(json, file);
    if (!data) return false;
    // The first asset of a kind wins; a later one is logged and dropped.
    if (store.kinds.contains(data->kindId)) {
        engine::Log::Error("wolves/" + file + ": kind: " + std::to_string(data->kindId) +
                           " has another asset");
        return false;
    }
    store.kinds.emplace(data->kindId, std::move(*data));
    return true;
}

}  // namespace

bool WolfModelDataLibrary::LoadAll() {
    Store& store = Shared();
    // Set before any reading, so a missing folder or a bad asset is reported once and not again at
    // each Find.
    store.loaded = true;
    std::error_code error;
    if (!std::filesystem::is_directory(store.directory, error)) {
        engine::Log::Error("wolves: the folder " + store.directory.filename().string() + " is missing");
        return false;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(store.directory, error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified. Sorting fixes which of two assets for the same kind is kept,
    // and the order of the log.
    std::sort(files.begin(), files.end());
    bool ok = true;
    // LoadFile stands left of && so that it runs for each file, even after an earlier one failed.
    for (const auto& path : files) ok = LoadFile(path, store) && ok;
    for (int i = 0; i < CharacterDataContainer::GetNumOfCharacters(); ++i) {
        const int id = CharacterDataContainer::GetCharacterDataAtIndex(i).ID();
        if (!store.kinds.contains(id)) {
            engine::Log::Error("wolves: kind " + std::to_string(id) + " has no looks asset");
            ok = false;
        }
    }
    return ok;
}

// The pointer leads into the shared map. Loading or registering other kinds leaves it valid, but
// Clear and SetDirectory end its life.
const WolfModelData* WolfModelDataLibrary::Find(int kindId) {
    Store& store = Shared();
    if (!store.loaded) LoadAll();
    auto it = store.kinds.find(kindId);
    return it == store.kinds.end() ? nullptr : &it->second;
}

std::vector<int> WolfModelDataLibrary::KindIds() {
    Store& store = Shared();
    if (!store.loaded) LoadAll();
    std::vector<int> ids;
    for (const auto& [id, data] : store.kinds) ids.push_back(id);
    return ids;
}

void WolfModelDataLibrary::SetDirectory(std::filesystem::path directory) {
    Store& store = Shared();
    store.directory = std::move(directory);
    store.kinds.clear();
    store.loaded = false;
}

void WolfModelDataLibrary::Register(WolfModelData data) {
    Store& store = Shared();
    // Loading first lets the new looks replace the asset. Registered into an unloaded store, they
    // would make the later load reject that asset as a duplicate.
    if (!store.loaded) LoadAll();
    store.kinds.insert_or_assign(data.kindId, std::move(data));
}

void WolfModelDataLibrary::Clear() {
    Store& store = Shared();
    store.kinds.clear();
    store.loaded = false;
}

}  // namespace Kestrune
