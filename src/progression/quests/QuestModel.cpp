/*
 * Keeps a book of up to five quests in step with four saved arrays, one slot for each quest. Build
 * reads the arrays, has the concrete book make its list, then sets claimable flags that the loaded
 * progress already earns. Afterwards progress enters through CheckQuantityMet and claims through
 * ClaimQuest; both store their flag before raising an event, so listeners read the new state.
 */
#include "progression/quests/QuestModel.h"

#include <algorithm>

#include "engine/Log.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "progression/quests/IQuestHub.h"
#include "wolves/levels/PlayerXpBank.h"

namespace Kestrune {

namespace {

// A saved array of another length (damaged or written by something else) is cut or padded to the
// book's five slots, so no slot is read past its end.
template <class T>
void FitToSlots(std::vector<T>& values, T fill, const std::string& key) {
    if (values.size() == static_cast<std::size_t>(QuestModel::MAX_QUESTS_PER_LEVEL)) return;
    engine::Log::Warning("Quest book: \"" + key + "\" holds " + std::to_string(values.size()) +
                         " entries; read as " + std::to_string(QuestModel::MAX_QUESTS_PER_LEVEL));
    // Three saved entries gain two of the fill value; seven lose the last two.
    values.resize(QuestModel::MAX_QUESTS_PER_LEVEL, fill);
}

}  // namespace

// Gives the arrays their five slots up front. Loading waits for Build, since a base constructor
// cannot reach the derived SetCurrentQuestList.
QuestModel::QuestModel(IQuestHub& hub) : oversightModel(hub) {
    claimable.assign(MAX_QUESTS_PER_LEVEL, false);
    claimed.assign(MAX_QUESTS_PER_LEVEL, false);
    reqQuantities.assign(MAX_QUESTS_PER_LEVEL, EMPTY_QUEST);
    currentProgress.assign(MAX_QUESTS_PER_LEVEL, EMPTY_QUEST);
}

int QuestModel::HubPlayerLevel() const {
    const PlayerXpBank* bank = oversightModel.GetPlayerXpBank();
    return bank ? bank->PlayerLevel() : 1;
}

void QuestModel::Build() {
    // Level first, then arrays and list, so SetCurrentQuestList can use the level and the saved
    // values; the check needs the finished list.
    currentPlayerLevel = HubPlayerLevel();
    LoadCurrentQuestsFromPrefs();
    CheckCurrentQuests();
}

void QuestModel::LoadCurrentQuestsFromPrefs() {
    const std::string claimedKey = Key(CLAIMED_QUESTS);
    const std::string claimableKey = Key(CLAIMABLE_QUESTS);
    const std::string quantityKey = Key(QUEST_REQ_QUANTITY);
    const std::string progressKey = Key(CURRENT_PROGRESS);
    claimed = platform::ArrayPrefs::GetBoolArray(claimedKey, false, MAX_QUESTS_PER_LEVEL);
    claimable = platform::ArrayPrefs::GetBoolArray(claimableKey, false, MAX_QUESTS_PER_LEVEL);
    reqQuantities = platform::ArrayPrefs::GetIntArray(quantityKey, EMPTY_QUEST, MAX_QUESTS_PER_LEVEL);
    currentProgress = platform::ArrayPrefs::GetIntArray(progressKey, EMPTY_QUEST, MAX_QUESTS_PER_LEVEL);
    FitToSlots(claimed, false, claimedKey);
    FitToSlots(claimable, false, claimableKey);
    FitToSlots(reqQuantities, EMPTY_QUEST, quantityKey);
    FitToSlots(currentProgress, EMPTY_QUEST, progressKey);
    SetCurrentQuestList();
}

// Rebuilds both arrays from the list: two quests at 1 of 3 and 0 of 2 give progress 1, 0, -1, -1,
// -1 and quantities 3, 2, -1, -1, -1. SetClaimable and ClaimQuest store the two flag arrays
// instead.
void QuestModel::SaveCurrentQuestsToPrefs() {
    std::vector<int> progress(MAX_QUESTS_PER_LEVEL, EMPTY_QUEST);
    std::vector<int> quantities(MAX_QUESTS_PER_LEVEL, EMPTY_QUEST);
    for (std::size_t i = 0; i < currentQuestList.size() && i < progress.size(); ++i) {
        progress[i] = currentQuestList[i]->Progress();
        quantities[i] = currentQuestList[i]->RequiredQuantity();
    }
    currentProgress = progress;
    reqQuantities = quantities;
    platform::ArrayPrefs::SetIntArray(Key(CURRENT_PROGRESS), progress);
    platform::ArrayPrefs::SetIntArray(Key(QUEST_REQ_QUANTITY), quantities);
    platform::Prefs::Plain().Flush();
}

// Resets the arrays and their saved copies but leaves currentQuestList alone, so its quests keep
// their progress until the list is rebuilt.
void QuestModel::ClearQuestPrefs() {
    std::fill(currentProgress.begin(), currentProgress.end(), EMPTY_QUEST);
    std::fill(reqQuantities.begin(), reqQuantities.end(), EMPTY_QUEST);
    std::fill(claimable.begin(), claimable.end(), false);
    std::fill(claimed.begin(), claimed.end(), false);
    platform::ArrayPrefs::SetIntArray(Key(CURRENT_PROGRESS), currentProgress);
    platform::ArrayPrefs::SetIntArray(Key(QUEST_REQ_QUANTITY), reqQuantities);
    platform::ArrayPrefs::SetBoolArray(Key(CLAIMABLE_QUESTS), claimable);
    platform::ArrayPrefs::SetBoolArray(Key(CLAIMED_QUESTS), claimed);
}

// The book still owns the quests, so the returned pointers last only until the list is rebuilt.
std::vector<Quest*> QuestModel::GetCurrentUnclaimedQuests() const {
    std::vector<Quest*> unclaimed;
    for (const auto& quest : currentQuestList)
        if (!IsQuestClaimed(quest->Index)) unclaimed.push_back(quest.get());
    return unclaimed;
}

int QuestModel::GetNumClaimedQuests() const {
    int count = 0;
    for (std::size_t i = 0; i < currentQuestList.size() && i < claimed.size(); ++i)
        if (claimed[i]) ++count;
    return count;
}

bool QuestModel::IsQuestClaimable(int index) const {
    return index >= 0 && index < static_cast<int>(claimable.size()) &&
           claimable[static_cast<std::size_t>(index)];
}

bool QuestModel::IsQuestClaimed(int index) const {
    return index >= 0 && index < static_cast<int>(claimed.size()) && claimed[static_cast<std::size_t>(index)];
}

Quest* QuestModel::QuestAt(int index) const {
    for (const auto& quest : currentQuestList)
        if (quest->Index == index) return quest.get();
    return nullptr;
}

void QuestModel::CheckQuantityMet(Quest& quest, int quantity) {
    // Returns for a quest both full and flagged; a full one without its flag goes on, so the next
    // line can set it.
    if (quest.Progress() >= quest.RequiredQuantity() && IsQuestClaimable(quest.Index)) return;
    // The flag goes first because OnQuestProgress listeners ask IsQuestClaimable: a step from 2 to
    // 3 of 3 must find it already true.
    if (quantity >= quest.RequiredQuantity()) SetClaimable(quest.Index);
    // An equal or lower quantity stops here, with neither a save nor an event.
    if (quest.Progress() >= quantity) return;
    quest.SetProgress(quantity);
    SaveCurrentQuestsToPrefs();
    OnQuestProgress.Raise(*this, IntIdEventArgs(quest.Index));
}

void QuestModel::CheckCurrentQuests() {
    // Each quest is offered its own progress, so this can set a missing claimable flag but never
    // raises OnQuestProgress.
    for (Quest* quest : GetCurrentUnclaimedQuests()) CheckQuantityMet(*quest, quest->Progress());
}

void QuestModel::SetClaimable(int index) {
    if (index < 0 || index >= MAX_QUESTS_PER_LEVEL) return;
    claimable[static_cast<std::size_t>(index)] = true;
    platform::ArrayPrefs::SetBoolArray(Key(CLAIMABLE_QUESTS), claimable);
}

bool QuestModel::ClaimQuest(int index) {
    if (!QuestAt(index) || IsQuestClaimed(index)) {
        engine::Log::Warning("Quest book " + std::string(PrefsPrefix()) + ": quest " + std::to_string(index) +
                             " is not there to claim");
        return false;
    }
    // Set and stored before the event, so a handler that claims again gets false and a redraw
    // leaves this quest out.
    claimed[static_cast<std::size_t>(index)] = true;
    platform::ArrayPrefs::SetBoolArray(Key(CLAIMED_QUESTS), claimed);
    OnQuestClaimed.Raise(*this, IntIdEventArgs(index));
    return true;
}

}  // namespace Kestrune
