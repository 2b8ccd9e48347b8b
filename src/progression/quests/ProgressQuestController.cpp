/*
 * Runs the progress book on top of the shared quest controller: it makes the book, fills the
 * chest, spawns panels, pays claims, starts quest battles and sells level-ups. A claim goes
 * through the book first, then the hub pays the experience, which may raise the level. A battle
 * leaves through the static BattleData record and comes back as a quest index to be counted. The
 * chest held here is worked out from the book and the curve, while its waiting state lives in the
 * saved flag. Wolf swaps also reach into the daily book, through its controller's service.
 */
#include "progression/quests/ProgressQuestController.h"

#include "battle/BattleAnimalData.h"
#include "battle/BattleData.h"
#include "battle/BattleTeamEntityData.h"
#include "battle/BattleWolfData.h"
#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "platform/PreferenceStores.h"
#include "progression/quests/BattleProgressQuest.h"
#include "progression/quests/BattleProgressQuestFactory.h"
#include "progression/quests/BattleQuestDataGenerator.h"
#include "progression/quests/CharLevelDailyQuestFactory.h"
#include "progression/quests/CharLevelProgressQuestFactory.h"
#include "progression/quests/CharLevelQuest.h"
#include "progression/quests/CharLevelQuestAssessor.h"
#include "progression/quests/DailyQuestController.h"
#include "progression/quests/IQuestChestOpener.h"
#include "progression/quests/IQuestHub.h"
#include "progression/quests/ProgressChestCurve.h"
#include "progression/quests/ProgressQuestAssets.h"
#include "progression/quests/ProgressQuestModel.h"
#include "progression/quests/QuestNotifier.h"
#include "progression/quests/QuestPanel.h"
#include "progression/quests/QuestWolfSet.h"
#include "progression/quests/QuestsUI.h"
#include "wolves/currencies/SupplyAssets.h"
#include "wolves/levels/PlayerLevelUpPanel.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

// A list set on this controller is used before the shared asset, which this call then does not
// load.
const ProgressQuestsList& ProgressQuestController::Lists() const {
    return questListsForEachLevel ? *questListsForEachLevel : ProgressQuestAssets::QuestLists();
}

const ProgressChestCurve& ProgressQuestController::Curve() const {
    return progressChestCurve ? *progressChestCurve : ProgressQuestAssets::ChestCurve();
}

// The cast is unchecked and relies on InitialiseQuestsModel, which puts a ProgressQuestModel into
// the base's pointer.
ProgressQuestModel* ProgressQuestController::Book() const {
    return static_cast<ProgressQuestModel*>(questsModel_.get());
}

// None while no daily controller is registered, so callers must check.
QuestModel* ProgressQuestController::DailyBook() const {
    auto* daily = engine::Service<DailyQuestController>::Find();
    return daily ? daily->QuestsModel() : nullptr;
}

void ProgressQuestController::OnCreate() {
    QuestController::OnCreate();
    if (QuestsUI* log = Log()) {
        questsGrid = log->questsGrid;
        connections_.push_back(log->OpenProgressChestEvent.Subscribe([this] { OpenChest(); }));
    }
    levelUpPanel_ = Owner().OwnerEngine().FindObjectOfType<PlayerLevelUpPanel>(true);
    if (PlayerLevelUpPanel* levelUp = levelUpPanel_.Get())
        connections_.push_back(levelUp->OpenProgressChestEvent.Subscribe([this] { OpenChest(); }));
}

void ProgressQuestController::OnDestroy() {
    engine::Service<IQuestWolfUse>::Unregister(this);
    engine::Service<ProgressQuestController>::Unregister(this);
    QuestController::OnDestroy();
}

void ProgressQuestController::InitialiseQuestsModel() {
    // Both lines dereference hub_, so it must be set before this runs.
    questsModel_ = std::make_unique<ProgressQuestModel>(*hub_, Lists());
    questCompleter = std::make_unique<QuestCompleter>(*hub_, *this);
}

// ---- The chest --------------------------------------------------------------------------------

