#pragma once

#include <memory>
#include <optional>

#include "engine/Event.h"
#include "engine/Object.h"
#include "habitats/IQuestWolfUse.h"
#include "progression/quests/QuestBattleRequest.h"
#include "progression/quests/QuestCompleter.h"
#include "progression/quests/QuestController.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class BattleProgressQuest;
class PlayerLevelUpPanel;
class ProgressChestCurve;
class ProgressQuestModel;
struct ProgressQuestsList;

// The progress book's controller: the authored quests of the player's level, their chest across
// levels, the battle quests, and the experience a claim pays (which drives the level-up). It also
// keeps the quests' hold on owned wolves for the habitat screens.
class ProgressQuestController : public QuestController, public IQuestWolfUse {
public:
    // Editor data; the shipped assets when left unset.
    const ProgressQuestsList* questListsForEachLevel = nullptr;
    const ProgressChestCurve* progressChestCurve = nullptr;
    // Its children show once the top level is reached.
    engine::Ref<engine::GameObject> finishedGameParent;
    std::unique_ptr<QuestCompleter> questCompleter;

    // Raised when a battle quest starts; PendingQuestBattle holds what the battle needs.
    engine::Event<ProgressQuestController> BattleQuestStarted;
    void AnnounceBattleQuestStarted() { BattleQuestStarted.Raise(); }
    std::optional<QuestBattleRequest> PendingQuestBattle;

    void OnCreate() override;
    void OnDestroy() override;

    ProgressQuestModel* Book() const;
    void ClaimQuest(int questIndex, int xpReward);
    void FinishedQuestBattle(int questIndex);
    // The same count without the pending quest notice; true when the quest moved on.
    bool CountQuestBattle(int questIndex);
    bool ShowBuyLevelUpButton(int& cost) const;
    bool BuyLevelUp();
    void OpenChest();

    // IQuestWolfUse.
    bool ProgressQuestsUseChar(const CharacterEntity& wolf) const override;
    bool DailyQuestsUseChar(const CharacterEntity& wolf) const override;
    void ReplaceCharacterInQuests(const CharacterEntity& oldWolf,
                                  const std::shared_ptr<CharacterEntity>& newWolf) override;
    void WolvesRenumbered() override;

protected:
    void InitialiseQuestsModel() override;
    void InitialiseQuestChest() override;
    void IncreaseChestProgress() override;
    void SpawnQuestPanel(Quest& quest) override;
    void BattleQuestGoAction(Quest& quest) override;

private:
    const ProgressQuestsList& Lists() const;
    const ProgressChestCurve& Curve() const;
    // A team whose wolves are no longer all owned is chosen again and saved; false when no team can be.
    bool ResolveTeam(BattleProgressQuest& quest);
    QuestModel* DailyBook() const;

    // The scene's level-up panel, found once: a claim asks it whether the player levelled up.
    engine::Ref<PlayerLevelUpPanel> levelUpPanel_;
};

}  // namespace Kestrune
