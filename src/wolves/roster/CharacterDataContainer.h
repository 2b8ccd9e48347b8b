#pragma once

#include <vector>

#include "wolves/roster/CharacterData.h"
#include "wolves/roster/Rarity.h"

namespace Kestrune {

// The fixed catalogue of the 46 wolf kinds, built on first use.
class CharacterDataContainer {
public:
    static constexpr int DOOMSHROUD_WOLF_ID = 101;
    static constexpr int ARCTIC_AREA_WOLF_ID = 102;
    static constexpr int GARMR_ID = 104;

    // The kind with that id; an id the catalogue lacks yields kind 0.
    static CharacterData& GetCharacterData(int charID);
    // The kind at that list position; an index outside the list yields the first kind.
    static CharacterData& GetCharacterDataAtIndex(int index);
    static int GetNumOfCharacters();
    // Ids of the kinds of that rarity that are not quest wolves, in list order.
    static std::vector<int> GetCharacterIDsByRarity(Rarity rarity);
    static CharacterData& GetLatestUnlockedCharacterData(int level);
    static CharacterData& GetCharacterUnlockedAtPlayerLevel(int level);
    // Whether the catalogue holds that id (GetCharacterData falls back to kind 0 otherwise).
    static bool Contains(int charID);
};

}  // namespace Kestrune
