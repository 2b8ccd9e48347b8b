/*
 * Runs the daily book on screen: it builds the model, shows its quests and chest in the quest log,
 * and turns clicks and won battles into calls on the model. A routine checks the day's timer at a
 * fixed interval and has the model deal new quests once it has run out, but a chest that still
 * waits holds the deal back. After a deal the model's OnNewQuests event brings the chest, timer
 * and panels up to date. The chest's saved flags go through DailyChestBank.
 */
#include "progression/quests/DailyQuestController.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "core/time/TimeProvider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "engine/ui/Button.h"
#include "progression/quests/BattleDailyQuest.h"
#include "progression/quests/DailyChestBank.h"
#include "progression/quests/DailyQuestModel.h"
#include "progression/quests/IQuestChestOpener.h"
#include "progression/quests/IQuestHub.h"
#include "progression/quests/QuestNotifier.h"
#include "progression/quests/QuestPanel.h"
#include "progression/quests/QuestsUI.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/ViewNames.h"
#include "wolves/roster/DifficultyCurves.h"
#include "world/CreatureKinds.h"
#include "world/MainViewNavigator.h"

namespace Kestrune {

// The cast is unchecked and holds because InitialiseQuestsModel puts a DailyQuestModel here; a
// null model gives a null book.
DailyQuestModel* DailyQuestController::Book() const {
    return static_cast<DailyQuestModel*>(questsModel_.get());
}

void DailyQuestController::OnCreate() {
    QuestController::OnCreate();
    if (questsModel_) {
        // Subscribed once the model exists, so a deal made inside its constructor does not reach
        // this handler. The chest comes first, as it also fetches the new timer.
        connections_.push_back(questsModel_->OnNewQuests.Subscribe([this](QuestModel&) {
            InitialiseQuestChest();
            RefreshQuestPanels();
        }));
    }
    if (QuestsUI* log = Log()) {
        questsGrid = log->dailyQuestsGrid;
        connections_.push_back(log->OpenDailyChestEvent.Subscribe([this] { OpenChest(); }));
    }
}

void DailyQuestController::OnDestroy() {
    engine::Service<DailyQuestController>::Unregister(this);
    QuestController::OnDestroy();
}

void DailyQuestController::OnEnable() {
    // Stops the earlier loop first, so that enabling the controller again does not leave two loops
    // checking the same timer.
    StopRoutine(expiryRoutine_);
    expiryRoutine_ = StartRoutine(CheckIfDailyQuestTimerIsFinished());
}

void DailyQuestController::InitialiseQuestsModel() {
    questsModel_ = std::make_unique<DailyQuestModel>(*hub_);
}

// Takes chest and timer from the model again. The timer is stored even without a quest log,
// because CheckExpiry depends on it; only the display is skipped.
void DailyQuestController::InitialiseQuestChest() {
    DailyQuestModel* book = Book();
    if (!book) return;
    currentQuestChest = book->CurrentQuestChest;
    QuestsUI* log = Log();
    if (log && currentQuestChest) log->UpdateChestProgressBar(*currentQuestChest, true);
    dailyTimer = book->GetCountdownTimer();
    if (!log) return;
    if (!dailyTimer || TimeProvider::TimeHasPassed(dailyTimer->EndTime))
        log->HideDailyQuestCountdown();
    else
        log->ShowDailyQuestCountdown(dailyTimer);
}

void DailyQuestController::IncreaseChestProgress() {
    DailyQuestModel* book = Book();
    if (!book || !book->CurrentQuestChest) return;
    // Once the chest reports that it can be had, the saved flag is set, and CheckExpiry then puts
    // off the next day until the chest is opened.
    if (book->CurrentQuestChest->IncreaseProgress()) DailyChestBank::SetChestAvailable();
    currentQuestChest = book->CurrentQuestChest;
    if (QuestsUI* log = Log()) log->UpdateChestProgressBar(*currentQuestChest, true);
}

void DailyQuestController::SpawnQuestPanel(Quest& quest) {
    const int xp = DifficultyCurves::GetXpPerQuest(questsModel_->CurrentPlayerLevel());
    QuestPanel* panel = AddPanel(quest, xp);
    if (!panel) return;
    // The handlers keep a checked reference and the quest's index, not the quest itself, because a
    // click can come after the controller has gone or after a new deal has emptied the quest list.
    const engine::Ref<DailyQuestController> self(this);
    const int index = quest.Index;
    if (questsModel_->IsQuestClaimable(index)) {
        if (panel->claimButton)
            panel->claimButton->onClick.Set([self, index] {
                if (self) self->ClaimQuest(index);
            });
    } else if (panel->goButton) {
        panel->goButton->onClick.Set([self, index] {
            if (self) self->GoQuestAction(index);
        });
    }
}

engine::GameObject* DailyQuestController::SpawnInfoButtonIfNeeded(QuestPanel& panel, const Quest& quest) {
    if (quest.Type != QuestType::WOLF_LEVEL) return nullptr;
    engine::GameObject* object = engine::Prefabs::Instantiate(infoButtonTemplate, &panel.Owner());
    if (!object) return nullptr;
    object->transform.SetLocalPosition(infoButtonSpawnPos);
    if (auto* button = object->GetComponent<engine::ui::Button>()) {
        button->onClick.Add([self = engine::Ref<DailyQuestController>(this)] {
            if (self && self->Hub()) self->Hub()->ShowInfo("InfoLabel_HorseLevelQuestInfo");
        });
    }
    return object;
}

void DailyQuestController::ClaimQuest(int questIndex) {
    // A second click on a claimed quest stops here, before the sound and the claim.
    if (!questsModel_ || questsModel_->IsQuestClaimed(questIndex)) return;
    if (SoundManager* sound = engine::Service<SoundManager>::Find())
        sound->PlayOnce(sound->gainXP, sound->SfxSource(), 1);
    questsModel_->ClaimQuest(questIndex);
}

void DailyQuestController::OpenChest() {
    DailyQuestModel* book = Book();
    if (!book || !book->CurrentQuestChest || !book->CurrentQuestChest->CanOpen()) return;
    auto* opener = engine::Service<IQuestChestOpener>::Find();
    if (!opener) {
        engine::Log::Warning("No chest controller in the scene; the daily chest keeps waiting");
        return;
    }
    HideQuestLog();
    // The chest is marked as opened only after the opener accepts it, so a refusal leaves it
    // waiting for another try. Marking it also clears the available flag, so if the day has
    // already run out, the next expiry check deals new quests.
    if (!opener->OpenChest(book->CurrentQuestChest->ChestType)) return;
    DailyChestBank::SetChestOpened(*book->CurrentQuestChest);
    currentQuestChest = book->CurrentQuestChest;
    if (QuestsUI* log = Log()) log->UpdateChestProgressBar(*currentQuestChest, true);
}

void DailyQuestController::CountBattle(AnimalType animalFought) {
    if (!questsModel_) return;
    for (Quest* quest : questsModel_->GetCurrentUnclaimedQuests()) {
        auto* battle = dynamic_cast<BattleDailyQuest*>(quest);
        // The loop does not stop at the first match, so all unclaimed battle quests for this
        // animal advance.
        if (battle && battle->AnimalToBattle == animalFought) Step(*battle);
    }
}

void DailyQuestController::FinishedBattle(AnimalType animalFought) {
    if (!questsModel_) return;
    // Counting comes before the notice, so whatever this battle completes can already be pending
    // when the notifier is asked.
    CountBattle(animalFought);
    if (QuestNotifier* notifier = Notifier()) notifier->ShowNotificationIfPending();
}

void DailyQuestController::BattleQuestGoAction(Quest& quest) {
    HideQuestLog();
    if (MainSceneUIManager* ui = engine::Service<MainSceneUIManager>::Find()) ui->ChangeView(ViewNames::Main);
    const auto* battle = dynamic_cast<BattleDailyQuest*>(&quest);
    // The log is closed and the main view shown before this test, so a quest of another class
    // still gets that far, but the camera does not move.
    if (!battle) return;
    engine::GameObject* target =
        GetClosestHuntableAnimal(std::string(CreatureKinds::AnimalName(battle->AnimalToBattle)));
    auto* navigator = engine::Service<MainViewNavigator>::Find();
    if (target && navigator) navigator->MoveToLookAt(target->transform);
}

void DailyQuestController::CheckExpiry() {
    if (!dailyTimer || !TimeProvider::TimeHasPassed(dailyTimer->EndTime)) return;
    // The day is over but its chest is unopened: only the countdown goes, and the same test runs
    // at each check until the chest is opened.
    if (DailyChestBank::ChestAvailable()) {
        if (QuestsUI* log = Log()) log->HideDailyQuestCountdown();
        return;
    }
    if (DailyQuestModel* book = Book()) book->CreateNewDailyQuests();
}

engine::Routine DailyQuestController::CheckIfDailyQuestTimerIsFinished() {
    while (true) {
        // Waiting first gives control back to the engine on each pass; without it this endless
        // loop would never yield.
        co_await engine::WaitSeconds(EXPIRY_CHECK_INTERVAL);
        CheckExpiry();
    }
}

}  // namespace Kestrune
