/*
 * Gives quest tests a controlled world: a clock that moves when told to, a hub that keeps a record
 * of calls, and a scope that clears the global state quests depend on. The scope resets on
 * construction and again on destruction, so a test neither inherits wolves or preferences nor
 * leaves its own behind. Wolves must be added after the scope is built, or its reset discards
 * them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/time/TimeProvider.h"
#include "engine/Random.h"
#include "platform/PreferenceStores.h"
#include "progression/quests/BattleQuestDataGenerator.h"
#include "progression/quests/CharLevelQuestAssessor.h"
#include "progression/quests/IQuestHub.h"
#include "progression/quests/QuestWolfSet.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/levels/XPandLevelBank.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune::test {

// A game clock set by hand.
class ManualClock : public TimeProvider {
public:
    explicit ManualClock(platform::DateTime start) : now(start) {}
    platform::DateTime NowImpl() const override { return now; }
    // Public so that a test moves time by assigning it; it stands still otherwise.
    platform::DateTime now;
};

// A hub with real level banks that records the rewards it is asked for.
class FakeQuestHub : public IQuestHub {
public:
    PlayerXpBank* GetPlayerXpBank() override { return &playerXp; }
    XPandLevelBank* GetXpAndLevelBank() override { return &wolfXp; }
    void GrantLevelUpRewards(int level) override { levelRewards.push_back(level); }
    // Experience goes both into the running total and into the real player bank, so a reward can
    // raise the player's level as well. Gold and gems are not recorded.
    void GiveReward(int gold, int gems, int xp) override {
        givenXp += xp;
        playerXp.AddPlayerXP(xp);
    }
    void ShowGemIAP(int cost) override { gemOffers.push_back(cost); }
    // Stores an owned copy, because the view may not outlive the call.
    void ShowInfo(std::string_view term) override { infos.emplace_back(term); }
    engine::GameObject* CurrentWolf() override { return nullptr; }

    PlayerXpBank playerXp;
    XPandLevelBank wolfXp;
    std::vector<int> levelRewards;
    std::vector<int> gemOffers;
    std::vector<std::string> infos;
    int givenXp = 0;
};

// Fresh stores, no owned wolves and empty quest-wolf sets; put back the same way afterwards.
class QuestStateScope {
public:
    QuestStateScope() { Reset(); }
    ~QuestStateScope() { Reset(); }
    // Quest-wolf sets are cleared along with the roster so that no wolf of an earlier test still
    // counts as taken. Reseeding makes random draws start from the same point in each test.
    static void Reset() {
        platform::Prefs::ResetInMemory();
        CharacterManager::Instance().ClearCachedCharacterData();
        BattleQuestDataGenerator::currentCharactersUsedForQuests().Clear();
        CharLevelQuestAssessor::currentCharactersUsedForQuests().Clear();
        engine::Random::Shared().Seed(1);
    }
    // The name is built from the level, so wolves of equal level share a name and must be told
    // apart by pointer or ID.
    static std::shared_ptr<CharacterEntity> AddWolf(int habitat, int level, int evolution = 0, int kind = 1) {
        return CharacterManager::Instance().AddNewCharacter(
            habitat, CharacterDataContainer::GetCharacterData(kind), evolution,
            "Wolf" + std::to_string(level), Personality::Beta, level);
    }
};

}  // namespace Kestrune::test
