#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

namespace engine {

// The navigation areas by number. An agent's area mask holds one bit per area it may cross.
// Walkers leave out "FlyOver" (ground only flyers cross) and "Jump" (links only flyers take); the
// links walkers jump lie in "Walkable", so a flyer that lands keeps them.
class NavMeshAreas {
public:
    static constexpr int kWalkable = 0;
    static constexpr int kNotWalkable = 1;
    static constexpr int kJump = 2;
    static constexpr int kFlyOver = 3;
    static constexpr std::array<std::string_view, 4> kNames = {"Walkable", "Not Walkable", "Jump", "FlyOver"};
    static constexpr int kAllAreas = ~0;
    static constexpr int kWalkerAreas = kAllAreas & ~(1 << kJump | 1 << kFlyOver);

    // -1 for an unknown name.
    static constexpr int GetAreaFromName(std::string_view name) {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            if (kNames[i] == name) return static_cast<int>(i);
        return -1;
    }
    static constexpr int Mask(std::initializer_list<std::string_view> names) {
        int mask = 0;
        for (std::string_view name : names)
            if (const int area = GetAreaFromName(name); area >= 0) mask |= 1 << area;
        return mask;
    }
};

}  // namespace engine
