/*
 * Finishes quests on demand instead of through play. One path marks the unclaimed quests of the
 * progress and daily books as met, another claims the progress book's quests as they stand, and a
 * third first applies what playing them would have changed, such as wolf levels, orbs spent or
 * meat gained, and then claims. Progress claims go through the progress controller so that
 * experience is paid. Since a claim can rebuild the book, the claiming loops work on slot numbers
 * and stop once the book's level changes.
 */
#include "progression/quests/QuestCompleter.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "habitats/HabitatController.h"
#include "progression/quests/BattleProgressQuest.h"
#include "progression/quests/BreedQuest.h"
#include "progression/quests/CharLevelQuest.h"
#include "progression/quests/DailyQuestController.h"
#include "progression/quests/HuntQuest.h"
#include "progression/quests/IQuestHub.h"
#include "progression/quests/ProgressQuestController.h"
#include "progression/quests/QuestBudgets.h"
#include "progression/quests/QuestModel.h"
#include "progression/quests/QuestNotifier.h"
#include "wolves/currencies/SupplyAssets.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/levels/XPandLevelBank.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterManager.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

namespace {
// Slots, not quests: a claim may rebuild the book and free the quests it held.
std::vector<int> UnclaimedIndexes(const QuestModel& book) {
    std::vector<int> indexes;
    for (const Quest* quest : book.GetCurrentUnclaimedQuests()) indexes.push_back(quest->Index);
    return indexes;
}
}  // namespace

QuestCompleter::QuestCompleter(IQuestHub& hub, ProgressQuestController& progress)
    : oversightModel(hub), progressQuestController(progress) {}

// Looked up when used: the daily controller may be created after the progress one.
QuestModel* QuestCompleter::DailyBook() const {
    auto* daily = engine::Service<DailyQuestController>::Find();
    return daily ? daily->QuestsModel() : nullptr;
}

void QuestCompleter::SetNotifierDisabled(bool disabled) const {
    if (QuestNotifier* notifier = engine::Service<QuestNotifier>::Find())
        notifier->SetDisableQuestNotification(disabled);
}

int QuestCompleter::PlayerLevel() const {
    const PlayerXpBank* bank = oversightModel.GetPlayerXpBank();
    return bank ? bank->PlayerLevel() : 1;
}

void QuestCompleter::MakeQuestsClaimable() {
    SetNotifierDisabled(true);
    for (QuestModel* book : {static_cast<QuestModel*>(progressQuestController.QuestsModel()), DailyBook()}) {
        if (!book) continue;
        // Reports the full required quantity as the count reached, so a quest at 1 of 5 is checked
        // as 5 of 5.
        for (Quest* quest : book->GetCurrentUnclaimedQuests())
            book->CheckQuantityMet(*quest, quest->RequiredQuantity());
    }
    SetNotifierDisabled(false);
}

void QuestCompleter::ClaimQuests() {
    QuestModel* book = progressQuestController.QuestsModel();
    if (!book) return;
    // Remembered before the first claim, as the loop compares against it to notice a rebuilt book.
    const int level = book->CurrentPlayerLevel();
    for (int index : UnclaimedIndexes(*book)) {
        // A claim can level the player up, which rebuilds the book: the new level's quests stay.
        Quest* quest = book->CurrentPlayerLevel() == level ? book->QuestAt(index) : nullptr;
        if (!quest) break;
        ClaimQuest(*quest, *book);
    }
}

void QuestCompleter::ClaimQuest(Quest& quest, QuestModel& book) {
    // Books are told apart by address. The progress book is claimed through its controller with
    // experience for the player's level before the claim; another book is claimed directly,
    // without experience.
    if (&book == progressQuestController.QuestsModel()) {
        progressQuestController.ClaimQuest(quest.Index, DifficultyCurves::GetXpPerQuest(PlayerLevel()));
        return;
    }
    book.ClaimQuest(quest.Index);
}

void QuestCompleter::CompleteCurrentQuests() {
    QuestModel* book = progressQuestController.QuestsModel();
    if (!book) return;
    SetNotifierDisabled(true);
    const int level = book->CurrentPlayerLevel();
    for (int index : UnclaimedIndexes(*book)) {
        // The last claim of a level rebuilds the book; the next level's quests wait for another call.
        Quest* quest = book->CurrentPlayerLevel() == level ? book->QuestAt(index) : nullptr;
        if (!quest) break;
        CompleteQuest(*quest);
    }
    // The break above leaves only the loop, so notifications are switched back on after a level-up
    // too.
    SetNotifierDisabled(false);
}

void QuestCompleter::CompleteQuest(Quest& quest) {
    switch (quest.Type) {
        case QuestType::BATTLE:
            CompleteBattleQuest(quest);
            break;
        case QuestType::BREED:
            CompleteBreedQuest(quest);
            break;
        case QuestType::HUNT:
            CompleteHuntQuest(quest);
            break;
        case QuestType::WOLF_LEVEL:
            CompleteWolfLevelQuest(quest);
            break;
    }
}

