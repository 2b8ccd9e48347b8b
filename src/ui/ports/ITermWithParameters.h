#pragma once

#include <optional>
#include <string>

#include "engine/i18n/NamedParameter.h"

namespace Kestrune {

// A term together with the named parameters its text needs, carried from the code that composes a
// text to the label that shows it.
class ITermWithParameters {
public:
    virtual ~ITermWithParameters() = default;
    virtual const std::string& term() const = 0;
    virtual const std::optional<engine::i18n::NamedParameters>& paramValue() const = 0;
};

}  // namespace Kestrune
