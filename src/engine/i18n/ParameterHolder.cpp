/*
 * Stores a label's parameters in a vector searched by name, and after a change can ask the
 * TermBinding on the same object to render again.
 */
#include "engine/i18n/ParameterHolder.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/i18n/TermBinding.h"

namespace engine::i18n {

std::optional<std::string> ParameterHolder::Value(std::string_view name) const {
    auto it =
        std::find_if(parameters_.begin(), parameters_.end(), [&](const auto& p) { return p.name == name; });
    if (it == parameters_.end()) return std::nullopt;
    return it->value;
}

void ParameterHolder::AddIfMissing(const NamedParameter& parameter) {
    // An existing value wins over the new one.
    if (!Has(parameter.name)) parameters_.push_back(parameter);
}

void ParameterHolder::SetParameterValue(std::string_view name, std::string value, bool render) {
    auto it =
        std::find_if(parameters_.begin(), parameters_.end(), [&](const auto& p) { return p.name == name; });
    if (it == parameters_.end())
        parameters_.push_back({std::string(name), std::move(value)});
    else
        it->value = std::move(value);
    // Passing false lets a caller set several values and render once with the last.
    if (!render) return;
    // Without a binding the value is just stored.
    if (TermBinding* binding = Owner().GetComponent<TermBinding>()) binding->Render();
}

}  // namespace engine::i18n
