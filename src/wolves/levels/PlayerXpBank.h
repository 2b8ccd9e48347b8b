#pragma once

#include <string_view>

#include "core/util/IntIdEventArgs.h"
#include "engine/Event.h"

namespace Kestrune {

// The player's level (saved) and the experience of the current level (rebuilt by the progress quest
// book at every start and level-up).
class PlayerXpBank {
public:
    static constexpr std::string_view PLAYER_LEVEL_KEY = "PlayerLevel";
    static int MaxPlayerLevel();

    // Loads the level; a stored level outside 1..MAX loads clamped into that range (logged).
    PlayerXpBank();
    PlayerXpBank(const PlayerXpBank&) = delete;
    PlayerXpBank& operator=(const PlayerXpBank&) = delete;

    int PlayerLevel() const { return playerLevel; }
    // A value below 1 is ignored; above the top level sets the top level. Saves and raises nothing.
    void SetPlayerLevel(int value);

    int CurrentXpForLevel = 0;
    int TotalXpForLevel = 0;

    // Negative amounts are ignored. Reaching the target raises the level by exactly one (saved).
    void AddPlayerXP(int xpToAdd);
    void InitialiseXP(int questsCompleted, int totalQuests);

    engine::Event<PlayerXpBank> PlayerXPValueChanged;
    engine::Event<PlayerXpBank, PlayerXpBank&, const IntIdEventArgs&>
        PlayerLevelChanged;  // the id is the new level
    void AnnouncePlayerLevel(int level) { PlayerLevelChanged.Raise(*this, IntIdEventArgs(level)); }

private:
    int playerLevel = 1;
};

}  // namespace Kestrune
