#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/i18n/NamedParameter.h"

namespace engine::i18n {

// The named parameters of one label, filled into the term its TermBinding shows. One value per
// name: setting a name again replaces its value.
class ParameterHolder : public Component {
public:
    const NamedParameters& Parameters() const { return parameters_; }
    std::optional<std::string> Value(std::string_view name) const;
    bool Has(std::string_view name) const { return Value(name).has_value(); }

    // Adds the name with its value unless the name is already there.
    void AddIfMissing(const NamedParameter& parameter);
    // Sets the value of the name (adding it when missing); with render, the label shows it at once.
    void SetParameterValue(std::string_view name, std::string value, bool render = true);

private:
    NamedParameters parameters_;
};

}  // namespace engine::i18n