void ProgressQuestController::InitialiseQuestChest() {
    if (!questsModel_) return;
    const int level = questsModel_->CurrentPlayerLevel();
    // Worked out again from the book's claims instead of carried over, so a new level or an opened
    // chest starts from the current count.
    currentQuestChest = Curve().CreateQuestChest(Lists(), level, questsModel_->GetNumClaimedQuests());
    if (QuestsUI* log = Log()) log->UpdateChestProgressBar(*currentQuestChest, false);
    if (engine::GameObject* finished = finishedGameParent.Get();
        finished && level >= DifficultyCurves::MAX_PLAYER_LEVEL) {
        // At the level cap the object and its children are switched on; below it, this method
        // leaves them as they are.
        finished->SetActive(true);
        for (engine::Transform* child : finished->transform.Children()) child->Owner().SetActive(true);
    }
}

void ProgressQuestController::IncreaseChestProgress() {
    if (!currentQuestChest) return;
    QuestChest& chest = *currentQuestChest;
    // A waiting chest is already 1 of 1, so claims do not move it; the rebuild after opening takes
    // its count from the book.
    if (chest.Progress < chest.QuestsToUnlock) ++chest.Progress;
    // Going from 5 to 6 of 6 saves the chest as waiting. The test above 0 keeps a 0 of 0 chest at
    // the highest level from counting as full.
    if (!chest.Opened && chest.QuestsToUnlock > 0 && chest.Progress >= chest.QuestsToUnlock) {
        engine::Log::Info("Chest available");
        ProgressChestCurve::SetChestAvailable(chest.ChestType);
    }
    engine::Log::Info("Chest progress: " + std::to_string(chest.Progress) + "/" +
                      std::to_string(chest.QuestsToUnlock));
    if (QuestsUI* log = Log()) log->UpdateChestProgressBar(chest, false);
}

void ProgressQuestController::OpenChest() {
    if (!currentQuestChest || !currentQuestChest->CanOpen()) return;
    auto* opener = engine::Service<IQuestChestOpener>::Find();
    if (!opener) {
        engine::Log::Warning("No chest controller in the scene; the progress chest keeps waiting");
        return;
    }
    HideQuestLog();
    if (!opener->OpenChest(currentQuestChest->ChestType)) return;
    // Must come before InitialiseQuestChest: with the flag still set, the curve would return the
    // same full chest again.
    ProgressChestCurve::SetChestOpened();
    currentQuestChest->Opened = true;
    InitialiseQuestChest();
}

// ---- Panels and claims ------------------------------------------------------------------------

void ProgressQuestController::SpawnQuestPanel(Quest& quest) {
    // Fixed when the panel is made, so a claim pays the amount the panel was given even if the
    // level has changed since.
    const int xp = DifficultyCurves::GetXpPerQuest(questsModel_->CurrentPlayerLevel());
    QuestPanel* panel = AddPanel(quest, xp);
    if (!panel) return;
    // The click handlers test this reference and look the quest up by index, since they run long
    // after this call and the quest object may have been replaced by then.
    const engine::Ref<ProgressQuestController> self(this);
    const int index = quest.Index;
    if (questsModel_->IsQuestClaimable(index)) {
        if (panel->claimButton)
            panel->claimButton->onClick.Set([self, index, xp] {
                if (self) self->ClaimQuest(index, xp);
            });
    } else if (panel->goButton) {
        panel->goButton->onClick.Set([self, index] {
            if (self) self->GoQuestAction(index);
        });
    }
}

void ProgressQuestController::ClaimQuest(int questIndex, int xpReward) {
    if (!questsModel_ || questsModel_->IsQuestClaimed(questIndex)) return;
    if (QuestsUI* log = Log()) log->ShowQuestReward(questIndex, xpReward);
    if (SoundManager* sound = engine::Service<SoundManager>::Find())
        sound->PlayOnce(sound->gainXP, sound->SfxSource(), 1);
    // The experience is paid only when the book accepts the claim.
    if (!questsModel_->ClaimQuest(questIndex)) return;
    hub_->GiveReward(0, 0, xpReward);
    // The claim and the experience it paid land in the save together, so a crash cannot pay twice.
    platform::Prefs::Plain().Flush();
    // Asked after the reward, as the experience just paid is what can raise the level.
    PlayerLevelUpPanel* levelUp = levelUpPanel_.Get();
    if (levelUp && levelUp->CheckIfLeveledUp()) HideQuestLog();
}

// ---- Battle quests ----------------------------------------------------------------------------

