#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "tutorial/cutscenes/CutsceneController.h"

namespace engine {
class AssetFields;
}

namespace Kestrune {

// The story's cutscenes as authored in assets/cutscenes: an index naming the intro and the files of
// the pre- and post-level slots ("" leaves a slot empty), and one file per cutscene:
//   {"cutsceneName": "...", "dialogueTerm": "Post1", "cutsceneCharacters": [1, 5],
//    "conversations": [{"startOnRightSide": false, "lines": [{"character": 1}, ...]}],
//    "objectsToSpawn": [{"objectTemplate": T, "spawnPos": [x,y,z], "spawnRot": [..], "spawnScale": [..]}],
//    "areasToUnlock": ["Bulls"], "timeline": {...a timeline asset...}}
// Everything is checked on reading, a line's cast id against the speakers of the cast; the first
// fault is logged as "FILE: FIELD: PROBLEM" and gives none.
struct CutsceneAssets {
    static constexpr const char* INDEX_FILE = "cutscenes.json";

    std::shared_ptr<const Cutscene> intro;
    CutsceneController::CutsceneSlots preLevel;
    CutsceneController::CutsceneSlots postLevel;

    static std::optional<CutsceneAssets> Load(const std::filesystem::path& directory);
    static std::shared_ptr<const Cutscene> ReadCutscene(const nlohmann::json& json,
                                                        engine::AssetFields& fields);
    // The shipped ones, read once; none when they do not read (logged).
    static const CutsceneAssets* Main();
    // Gives the scene's cutscene player the shipped cutscenes; without them it plays none.
    static void InstallInto(CutsceneController& controller);
};

}  // namespace Kestrune
