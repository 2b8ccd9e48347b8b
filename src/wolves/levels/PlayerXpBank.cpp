/*
 * Holds the level and the progress towards the next one; only the level is saved, and progress is
 * set from quest counts through InitialiseXP.
 */
#include "wolves/levels/PlayerXpBank.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "platform/PreferenceStores.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

int PlayerXpBank::MaxPlayerLevel() {
    return DifficultyCurves::MAX_PLAYER_LEVEL;
}

PlayerXpBank::PlayerXpBank() {
    const int stored = platform::Prefs::Second().GetInt(PLAYER_LEVEL_KEY, 1);
    const int level = std::clamp(stored, 1, MaxPlayerLevel());
    if (level != stored) {
        engine::Log::Error("Saved " + std::string(PLAYER_LEVEL_KEY) + " " + std::to_string(stored) +
                           " is outside 1.." + std::to_string(MaxPlayerLevel()) + "; loaded as " +
                           std::to_string(level));
    }
    SetPlayerLevel(level);
    CurrentXpForLevel = 0;
    // Quest counts are not known yet, so the target is one quest's worth until InitialiseXP runs.
    TotalXpForLevel = DifficultyCurves::GetXpPerQuest(playerLevel);
}

void PlayerXpBank::SetPlayerLevel(int value) {
    if (value < 1) return;
    playerLevel = std::min(value, MaxPlayerLevel());
}

void PlayerXpBank::AddPlayerXP(int xpToAdd) {
    if (xpToAdd < 0) return;
    const std::int64_t sum = static_cast<std::int64_t>(CurrentXpForLevel) + xpToAdd;
    CurrentXpForLevel = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
    // One step per call, with nothing subtracted: 250 added to 0 of 100 gains one level and leaves
    // 250 until InitialiseXP resets it.
    if (CurrentXpForLevel >= TotalXpForLevel && playerLevel < MaxPlayerLevel()) {
        ++playerLevel;
        platform::Prefs::Second().SetInt(PLAYER_LEVEL_KEY, playerLevel);
        // Announced before the experience notice, so a listener that rebuilds the progress here
        // does so before displays redraw.
        AnnouncePlayerLevel(playerLevel);
    }
    PlayerXPValueChanged.Raise();
}

void PlayerXpBank::InitialiseXP(int questsCompleted, int totalQuests) {
    const int perQuest = DifficultyCurves::GetXpPerQuest(playerLevel);
    if (totalQuests <= 0) {
        // With no quests both numbers are equal, which reads as a full bar rather than 0 of 0.
        CurrentXpForLevel = perQuest;
        TotalXpForLevel = perQuest;
        return;
    }
    CurrentXpForLevel = questsCompleted * perQuest;
    TotalXpForLevel = totalQuests * perQuest;
}

}  // namespace Kestrune