// Raises the team until its summed levels match the opponents'. Opponents at 3, 4 and 5 make a
// target of 12; wolves at 2, 2 and 3 start at 7, so five raises follow, each going to the wolf
// that is weakest at that moment.
void QuestCompleter::CompleteBattleQuest(Quest& quest) {
    if (auto* battle = dynamic_cast<BattleProgressQuest*>(&quest)) {
        int target = 0;
        for (int level : battle->BattleData.OpponentLevels) target += level;
        int total = 0;
        for (const auto& wolf : battle->BattleData.Wolves)
            if (wolf) total += wolf->Level();
        while (total < target) {
            // Counts raises instead of reading the levels again, so an evolution uses up one step
            // just as a level does and the loop cannot run past target minus total rounds.
            ++total;
            if (!IncreaseLevelOfWeakestWolf(battle->BattleData.Wolves)) {
                engine::Log::Info("Wolves are fully leveled up");
                break;
            }
        }
    }
    // Logged before the claim, which may free the quest whose name is read here. The other kinds
    // keep the same order.
    engine::Log::Info("Completed battle quest. Description: " + quest.Name);
    ClaimQuest(quest, *progressQuestController.QuestsModel());
}

void QuestCompleter::CompleteBreedQuest(Quest& quest) {
    HabitatController* habitats = engine::Service<HabitatController>::Find();
    const std::vector<int> commons = CharacterDataContainer::GetCharacterIDsByRarity(Rarity::Common);
    // Only the missing breedings are made up: a quest at 1 of 3 runs twice. The cost is looked up
    // and spent in each round, even when no wolf can be added.
    for (int step = quest.Progress(); step < quest.RequiredQuantity(); ++step) {
        const int cost = QuestBudgets::BreedCost(PlayerLevel());
        SupplyAssets::BreedOrbs().UseSupply(cost);
        engine::Log::Info("Bred character, used " + std::to_string(cost) + " breed orbs");
        if (!habitats || commons.empty()) continue;
        const int kind = commons[static_cast<std::size_t>(
            engine::Random::Shared().Range(0, static_cast<int>(commons.size())))];
        // Holds the view still while the wolf is added, then puts back the previous setting
        // instead of assuming it was on.
        const bool canChange = habitats->canChangeViewOnWolfAdded;
        habitats->canChangeViewOnWolfAdded = false;
        // A result of -1 is taken as no habitat having received the wolf, so a habitat is added
        // together with a wolf of the same kind.
        if (habitats->AddWolfToHabitat(kind, 0, Personality::Alpha, false, false) == -1)
            habitats->AddHabitatWithWolf(kind);
        habitats->canChangeViewOnWolfAdded = canChange;
    }
    engine::Log::Info("Completed breed quest. Description: " + quest.Name);
    ClaimQuest(quest, *progressQuestController.QuestsModel());
}

void QuestCompleter::CompleteHuntQuest(Quest& quest) {
    if (const auto* hunt = dynamic_cast<HuntQuest*>(&quest)) {
        const auto range = DifficultyCurves::GetHuntMeatReward(hunt->AnimalToHunt);
        // Draws a separate meat reward for each missing hunt. An animal without a reward range
        // skips the loop, and the quest is still claimed.
        for (int step = quest.Progress(); range && step < quest.RequiredQuantity(); ++step)
            SupplyAssets::Meat().AddSupply(engine::Random::Shared().Range(range->minimum, range->maximum),
                                           true);
    }
    engine::Log::Info("Completed hunt quest. Description: " + quest.Name);
    ClaimQuest(quest, *progressQuestController.QuestsModel());
}

void QuestCompleter::CompleteWolfLevelQuest(Quest& quest) {
    auto* level = dynamic_cast<CharLevelQuest*>(&quest);
    XPandLevelBank* bank = oversightModel.GetXpAndLevelBank();
    // A plain quest standing in for a wolf-level one fails the cast, so no wolf is raised and only
    // the claim follows.
    if (level && level->Character && bank) {
        // Fixed before the loop, so a change to the quest's progress while the wolf levels up does
        // not alter the number of steps.
        const int missing = quest.RequiredQuantity() - quest.Progress();
        for (int step = 0; step < missing; ++step) bank->IncreaseWolfLevel(level->Character);
    }
    engine::Log::Info("Completed wolf level quest. Description: " + quest.Name);
    ClaimQuest(quest, *progressQuestController.QuestsModel());
}

std::shared_ptr<CharacterEntity> QuestCompleter::PickLowestLevelWolf(
    const std::vector<std::shared_ptr<CharacterEntity>>& wolves) {
    std::shared_ptr<CharacterEntity> lowest;
    // Null entries are skipped, and on equal levels the earlier wolf stays chosen. The result is
    // null when the list holds no wolf.
    for (const auto& wolf : wolves)
        if (wolf && (!lowest || wolf->Level() < lowest->Level())) lowest = wolf;
    return lowest;
}

// Makes one step of growth: a level, or an evolution once the wolf is at its maximum level. False
// means the weakest wolf can grow no further or there is none, which ends the caller's loop.
bool QuestCompleter::IncreaseLevelOfWeakestWolf(const std::vector<std::shared_ptr<CharacterEntity>>& wolves) {
    const std::shared_ptr<CharacterEntity> wolf = PickLowestLevelWolf(wolves);
    if (!wolf) return false;
    if (wolf->IsMaxLevel()) {
        // Evolution 2 may still go to 3; a wolf at 3 is refused before any orbs are spent.
        if (wolf->evolution() > 2) return false;
        wolf->SetEvolution(wolf->evolution() + 1);
        const int cost = QuestBudgets::EvolveCost(PlayerLevel());
        SupplyAssets::EvolveOrbs().UseSupply(cost);
        engine::Log::Info("Evolved character, used " + std::to_string(cost) + " evolve orbs");
        CharacterManager::Instance().SaveCharacter(wolf);
        return true;
    }
    if (XPandLevelBank* bank = oversightModel.GetXpAndLevelBank()) bank->IncreaseWolfLevel(wolf);
    return true;
}

}  // namespace Kestrune
