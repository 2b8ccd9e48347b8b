/*
 * Keeps two flags for an area, unlocked and accessible, in two maps that do not follow one
 * another. Loading and saving touch the unlocked map alone, through the preference store.
 */
#include "world/AreaUnlockData.h"

#include "platform/PreferenceStores.h"

namespace Kestrune {

// Gives both maps an entry for every listed area, because loading and saving walk the existing
// entries and would skip a missing one.
AreaUnlockData::AreaUnlockData() {
    for (const auto& [area, name] : EnumEntries<EnvironmentArea>::entries) {
        areaLockStatesByArea[area] = area == EnvironmentArea::Home;
        areaAccessibilitiesByArea[area] = area == EnvironmentArea::Home;
    }
}

std::string AreaUnlockData::KeyOf(EnvironmentArea area) {
    return std::string(areaUnlockKeyPretext) + std::string(EnvironmentAreaName(area));
}

void AreaUnlockData::LoadUnlockedAreas() {
    // Home is passed over, since its key is never written and the false default would lock it.
    for (auto& [area, unlocked] : areaLockStatesByArea)
        if (area != EnvironmentArea::Home) unlocked = platform::Prefs::Second().GetBool(KeyOf(area), false);
}

void AreaUnlockData::SaveUnlockedAreas() const {
    for (const auto& [area, unlocked] : areaLockStatesByArea)
        if (area != EnvironmentArea::Home) platform::Prefs::Second().SetBool(KeyOf(area), unlocked);
}

bool AreaUnlockData::IsAreaUnlocked(EnvironmentArea area) const {
    const auto found = areaLockStatesByArea.find(area);
    return found != areaLockStatesByArea.end() && found->second;
}

bool AreaUnlockData::IsAreaAccessible(EnvironmentArea area) const {
    const auto found = areaAccessibilitiesByArea.find(area);
    return found != areaAccessibilitiesByArea.end() && found->second;
}

// Changes memory only; the unlock lasts past a reload once SaveUnlockedAreas has run.
void AreaUnlockData::UnlockArea(EnvironmentArea area) {
    areaLockStatesByArea[area] = true;
}

void AreaUnlockData::StoreAreaAccessibility(EnvironmentArea area, bool accessible) {
    areaAccessibilitiesByArea[area] = accessible;
}

}  // namespace Kestrune
