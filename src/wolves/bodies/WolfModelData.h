#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/render/Material.h"
#include "wolves/bodies/BodyPartMaterialDictionary.h"
#include "wolves/roster/WolfBreed.h"

namespace Kestrune {

// The looks of one wolf kind, authored per kind in assets/wolves: its adult template, body and eye
// materials and the optional parts the kind grows as it levels.
struct WolfModelData {
    int kindId = 0;
    WolfBreed wolfBreed = WolfBreed::WOLF1;
    engine::Material bodyMaterial;
    engine::Material eyesMaterial;
    BodyPartMaterialDictionary extraParts;

    // Reads one asset; a fault logs "wolves/FILE: FIELD: PROBLEM" and gives none.
    static std::optional<WolfModelData> FromJson(const nlohmann::json& json, const std::string& file);
};

}  // namespace Kestrune
