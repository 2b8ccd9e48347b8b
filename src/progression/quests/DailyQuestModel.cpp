/*
 * Decides whether the day's saved quests still stand or new ones must be dealt, and keeps quests,
 * timer and chest in step. Loading ends in one of three states: a waiting chest with no quests,
 * the saved day, or a new deal. A deal clears the old data, restarts the timer, shuffles the
 * candidates, shares the feed budget among those dealt, makes the chest and saves, and only then
 * tells its listeners.
 */
#include "progression/quests/DailyQuestModel.h"

#include "core/util/RandomUtility.h"
#include "engine/Log.h"
#include "platform/ArrayPrefs.h"
#include "progression/quests/DailyChestBank.h"
#include "progression/quests/DailyQuestDefCreator.h"
#include "progression/quests/DailyQuestFactory.h"
#include "progression/quests/IQuestHub.h"
#include "progression/quests/QuestBudgets.h"
#include "wolves/levels/PlayerXpBank.h"

namespace Kestrune {

DailyQuestModel::DailyQuestModel(IQuestHub& hub) : QuestModel(hub) {
    Build();
    if (PlayerXpBank* bank = oversightModel.GetPlayerXpBank()) {
        levelConnection_ = bank->PlayerLevelChanged.Subscribe(
            [this](PlayerXpBank&, const IntIdEventArgs& args) { OnLevelUp(args.ID); });
    }
}

// Counts up to the first empty slot, so two kinds, a gap and another kind give 2. A list without a
// gap counts in full, up to MAX_QUESTS_PER_LEVEL.
int DailyQuestModel::GetNumQuestsInArray(const std::vector<int>& types) {
    for (std::size_t i = 0; i < types.size() && i < static_cast<std::size_t>(MAX_QUESTS_PER_LEVEL); ++i)
        if (types[i] == EMPTY_QUEST) return static_cast<int>(i);
    return std::min(static_cast<int>(types.size()), MAX_QUESTS_PER_LEVEL);
}

std::shared_ptr<CountdownTimer> DailyQuestModel::GetCountdownTimer() const {
    return dailyEvent ? dailyEvent->ExpiryTimer() : nullptr;
}

void DailyQuestModel::SetCurrentQuestList() {
    currentQuestList.clear();
    bool hadStoredTime = false;
    dailyEvent = TimedEvent::LoadTimedEvent(DAILY_QUEST_EXPIRY, DailyQuestPeriod, hadStoredTime);
    // An earned chest outlasts its day, so no quests are loaded or dealt beside it; 1 of 1 shows
    // it as full. The timed event is loaded before this, so the countdown exists in this state
    // too.
    if (DailyChestBank::ChestAvailable()) {
        CurrentQuestChest = DailyChestBank::LoadDailyChest(1, 1);
        return;
    }
    const auto types = platform::ArrayPrefs::GetIntArray(Key(QUEST_TYPES), EMPTY_QUEST, MAX_QUESTS_PER_LEVEL);
    // LoadDailyQuests stands last because it fills the quest list; the cheaper tests must first
    // show that a saved day exists and is still running.
    if (GetNumQuestsInArray(types) > 0 && dailyEvent && !dailyEvent->EventIsOver() && hadStoredTime &&
        LoadDailyQuests(types))
        return;
    CreateNewDailyQuests();
}

// Expects reqQuantities and currentProgress to be filled already, with a slot for each kind read.
// One bad slot rejects the day: the quests loaded so far are cleared, and false makes the caller
// deal anew.
bool DailyQuestModel::LoadDailyQuests(const std::vector<int>& types) {
    for (std::size_t i = 0; i < types.size() && i < static_cast<std::size_t>(MAX_QUESTS_PER_LEVEL); ++i) {
        if (types[i] == EMPTY_QUEST) break;  // the leading kinds are the day's quests
        const std::optional<QuestType> type = QuestTypeFromInt(types[i]);
        if (!type || reqQuantities[i] <= 0) {
            engine::Log::Error("Daily quest " + std::to_string(i) + " was saved as kind " +
                               std::to_string(types[i]) + " of " + std::to_string(reqQuantities[i]) +
                               "; the day's quests are dealt again");
            for (const auto& quest : currentQuestList) DailyQuestFactory::ClearQuestData(*quest);
            currentQuestList.clear();
            return false;
        }
        const int index = static_cast<int>(i);
        if (auto quest = DailyQuestFactory::LoadDailyQuest(index, *type, reqQuantities[i], currentProgress[i],
                                                           currentPlayerLevel))
            currentQuestList.push_back(std::move(quest));
    }
    CurrentQuestChest = DailyChestBank::LoadDailyChest(GetNumClaimedQuests(), GetNumCurrentQuests());
    return true;
}

void DailyQuestModel::CreateNewDailyQuests() {
    ClearQuestPrefs();
    currentPlayerLevel = HubPlayerLevel();
    // Each quest's own data is cleared while the object still exists, and before new candidates
    // are gathered. Emptying the list first would leave nothing to clear from.
    for (const auto& quest : currentQuestList) DailyQuestFactory::ClearQuestData(*quest);
    currentQuestList.clear();
    if (dailyEvent) dailyEvent->StartAgain(DailyQuestPeriod);
    CreateDailyQuests();
    CheckCurrentQuests();
    RaiseOnNewQuests();
}

void DailyQuestModel::CreateDailyQuests() {
    std::vector<DailyQuestDef> candidates = DailyQuestDefCreator::CreateDailyQuestDefs(currentPlayerLevel);
    RandomUtility::Shuffle(candidates);
    const std::size_t dealt = std::min(candidates.size(), static_cast<std::size_t>(MAX_QUESTS_PER_LEVEL));
    // The test for 0 avoids a division by zero when there are no candidates. The division drops
    // the remainder: 100 feeds over 3 quests give 33 each.
    const int feedCost =
        dealt == 0 ? 0 : QuestBudgets::DailyQuestsFeeds(currentPlayerLevel) / static_cast<int>(dealt);
    for (std::size_t i = 0; i < dealt; ++i) {
        // The index follows the quests made, not the candidates tried: if the second of three
        // yields none, the third gets index 1 and the saved slots have no gap.
        const int index = static_cast<int>(currentQuestList.size());
        if (auto quest = DailyQuestFactory::CreateDailyQuest(index, candidates[i], feedCost))
            currentQuestList.push_back(std::move(quest));
    }
    // The chest's total is the number of quests really made, so it can only be created after the
    // loop.
    CurrentQuestChest = DailyChestBank::CreateDailyChest(0, GetNumCurrentQuests());
    SaveDailyQuests();
}

void DailyQuestModel::SaveDailyQuests() {
    // Unused slots hold EMPTY_QUEST, which marks the end of the day's quests for the loading code.
    std::vector<int> types(MAX_QUESTS_PER_LEVEL, EMPTY_QUEST);
    for (std::size_t i = 0; i < currentQuestList.size() && i < types.size(); ++i)
        types[i] = static_cast<int>(currentQuestList[i]->Type);
    platform::ArrayPrefs::SetIntArray(Key(QUEST_TYPES), types);
    SaveCurrentQuestsToPrefs();
}

}  // namespace Kestrune
