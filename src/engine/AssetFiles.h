#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Asset names become file names, so only plain names are taken: no folders, no "..".
bool IsPlainAssetName(std::string_view name);

// Reads a JSON asset file. A missing file logs `source + ": " + missingText`, bad JSON logs
// `source + ": not valid JSON"`; both give none.
std::optional<nlohmann::json> ReadJsonAsset(const std::filesystem::path& file, const std::string& source,
                                            std::string_view missingText);

}  // namespace engine
