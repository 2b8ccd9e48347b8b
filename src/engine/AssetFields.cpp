#include "engine/AssetFields.h"

#include "engine/Log.h"

namespace engine {

bool AssetFields::Fail(const std::string& field, const std::string& problem) {
    ok_ = false;
    Log::Error(Line(file_, field, problem));
    return false;
}

std::string AssetFields::Path(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string AssetFields::Path(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

std::string_view AssetFields::Expected(Kind kind) {
    switch (kind) {
        case Kind::Text:
            return "a text";
        case Kind::Number:
            return "a number";
        case Kind::WholeNumber:
            return "a whole number";
        case Kind::Boolean:
            return "true or false";
        case Kind::List:
            return "a list";
        case Kind::Object:
            return "an object";
    }
    return "a value";
}

bool AssetFields::Is(const nlohmann::json& value, Kind kind) {
    switch (kind) {
        case Kind::Text:
            return value.is_string();
        case Kind::Number:
            return value.is_number();
        case Kind::WholeNumber:
            return value.is_number_integer();
        case Kind::Boolean:
            return value.is_boolean();
        case Kind::List:
            return value.is_array();
        case Kind::Object:
            return value.is_object();
    }
    return false;
}

const nlohmann::json* AssetFields::Require(const nlohmann::json& object, const std::string& path,
                                           std::string_view key, Kind kind) {
    const auto it = object.is_object() ? object.find(key) : object.end();
    if (it == object.end() || !Is(*it, kind)) {
        Fail(Path(path, key), MissingOrNot(kind));
        return nullptr;
    }
    return &*it;
}

const nlohmann::json* AssetFields::Optional(const nlohmann::json& object, const std::string& path,
                                            std::string_view key, Kind kind) {
    const auto it = object.is_object() ? object.find(key) : object.end();
    if (it == object.end()) return nullptr;
    return Check(*it, Path(path, key), kind) ? &*it : nullptr;
}

bool AssetFields::Check(const nlohmann::json& value, const std::string& field, Kind kind) {
    return Is(value, kind) || Fail(field, Not(kind));
}

std::optional<std::string> AssetFields::Text(const nlohmann::json& object, const std::string& path,
                                             std::string_view key) {
    const nlohmann::json* value = Require(object, path, key, Kind::Text);
    if (!value) return std::nullopt;
    return value->get<std::string>();
}

std::optional<long long> AssetFields::WholeNumber(const nlohmann::json& object, const std::string& path,
                                                  std::string_view key, long long min, long long max) {
    const auto it = object.is_object() ? object.find(key) : object.end();
    if (it == object.end() || !it->is_number_integer() || it->get<long long>() < min ||
        it->get<long long>() > max) {
        Fail(Path(path, key),
             "missing or not a whole number from " + std::to_string(min) + " to " + std::to_string(max));
        return std::nullopt;
    }
    return it->get<long long>();
}

}  // namespace engine
