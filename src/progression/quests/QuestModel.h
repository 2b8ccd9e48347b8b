#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/IntIdEventArgs.h"
#include "engine/Event.h"
#include "progression/quests/Quest.h"

namespace Kestrune {

class IQuestHub;

// A quest book: at most five quests with the saved arrays of their required quantities, progress,
// claimable and claimed flags (plain store, array layer, keys prefixed by the book's PrefsPrefix).
// A concrete book builds its list in SetCurrentQuestList and calls Build from its constructor.
class QuestModel {
public:
    static constexpr int MAX_QUESTS_PER_LEVEL = 5;
    static constexpr int EMPTY_QUEST = -1;
    static constexpr std::string_view QUEST_REQ_QUANTITY = "QuestReqQuantity";
    static constexpr std::string_view CURRENT_PROGRESS = "QuestProgress";
    static constexpr std::string_view CLAIMABLE_QUESTS = "QuestClaimable";
    static constexpr std::string_view CLAIMED_QUESTS = "QuestClaimed";

    explicit QuestModel(IQuestHub& hub);
    virtual ~QuestModel() = default;
    QuestModel(const QuestModel&) = delete;
    QuestModel& operator=(const QuestModel&) = delete;

    virtual std::string_view PrefsPrefix() const = 0;
    std::string Key(std::string_view suffix) const {
        return std::string(PrefsPrefix()) + std::string(suffix);
    }

    void LoadCurrentQuestsFromPrefs();
    // Progress and quantities of the list, -1 past it, then a flush of the plain store.
    void SaveCurrentQuestsToPrefs();
    void ClearQuestPrefs();

    const std::vector<std::unique_ptr<Quest>>& GetCurrentQuests() const { return currentQuestList; }
    int GetNumCurrentQuests() const { return static_cast<int>(currentQuestList.size()); }
    std::vector<Quest*> GetCurrentUnclaimedQuests() const;
    int GetNumClaimedQuests() const;
    bool IsQuestClaimable(int index) const;
    bool IsQuestClaimed(int index) const;
    // None for an index outside the list.
    Quest* QuestAt(int index) const;

    // The one way progress moves: never down, never past the required quantity; the claimable flag
    // is stored before the progress.
    void CheckQuantityMet(Quest& quest, int quantity);
    void CheckCurrentQuests();
    void SetClaimable(int index);
    // Stores the claimed flag; false, changing nothing, for an index outside the list or already
    // claimed, so a claim is paid once.
    bool ClaimQuest(int index);
    void RaiseOnNewQuests() { OnNewQuests.Raise(*this); }

    int CurrentPlayerLevel() const { return currentPlayerLevel; }

    engine::Event<QuestModel, QuestModel&> OnNewQuests;
    engine::Event<QuestModel, QuestModel&, const IntIdEventArgs&> OnQuestProgress;
    engine::Event<QuestModel, QuestModel&, const IntIdEventArgs&> OnQuestClaimed;

protected:
    // Reads the arrays, builds the list, checks quantities. Concrete constructors call it first.
    void Build();
    virtual void SetCurrentQuestList() = 0;
    int HubPlayerLevel() const;

    IQuestHub& oversightModel;
    int currentPlayerLevel = 1;
    std::vector<std::unique_ptr<Quest>> currentQuestList;
    std::vector<bool> claimable;
    std::vector<bool> claimed;
    std::vector<int> reqQuantities;
    std::vector<int> currentProgress;
};

}  // namespace Kestrune
