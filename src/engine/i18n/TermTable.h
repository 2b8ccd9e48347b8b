#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::i18n {

// One language's terms: term to text, read from a JSON object of strings.
class TermTable {
public:
    // Logs an error naming the file (and the field, when one is wrong) and returns none on a missing
    // or malformed file, so a half-read table never replaces a good one.
    static std::optional<TermTable> Load(const std::filesystem::path& file);
    static std::optional<TermTable> Parse(std::string_view json, std::string_view fileName);

    bool Has(std::string_view term) const { return texts_.find(term) != texts_.end(); }
    // None when the term is absent or its text is empty (an untranslated entry).
    std::optional<std::string> Find(std::string_view term) const;
    std::size_t Size() const { return texts_.size(); }
    const std::map<std::string, std::string, std::less<>>& Texts() const { return texts_; }

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace engine::i18n