bool ProgressQuestController::ResolveTeam(BattleProgressQuest& quest) {
    if (BattleProgressQuestFactory::WolvesStillOwned(quest)) return true;
    engine::Log::Warning("Battle quest " + quest.Name + " lost a wolf; its team is chosen again");
    // The old members are cleared while the quest still lists them; the new battle data below
    // replaces that list.
    for (const auto& wolf : quest.BattleData.Wolves)
        BattleQuestDataGenerator::ClearQuestCharacter(wolf.get());
    QuestDef def;
    def.name = quest.Name;
    def.questType = QuestType::BATTLE;
    def.battleLocation = quest.Location;
    // Asks for as many wolves as before, but at least one: a team of 3 gives 3, an empty one gives
    // 1.
    def.numOfWolvesToFightWith = std::max<int>(1, static_cast<int>(quest.BattleData.Wolves.size()));
    def.enemies = quest.BattleData.Opponents;
    quest.BattleData =
        BattleQuestDataGenerator::CreateBattleQuestData(def, questsModel_->CurrentPlayerLevel());
    // Saved whether or not a team was found; the caller learns of an empty team from the result.
    BattleProgressQuestFactory::SaveBattleQuest(quest);
    return !quest.BattleData.Wolves.empty();
}

namespace {
// The battle's hand-over record: the quest's own wolves, no team choice, the quest's arena and slot.
void FillBattleData(const QuestBattleRequest& request) {
    std::vector<std::shared_ptr<IBattleEntityData>> team;
    for (const auto& wolf : request.team) team.push_back(BattleWolfData::For(wolf));
    std::vector<std::shared_ptr<IBattleEntityData>> opponents;
    for (std::size_t i = 0; i < request.opponents.size(); ++i) {
        // With three opponents and two levels, the third opponent fights at level 1.
        const int level = i < request.opponentLevels.size() ? request.opponentLevels[i] : 1;
        opponents.push_back(
            std::make_shared<BattleAnimalData>(request.opponents[i], level, request.playerLevel));
    }
    BattleData::SetBattleTeam1Data(BattleTeamEntityData(team));
    BattleData::SetBattleTeam2Data(BattleTeamEntityData(opponents));
    BattleData::SetCanSelectTeam(request.canSelectTeam);
    BattleData::SetBattleArea(request.area);
    BattleData::SetIsQuestBattle(true);
    BattleData::SetQuestBattleIndex(request.questIndex);
}
}  // namespace

void ProgressQuestController::BattleQuestGoAction(Quest& quest) {
    HideQuestLog();
    auto* battle = dynamic_cast<BattleProgressQuest*>(&quest);
    if (!battle) return;
    // The team is checked at each start, because a wolf can be lost after the quest was made.
    if (!ResolveTeam(*battle)) {
        engine::Log::Error("Battle quest " + quest.Name + " has no wolves to fight with");
        return;
    }
    QuestBattleRequest request;
    request.team = battle->BattleData.Wolves;
    request.opponents = battle->BattleData.Opponents;
    request.opponentLevels = battle->BattleData.OpponentLevels;
    const PlayerXpBank* bank = hub_->GetPlayerXpBank();
    request.playerLevel = bank ? bank->PlayerLevel() : 1;
    request.area = battle->Location;
    request.questIndex = battle->Index;
    // Filled before the next line moves the request away. The announcement comes last, so
    // listeners find both the battle record and PendingQuestBattle ready.
    FillBattleData(request);
    PendingQuestBattle = std::move(request);
    AnnounceBattleQuestStarted();
}

bool ProgressQuestController::CountQuestBattle(int questIndex) {
    // Cleared first, so the pending request ends even when no quest is counted.
    PendingQuestBattle.reset();
    if (!questsModel_) return false;
    bool counted = false;
    for (Quest* quest : questsModel_->GetCurrentUnclaimedQuests()) {
        // Both the slot and the kind must match, so another kind of quest in that slot does not
        // gain a step from a battle.
        if (quest->Index != questIndex || !dynamic_cast<BattleProgressQuest*>(quest)) continue;
        Step(*quest);
        counted = true;
    }
    return counted;
}

void ProgressQuestController::FinishedQuestBattle(int questIndex) {
    if (!CountQuestBattle(questIndex)) return;
    if (QuestNotifier* notifier = Notifier()) notifier->ShowNotificationIfPending();
}

// ---- Buying a level ---------------------------------------------------------------------------

