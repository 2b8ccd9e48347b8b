/*
 * Turns a JSON file into a term table in two steps: Load reads the bytes, and Parse checks them
 * and fills the map. A table is returned only after its last entry has passed.
 */
#include "engine/i18n/TermTable.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"

namespace engine::i18n {

std::optional<TermTable> TermTable::Load(const std::filesystem::path& file) {
    // Binary mode passes the bytes to the parser without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Term table '" + file.string() + "' could not be read");
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), file.string());
}

std::optional<TermTable> TermTable::Parse(std::string_view json, std::string_view fileName) {
    const std::string name(fileName);
    // With exceptions off, a syntax error comes back as a discarded value, which is tested next.
    auto root = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) {
        Log::Error("Term table '" + name + "' is not valid JSON");
        return std::nullopt;
    }
    if (!root.is_object()) {
        Log::Error("Term table '" + name + "' must be an object of term to text");
        return std::nullopt;
    }
    TermTable table;
    for (const auto& [term, text] : root.items()) {
        if (term.empty()) {
            Log::Error("Term table '" + name + "' has an empty term");
            // One bad entry rejects the whole table.
            return std::nullopt;
        }
        if (!text.is_string()) {
            Log::Error("Term table '" + name + "': field '" + term + "' must be a text");
            return std::nullopt;
        }
        table.texts_.emplace(term, text.get<std::string>());
    }
    return table;
}

std::optional<std::string> TermTable::Find(std::string_view term) const {
    auto it = texts_.find(term);
    // An entry with empty text reads as absent here, although Has still reports it.
    if (it == texts_.end() || it->second.empty()) return std::nullopt;
    return it->second;
}

}  // namespace engine::i18n
