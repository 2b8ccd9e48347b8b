#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "abilities/Personality.h"
#include "core/util/EnumUtility.h"

namespace Kestrune {

// The four personalities for EnumUtility (random draws by the body keys).
template <>
struct EnumEntries<Personality> {
    static constexpr std::array<std::pair<Personality, std::string_view>, 4> entries = {{
        {Personality::Alpha, "Alpha"},
        {Personality::Beta, "Beta"},
        {Personality::Hunter, "Hunter"},
        {Personality::Omega, "Omega"},
    }};
};

}  // namespace Kestrune
