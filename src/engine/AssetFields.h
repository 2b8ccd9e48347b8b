#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Reads the fields of one JSON asset and logs every problem in one form, "FILE: FIELD: PROBLEM",
// where FIELD is the path into the file ("offers[1].givenSupply") and a value of the wrong kind
// names the kind expected: "missing or not a text" for a field, "not an object" for a value
// that is there (a list element, an optional field).
class AssetFields {
public:
    enum class Kind { Text = 0, Number = 1, WholeNumber = 2, Boolean = 3, List = 4, Object = 5 };

    explicit AssetFields(std::string file) : file_(std::move(file)) {}

    const std::string& File() const { return file_; }
    bool Ok() const { return ok_; }

    // Logs "FILE: FIELD: PROBLEM"; always false, so a reader can return it.
    bool Fail(const std::string& field, const std::string& problem);

    // "path.key", or "key" at the top of the file; "path[index]".
    static std::string Path(const std::string& path, std::string_view key);
    static std::string Path(const std::string& path, std::size_t index);
    // "a text", "a whole number", "true or false", ...
    static std::string_view Expected(Kind kind);
    static bool Is(const nlohmann::json& value, Kind kind);
    // The problems of a field without its kind: "missing or not a list"; of a value of another kind:
    // "not a list".
    static std::string MissingOrNot(Kind kind) { return "missing or not " + std::string(Expected(kind)); }
    static std::string Not(Kind kind) { return "not " + std::string(Expected(kind)); }
    // The one form of every line: "FILE: FIELD: PROBLEM".
    static std::string Line(const std::string& file, const std::string& field, const std::string& problem) {
        return file + ": " + field + ": " + problem;
    }

    // The field when `object` holds it with that kind; otherwise logs "missing or not KIND" and
    // gives null.
    const nlohmann::json* Require(const nlohmann::json& object, const std::string& path, std::string_view key,
                                  Kind kind);
    // Null without a word when the field is absent; logs "not KIND" when it is there of another kind.
    const nlohmann::json* Optional(const nlohmann::json& object, const std::string& path,
                                   std::string_view key, Kind kind);
    // A value that is there, such as a list element: logs "not KIND" when it is of another kind.
    bool Check(const nlohmann::json& value, const std::string& field, Kind kind);

    std::optional<std::string> Text(const nlohmann::json& object, const std::string& path,
                                    std::string_view key);
    // A whole number from min to max; otherwise "missing or not a whole number from MIN to MAX".
    std::optional<long long> WholeNumber(const nlohmann::json& object, const std::string& path,
                                         std::string_view key, long long min, long long max);

private:
    std::string file_;
    bool ok_ = true;
};

}  // namespace engine
