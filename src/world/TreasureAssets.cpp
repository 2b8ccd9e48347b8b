/*
 * Turns the treasure JSON into a checked value, or into nothing. Main keeps the result of one
 * Load, Load reads the file and hands its root to Parse, and Parse goes through the fields in a
 * fixed order with a Reader. A Reader method that returns false has already logged the reason, so
 * its callers only pass the failure on. A caller therefore gets a complete set of assets or an
 * empty optional, not a half-filled one.
 */
#include "world/TreasureAssets.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/AssetFields.h"
#include "engine/AssetFiles.h"
#include "engine/Log.h"

namespace Kestrune {

namespace {

using nlohmann::json;
using Fields = engine::AssetFields;
using Kind = engine::AssetFields::Kind;

// Reads the fields, stopping at the first problem so the log has one clear line.
class Reader {
public:
    explicit Reader(std::string origin) : origin_(std::move(origin)) {}

    // Returns false so that a check can log and give up in a single return statement.
    bool Fail(const std::string& field, const std::string& problem) {
        engine::Log::Error(Fields::Line(origin_, field, problem));
        return false;
    }
    // An absent optional key succeeds and leaves `out` at its default. A key that is present must
    // hold a non-empty string, even when it is optional.
    bool Text(const json& object, const std::string& field, const char* key, std::string& out,
              bool required) {
        const auto it = object.find(key);
        if (it == object.end()) return required ? Fail(field + key, Fields::MissingOrNot(Kind::Text)) : true;
        if (!it->is_string())
            return Fail(field + key, required ? Fields::MissingOrNot(Kind::Text) : Fields::Not(Kind::Text));
        if (it->get_ref<const std::string&>().empty()) return Fail(field + key, "must be a non-empty text");
        out = it->get<std::string>();
        return true;
    }
    bool Number(const json& object, const std::string& field, const char* key, float& out, bool required) {
        const auto it = object.find(key);
        if (it == object.end())
            return required ? Fail(field + key, Fields::MissingOrNot(Kind::Number)) : true;
        if (!it->is_number() || !std::isfinite(it->get<double>()))
            return Fail(field + key,
                        required ? Fields::MissingOrNot(Kind::Number) : Fields::Not(Kind::Number));
        out = it->get<float>();
        return true;
    }
    bool List(const json& object, const char* key, const json*& out) {
        const auto it = object.find(key);
        if (it == object.end() || !it->is_array()) return Fail(key, Fields::MissingOrNot(Kind::List));
        if (it->empty()) return Fail(key, "must hold at least one entry");
        // Points into the parsed document, so it is valid only while the root is alive and
        // unchanged.
        out = &*it;
        return true;
    }

private:
    std::string origin_;
};

// `field` is the path of the entry, such as collectables[2]; adding ".type" lets the log name the
// exact spot.
bool ReadTemplate(Reader& reader, const json& entry, const std::string& field,
                  TreasureAssets::Template& out) {
    if (!entry.is_object()) return reader.Fail(field, Fields::Not(Kind::Object));
    std::string type;
    if (!reader.Text(entry, field + ".", "template", out.name, true) ||
        !reader.Text(entry, field + ".", "type", type, true))
        return false;
    const std::optional<CollectableType> kind = CollectableTypes::FromName(type);
    if (!kind)
        return reader.Fail(field + ".type",
                           "must be HORSESHOE, GEM, MEAT or QUEST_ITEM, not \"" + type + "\"");
    out.type = *kind;
    return true;
}

bool ReadPoint(Reader& reader, const json& entry, const std::string& field, TreasureAssets::Point& out) {
    if (!entry.is_object()) return reader.Fail(field, Fields::Not(Kind::Object));
    if (!reader.Text(entry, field + ".", "name", out.name, true)) return false;
    const auto position = entry.find("position");
    // The size is checked before the loop below indexes elements 0 to 2.
    if (position == entry.end() || !position->is_array() || position->size() != 3)
        return reader.Fail(field + ".position", "missing or not a list of 3 numbers");
    for (int i = 0; i < 3; ++i) {
        const json& value = (*position)[i];
        if (!value.is_number() || !std::isfinite(value.get<double>()))
            return reader.Fail(field + ".position", "missing or not a list of 3 numbers");
        out.position[i] = value.get<float>();
    }
    // Optional: without it the point keeps its facing of 0.
    return reader.Number(entry, field + ".", "facing", out.facing, false);
}

}  // namespace

std::optional<TreasureAssets> TreasureAssets::Parse(const json& root, const std::string& origin) {
    Reader reader(origin);
    if (!root.is_object()) {
        reader.Fail("(top)", Fields::Not(Kind::Object));
        return std::nullopt;
    }
    TreasureAssets assets;
    const auto perGroup = root.find("collectablesPerGroup");
    // The type test comes first because get would throw on a text value. 2.0 is refused too, since
    // the parser stores it as a floating-point number. The range is tested as long long before
    // narrowing, so 4294967297 fails here instead of possibly turning into 1 as an int.
    if (perGroup == root.end() || !perGroup->is_number_integer() || perGroup->get<long long>() < 1 ||
        perGroup->get<long long>() > 1000) {
        reader.Fail("collectablesPerGroup", "missing or not a whole number from 1 to 1000");
        return std::nullopt;
    }
    assets.collectablesPerGroup = perGroup->get<int>();

    const json* templates = nullptr;
    if (!reader.List(root, "collectables", templates)) return std::nullopt;
    for (std::size_t i = 0; i < templates->size(); ++i) {
        Template entry;
        if (!ReadTemplate(reader, (*templates)[i], "collectables[" + std::to_string(i) + "]", entry))
            return std::nullopt;
        assets.collectables.push_back(std::move(entry));
    }
    // All three are optional, and the first failure skips the rest. A missing triggerSize keeps
    // its default of 1, which passes the check that follows.
    if (!reader.Text(root, "", "collectParticle", assets.collectParticle, false) ||
        !reader.Text(root, "", "collectSound", assets.collectSound, false) ||
        !reader.Number(root, "", "triggerSize", assets.triggerSize, false))
        return std::nullopt;
    if (assets.triggerSize <= 0) {
        reader.Fail("triggerSize", "must be above 0");
        return std::nullopt;
    }

    const json* points = nullptr;
    if (!reader.List(root, "spawnPoints", points)) return std::nullopt;
    std::set<std::string> names;
    for (std::size_t i = 0; i < points->size(); ++i) {
        const std::string field = "spawnPoints[" + std::to_string(i) + "]";
        Point point;
        if (!ReadPoint(reader, (*points)[i], field, point)) return std::nullopt;
        // insert reports false for a name already in the set, so the second point with that name
        // is the one logged. Template names have no such check and may repeat.
        if (!names.insert(point.name).second) {
            reader.Fail(field + ".name", "\"" + point.name + "\" is used twice");
            return std::nullopt;
        }
        assets.spawnPoints.push_back(std::move(point));
    }
    return assets;
}

std::optional<TreasureAssets> TreasureAssets::Load(const std::filesystem::path& file) {
    const std::string origin = file.string();
    const std::optional<json> root = engine::ReadJsonAsset(file, origin, "the treasure file is missing");
    if (!root) return std::nullopt;
    return Parse(*root, origin);
}

const TreasureAssets* TreasureAssets::Main() {
    // A failed load is kept as well: later calls return null without reading the file or logging
    // again.
    static const std::optional<TreasureAssets> assets =
        Load(std::filesystem::path(KESTRUNE_ASSETS_DIR) / FILE_NAME);
    // Points into the static value, so callers may hold it but do not own it.
    return assets ? &*assets : nullptr;
}

}  // namespace Kestrune
