#include "engine/AssetFiles.h"

#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {

bool IsPlainAssetName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\:") == std::string_view::npos && name.find("..") == std::string_view::npos;
}

std::optional<nlohmann::json> ReadJsonAsset(const std::filesystem::path& file, const std::string& source,
                                            std::string_view missingText) {
    std::ifstream in(file);
    if (!in) {
        Log::Error(source + ": " + std::string(missingText));
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        Log::Error(source + ": not valid JSON");
        return std::nullopt;
    }
    return json;
}

}  // namespace engine
