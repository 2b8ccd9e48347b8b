/*
 * Matches wolves to a budget of feeds by adding up the cost of one level after another, and keeps
 * one shared set of held wolves that choosing and counting both consult. Choosing puts the wolf
 * into the set and ClearQuestCharacter takes it out, so a finished quest has to be cleared before
 * its wolf counts as free again.
 */
#include "progression/quests/CharLevelQuestAssessor.h"

#include <cmath>
#include <limits>

#include "progression/quests/QuestWolfSet.h"
#include "wolves/levels/XPandLevelBank.h"
#include "wolves/roster/CharacterManager.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

QuestWolfSet& CharLevelQuestAssessor::currentCharactersUsedForQuests() {
    static QuestWolfSet used;
    return used;
}

// Adds levels until the cap, MAX_LEVEL_GAINS or the budget is reached, and returns how far the
// cost lies from the budget; lower is better. With 10 feeds and levels costing 4, 5 and 6, spent
// goes 4, 9, 15, so levelGains is 3 and the result 5.
float CharLevelQuestAssessor::CalculateFitness(const CharacterEntity& wolf, int desiredFeeds,
                                               int& levelGains) {
    const int start = XPandLevelBank::CalculateWolfLevel(wolf);
    const int cap = wolf.GetCharacterMaxLevel();
    int spent = 0;
    levelGains = 0;
    if (desiredFeeds >= 1) {
        while (start + levelGains < cap) {
            spent += DifficultyCurves::GetNumFeedsToLevelFromXtoY(start + levelGains, start + levelGains + 1);
            ++levelGains;
            if (levelGains >= MAX_LEVEL_GAINS || spent >= desiredFeeds) break;
        }
    }
    return static_cast<float>(std::abs(spent - desiredFeeds));
}

std::shared_ptr<CharacterEntity> CharLevelQuestAssessor::ChooseBestCharacter(int desiredFeeds,
                                                                             int& levelGains) {
    const auto owned = CharacterManager::Instance().GetAllCharacters();
    levelGains = 1;
    if (owned.empty()) return nullptr;
    std::shared_ptr<CharacterEntity> choice = owned.front();
    float best = std::numeric_limits<float>::max();
    QuestWolfSet& used = currentCharactersUsedForQuests();
    for (const auto& wolf : owned) {
        if (used.Contains(wolf.get())) continue;
        int gains = 0;
        const float fitness = CalculateFitness(*wolf, desiredFeeds, gains);
        // On a tie the earlier wolf stays. A capped wolf spends nothing and scores the whole
        // budget, 10 for 10 feeds, so it loses to a wolf that spends 4 and scores 6.
        if (fitness < best) {
            best = fitness;
            choice = wolf;
            levelGains = gains;
        }
    }
    CharacterUsed(choice);
    return choice;
}

int CharLevelQuestAssessor::GetNumPossibleCharLevelQuests() {
    int count = 0;
    for (const auto& wolf : CharacterManager::Instance().GetAllCharacters())
        if (!currentCharactersUsedForQuests().Contains(wolf.get()) && !wolf->IsMaxLevel()) ++count;
    return count;
}

void CharLevelQuestAssessor::CharacterUsed(const std::shared_ptr<CharacterEntity>& wolf) {
    currentCharactersUsedForQuests().Add(wolf);
}

void CharLevelQuestAssessor::ClearQuestCharacter(const CharacterEntity* wolf) {
    currentCharactersUsedForQuests().Remove(wolf);
}

}  // namespace Kestrune