bool ProgressQuestController::ShowBuyLevelUpButton(int& cost) const {
    const PlayerXpBank* bank = hub_ ? hub_->GetPlayerXpBank() : nullptr;
    const int level = bank ? bank->PlayerLevel() : 1;
    const auto& costs = DifficultyCurves::BuyLevelUpGemCosts;
    // The cost at level 1 is at index 0. With a table of 4 costs, level 3 reads index 2, while
    // level 4 gives 0 and so no button.
    cost =
        level >= 1 && level < static_cast<int>(costs.size()) ? costs[static_cast<std::size_t>(level - 1)] : 0;
    return cost > 0;
}

bool ProgressQuestController::BuyLevelUp() {
    int cost = 0;
    if (!ShowBuyLevelUpButton(cost)) return false;
    // Gems are taken first; the level is not raised here directly but through completing the
    // current quests. When the gems cannot be taken, the purchase offer is shown instead.
    if (SupplyAssets::Gems().UseSupply(cost)) {
        if (questCompleter) questCompleter->CompleteCurrentQuests();
        return true;
    }
    hub_->ShowGemIAP(cost);
    return false;
}

// ---- The quests' hold on wolves ---------------------------------------------------------------

namespace {
bool BookUses(const QuestModel* book, const CharacterEntity& wolf) {
    if (!book) return false;
    for (const auto& quest : book->GetCurrentQuests()) {
        if (book->IsQuestClaimed(quest->Index)) continue;
        // Wolves are matched by object address, so an equal copy of a wolf does not count as used.
        if (const auto* level = dynamic_cast<const CharLevelQuest*>(quest.get());
            level && level->Character.get() == &wolf)
            return true;
        if (const auto* battle = dynamic_cast<const BattleProgressQuest*>(quest.get())) {
            for (const auto& member : battle->BattleData.Wolves)
                if (member.get() == &wolf) return true;
        }
    }
    return false;
}
}  // namespace

bool ProgressQuestController::ProgressQuestsUseChar(const CharacterEntity& wolf) const {
    return BookUses(questsModel_.get(), wolf);
}

bool ProgressQuestController::DailyQuestsUseChar(const CharacterEntity& wolf) const {
    return BookUses(DailyBook(), wolf);
}

void ProgressQuestController::ReplaceCharacterInQuests(const CharacterEntity& oldWolf,
                                                       const std::shared_ptr<CharacterEntity>& newWolf) {
    if (!newWolf) return;
    // Either book may be missing. Claimed quests are swapped too, unlike in BookUses, which passes
    // over them.
    for (QuestModel* book : {static_cast<QuestModel*>(questsModel_.get()), DailyBook()}) {
        if (!book) continue;
        for (const auto& quest : book->GetCurrentQuests()) {
            if (auto* level = dynamic_cast<CharLevelQuest*>(quest.get());
                level && level->Character.get() == &oldWolf) {
                level->ReplaceCharacter(newWolf);
                // The shared list of used wolves has to change with the quest, or it would go on
                // naming the old wolf.
                CharLevelQuestAssessor::currentCharactersUsedForQuests().Replace(&oldWolf, newWolf);
            }
            if (auto* battle = dynamic_cast<BattleProgressQuest*>(quest.get())) {
                for (auto& member : battle->BattleData.Wolves) {
                    if (member.get() != &oldWolf) continue;
                    member = newWolf;
                    BattleQuestDataGenerator::currentCharactersUsedForQuests().Replace(&oldWolf, newWolf);
                }
            }
        }
    }
    // Saving waits until the swaps are done, so what is written refers to the new wolf.
    WolvesRenumbered();
}

// Writes the wolf quests again through the factories of the book they belong to: level and battle
// quests for the progress book, level quests for the daily one.
void ProgressQuestController::WolvesRenumbered() {
    if (questsModel_) {
        for (const auto& quest : questsModel_->GetCurrentQuests()) {
            if (const auto* level = dynamic_cast<const CharLevelQuest*>(quest.get()))
                CharLevelProgressQuestFactory::SaveCharLevelQuest(*level);
            if (const auto* battle = dynamic_cast<const BattleProgressQuest*>(quest.get()))
                BattleProgressQuestFactory::SaveBattleQuest(*battle);
        }
    }
    if (QuestModel* daily = DailyBook()) {
        for (const auto& quest : daily->GetCurrentQuests())
            if (const auto* level = dynamic_cast<const CharLevelQuest*>(quest.get()))
                CharLevelDailyQuestFactory::SaveCharLevelQuest(*level);
    }
}

}  // namespace Kestrune
