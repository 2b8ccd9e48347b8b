#pragma once

#include <string>
#include <vector>

namespace engine::i18n {

// A value filled into a text's "{NAME}" placeholder.
struct NamedParameter {
    std::string name;
    std::string value;

    bool operator==(const NamedParameter&) const = default;
};

using NamedParameters = std::vector<NamedParameter>;

// Replaces every "{NAME}" with the value of the first parameter of that name; placeholders with no
// parameter stay as written, so a missing value shows up instead of vanishing.
std::string ApplyParameters(std::string_view text, const NamedParameters& parameters);

}  // namespace engine::i18n
