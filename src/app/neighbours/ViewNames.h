#pragma once

namespace Kestrune {

// Stand-in: the main-scene screens; only the first is used so far.
enum class ViewNames {
    Main = 0,
};

}  // namespace Kestrune
