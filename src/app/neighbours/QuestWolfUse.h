#pragma once

namespace Kestrune {

class CharacterEntity;

// Stand-in for the quest books' hold on owned wolves (battle teams, wolf-level quests): no quest
// holds a wolf yet, so nothing is repointed when evolution removes one.
class QuestWolfUse {
public:
    static bool ProgressQuestsUseChar(const CharacterEntity&) { return false; }
    static bool DailyQuestsUseChar(const CharacterEntity&) { return false; }
    static void ReplaceCharacterInQuests(const CharacterEntity& oldCharacter, CharacterEntity& newCharacter) {
    }
};

}  // namespace Kestrune
