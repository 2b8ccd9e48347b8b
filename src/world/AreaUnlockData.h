#pragma once

#include <map>
#include <string>
#include <string_view>

#include "abilities/EnvironmentArea.h"
#include "engine/Component.h"

namespace Kestrune {

// Per area: unlocked (earned by level, saved) and accessible (open in the world now, not saved). Home is
// both from the start and has no saved key.
class AreaUnlockData : public engine::Component {
public:
    static constexpr std::string_view areaUnlockKeyPretext = "Area_";

    AreaUnlockData();

    static std::string KeyOf(EnvironmentArea area);

    void LoadUnlockedAreas();
    // Writes every territory's flag, so the ten keys always say the same as the game.
    void SaveUnlockedAreas() const;
    bool IsAreaUnlocked(EnvironmentArea area) const;
    bool IsAreaAccessible(EnvironmentArea area) const;
    void UnlockArea(EnvironmentArea area);
    void StoreAreaAccessibility(EnvironmentArea area, bool accessible);

    std::map<EnvironmentArea, bool> areaLockStatesByArea;
    std::map<EnvironmentArea, bool> areaAccessibilitiesByArea;
};

}  // namespace Kestrune
