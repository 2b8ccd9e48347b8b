#pragma once

namespace Kestrune {

// The shop's pages.
enum class WolfCategory { POPULAR = 0, COMMON = 1, ENDANGERED = 2, MIGHTY = 3, RARE = 4, HERO = 5 };

}  // namespace Kestrune
