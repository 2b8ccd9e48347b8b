#pragma once

#include <memory>
#include <vector>

#include "abilities/AnimalType.h"
#include "abilities/EnvironmentArea.h"
#include "battle/BattleTeamEntityData.h"

namespace Kestrune {

class CharacterEntity;

// The hand-over record of the next battle, written by whoever starts it (the hunt, the progress
// quests) and read by the Battle state. Cleared on first use and when a hunt ends; each writer sets
// what it needs and leaves the rest as it was.
class BattleData {
public:
    BattleData() = delete;

    // The player's side (team 0) and the opponents (team 1).
    static BattleTeamEntityData& BattleTeam1Data();
    static void SetBattleTeam1Data(BattleTeamEntityData data);
    static BattleTeamEntityData& BattleTeam2Data();
    static void SetBattleTeam2Data(BattleTeamEntityData data);
    // The area whose arena placement is used.
    static EnvironmentArea BattleArea();
    static void SetBattleArea(EnvironmentArea area);
    // The pre-battle picker shows and the energy cost applies.
    static bool CanSelectTeam();
    static void SetCanSelectTeam(bool canSelect);
    static bool IsQuestBattle();
    static void SetIsQuestBattle(bool isQuestBattle);
    // Index of the battle's quest in the progress quest book.
    static int QuestBattleIndex();
    static void SetQuestBattleIndex(int index);
    // Reported to the daily quests and the timed event on a win.
    static Kestrune::AnimalType AnimalFought();
    static void SetAnimalFought(Kestrune::AnimalType animal);
    // Wolves already on the player's side, shown selected and locked by the picker.
    static std::vector<std::shared_ptr<CharacterEntity>>& LockedCharacters();
    static void SetLockedCharacters(std::vector<std::shared_ptr<CharacterEntity>> wolves);

    // Every member back to its default: each team three bulls from one level 1 record (a record of
    // its own per team), the Elephant arena, team choice on, no quest, bulls fought, nothing locked.
    // The default records never draw from the shared random source.
    static void ClearData();
};

}  // namespace Kestrune
