/*
 * Turns one parsed looks asset into a WolfModelData, checking each field before it is read. The
 * first fault is logged with the file and field name and ends the read with no result, so a caller
 * never gets half-filled looks. Fields are taken in a fixed order: kind, breed, the two materials,
 * then the extra parts.
 */
#include "wolves/bodies/WolfModelData.h"

#include <nlohmann/json.hpp>

#include "abilities/LevelUpRewardsGenerator.h"
#include "engine/AssetFields.h"

namespace Kestrune {

namespace {

engine::AssetFields Fields(const std::string& file) {
    return engine::AssetFields("wolves/" + file);
}

bool Fail(const std::string& file, const std::string& field, const std::string& problem) {
    return Fields(file).Fail(field, problem);
}

// Writes only the material's name, and only once the text is known to be present and not empty; on
// false, `out` is unchanged.
bool ReadMaterial(const nlohmann::json& json, const char* key, const std::string& file,
                  engine::Material& out) {
    if (!Fields(file).Require(json, "", key, engine::AssetFields::Kind::Text)) return false;
    if (json[key].get<std::string>().empty()) return Fail(file, key, "not a material name");
    out.name = json[key].get<std::string>();
    return true;
}

}  // namespace

std::optional<WolfModelData> WolfModelData::FromJson(const nlohmann::json& json, const std::string& file) {
    if (!json.is_object()) {
        Fail(file, "(file)", "not an object");
        return std::nullopt;
    }
    WolfModelData data;
    if (!Fields(file).Require(json, "", "kind", engine::AssetFields::Kind::WholeNumber)) return std::nullopt;
    data.kindId = json["kind"].get<int>();
    if (json.contains("wolfBreed")) {
        // The breed may be left out, which keeps WOLF1, but a breed that is present must convert.
        // The integer test comes first, so 1.0 or "1" is refused like an unknown number.
        const auto breed =
            json["wolfBreed"].is_number_integer() ? ToWolfBreed(json["wolfBreed"].get<int>()) : std::nullopt;
        if (!breed) {
            Fail(file, "wolfBreed", "not 1 or 2");
            return std::nullopt;
        }
        data.wolfBreed = *breed;
    }
    if (!ReadMaterial(json, "bodyMaterial", file, data.bodyMaterial) ||
        !ReadMaterial(json, "eyesMaterial", file, data.eyesMaterial))
        return std::nullopt;
    if (!json.contains("extraParts")) return data;
    const auto& parts = json["extraParts"];
    if (!Fields(file).Check(parts, "extraParts", engine::AssetFields::Kind::List)) return std::nullopt;
    // The part count may not exceed the number of cosmetic reward levels; a count equal to it
    // still passes.
    if (parts.size() > LevelUpRewardsGenerator::levelsForCosmeticRewards.size()) {
        Fail(file, "extraParts", "more parts than cosmetic reward levels");
        return std::nullopt;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string field = "extraParts[" + std::to_string(i) + "]";
        const auto& entry = parts[i];
        if (!Fields(file).Require(entry, field, "part", engine::AssetFields::Kind::Text)) return std::nullopt;
        const auto part = BodyPartFromName(entry["part"].get<std::string>());
        // Body and Eyes have their own required material fields above, so listing them here is
        // refused just like an unknown name.
        if (!part || *part == BodyPartNames::Body || *part == BodyPartNames::Eyes) {
            Fail(file, field + ".part", "'" + entry["part"].get<std::string>() + "' is not an extra part");
            return std::nullopt;
        }
        // Checked before Set, so a repeated part is reported and cannot silently replace the
        // earlier material.
        if (data.extraParts.Contains(*part)) {
            Fail(file, field + ".part", "'" + entry["part"].get<std::string>() + "' is listed twice");
            return std::nullopt;
        }
        engine::Material material;
        if (!ReadMaterial(entry, "material", file, material)) return std::nullopt;
        data.extraParts.Set(*part, material);
    }
    return data;
}

}  // namespace Kestrune
