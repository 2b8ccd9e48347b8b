#pragma once

#include <memory>

namespace Kestrune {

class CharacterEntity;
class QuestWolfSet;

// Picks the owned wolf whose next levels cost nearest a budget of feeds, and keeps the wolves that
// wolf-level quests of either book hold.
class CharLevelQuestAssessor {
public:
    CharLevelQuestAssessor() = delete;

    static constexpr int MAX_LEVEL_GAINS = 30;

    static QuestWolfSet& currentCharactersUsedForQuests();

    // The chosen wolf, now held; with every wolf held, the first with 1 gain. None without wolves.
    static std::shared_ptr<CharacterEntity> ChooseBestCharacter(int desiredFeeds, int& levelGains);
    static float CalculateFitness(const CharacterEntity& wolf, int desiredFeeds, int& levelGains);
    // Owned wolves below their cap that no wolf-level quest holds.
    static int GetNumPossibleCharLevelQuests();
    static void CharacterUsed(const std::shared_ptr<CharacterEntity>& wolf);
    static void ClearQuestCharacter(const CharacterEntity* wolf);
};

}  // namespace Kestrune
