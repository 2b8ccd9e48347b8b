/*
 * Hands out controllers through one cache, a function-local static built on first use. Load checks
 * the cache, vets the name, then has ReadFile read, parse and check the asset. Register writes to
 * the same map, so a controller made in code is found before the disk is touched.
 */
#include "engine/animation/AnimatorControllerLibrary.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/AssetFiles.h"
#include "engine/Log.h"

namespace engine {

namespace {
struct Library {
    std::filesystem::path directory = std::filesystem::path(KESTRUNE_SOURCE_ASSETS_DIR) / "animation";
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> loaded;  // null: failed
};
Library& Shared() {
    static Library library;
    return library;
}

std::shared_ptr<const AnimatorController> ReadFile(const std::string& name) {
    const std::string source = "animation/" + name + ".json";
    const auto json = ReadJsonAsset(Shared().directory / (name + ".json"), source,
                                    "animator controller '" + name + "' not found");
    if (!json) return nullptr;
    auto controller = AnimatorController::Parse(*json, source);
    // The cache is keyed by the requested name, but Register keys by Name(); a mismatch would file
    // a controller under a name not its own.
    if (controller && controller->Name() != name) {
        Log::Error(source + ": name: '" + controller->Name() + "' does not match the file name");
        return nullptr;
    }
    return controller;
}
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorControllerLibrary::Load(std::string_view name) {
    auto& library = Shared();
    if (const auto it = library.loaded.find(name); it != library.loaded.end()) return it->second;
    // Must run before the name becomes part of a path. A refused name is not cached, so it is
    // logged again on each such request.
    if (!IsPlainAssetName(name)) {
        Log::Error("Animator controller name '" + std::string(name) + "' is not a plain asset name");
        return nullptr;
    }
    auto controller = ReadFile(std::string(name));
    library.loaded.emplace(std::string(name), controller);
    return controller;
}

void AnimatorControllerLibrary::Register(std::shared_ptr<const AnimatorController> controller) {
    if (!controller) return;
    Shared().loaded[controller->Name()] = std::move(controller);
}

void AnimatorControllerLibrary::SetDirectory(std::filesystem::path directory) {
    Shared().directory = std::move(directory);
    // Cached results, nulls included, came from the old directory. Controllers added through
    // Register are dropped too.
    Shared().loaded.clear();
}

const std::filesystem::path& AnimatorControllerLibrary::Directory() {
    return Shared().directory;
}

void AnimatorControllerLibrary::Clear() {
    Shared().loaded.clear();
}

}  // namespace engine
