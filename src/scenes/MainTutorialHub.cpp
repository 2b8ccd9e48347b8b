/*
 * Lets tutorial frames command and watch the main scene's quest log, chests, rewards and game
 * states through one interface. Find looks an object up in the scene and keeps it in a Ref, so
 * later calls reuse it while it lives. When the object is missing, commands do nothing, object
 * queries give null and event getters hand out an event that is never raised, so callers need no
 * check before they subscribe.
 */
#include "scenes/MainTutorialHub.h"

#include "app/BattleState.h"
#include "app/HuntState.h"
#include "app/NormalState.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/ui/Button.h"
#include "progression/chests/ChestController.h"
#include "progression/chests/ChestSlotsController.h"
#include "progression/quests/IQuestHub.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestNotifier.h"
#include "progression/quests/QuestType.h"
#include "progression/quests/QuestsUI.h"
#include "progression/rewards/RewardScreenController.h"

namespace Kestrune {

// A Ref that is empty, or whose object is gone, starts a new search. A miss is not remembered: the
// next call searches the scene and logs the warning again.
template <class T>
T* MainTutorialHub::Find(engine::Ref<T>& kept) const {
    if (!kept) kept = Owner().OwnerEngine().FindObjectOfType<T>(true);
    if (!kept) engine::Log::Warning(std::string("MainTutorialHub: the scene has no ") + typeid(T).name());
    return kept.Get();
}

void MainTutorialHub::OnDestroy() {
    engine::Service<ITutorialHub>::Unregister(this);
}

void MainTutorialHub::SetCanShowVIPPanel(bool canShow) {
    if (auto* rewards = Find(rewardScreen_)) rewards->canShowVIPPanel = canShow;
}

void MainTutorialHub::ToggleChestSlots(bool show, bool enableInteraction) {
    if (auto* slots = Find(chestSlots_)) slots->ToggleSlots(show, enableInteraction);
}

// The cast gives both branches the type Sink<>&, so the caller gets the event itself and not a
// copy. A subscriber that was given never_ stays on it even if a chest controller turns up later,
// and would have to ask again.
engine::Sink<>& MainTutorialHub::OpeningChest() {
    auto* chests = Find(chests_);
    return chests ? static_cast<engine::Sink<>&>(chests->OpeningChest) : never_;
}

engine::Sink<>& MainTutorialHub::ChestOpeningFinished() {
    auto* chests = Find(chests_);
    return chests ? static_cast<engine::Sink<>&>(chests->ChestOpeningFinished) : never_;
}

void MainTutorialHub::ToggleQuestButtons(bool on) {
    if (auto* log = Find(questLog_)) log->ToggleQuestButtons(on);
}

void MainTutorialHub::ToggleQuestTypeButton(int questType, bool on) {
    if (auto* log = Find(questLog_)) log->ToggleQuestTypeButton(static_cast<QuestType>(questType), on);
}

// Null both when the scene has no quest log and when the log gives no button for the type; the
// caller can't tell the two apart.
engine::GameObject* MainTutorialHub::ProgressQuestButton(int questType) {
    auto* log = Find(questLog_);
    engine::ui::Button* button =
        log ? log->GetProgressQuestButton(static_cast<QuestType>(questType)) : nullptr;
    return button ? &button->Owner() : nullptr;
}

engine::Sink<>& MainTutorialHub::QuestLogShown() {
    auto* log = Find(questLog_);
    return log ? static_cast<engine::Sink<>&>(log->QuestLogShown) : never_;
}

engine::Sink<>& MainTutorialHub::QuestClaimed() {
    auto* quests = Find(quests_);
    return quests ? static_cast<engine::Sink<>&>(quests->QuestClaimed) : never_;
}

// The interface carries quest types as plain ints, so the handler is wrapped to turn each
// QuestType into its number. Without a quest controller the connection is empty and the handler is
// never called.
engine::Connection MainTutorialHub::SubscribeGoingToQuest(std::function<void(int)> handler) {
    auto* quests = Find(quests_);
    if (!quests) return {};
    return quests->GoingToQuest.Subscribe([handler](QuestType kind) { handler(static_cast<int>(kind)); });
}

// The registered notifier comes first; the scene search is the fallback for when the service has
// none.
void MainTutorialHub::SetDisableQuestNotification(bool disable) {
    if (auto* notifier = engine::Service<QuestNotifier>::Find())
        notifier->SetDisableQuestNotification(disable);
    else if (auto* found = Find(questNotifier_))
        found->SetDisableQuestNotification(disable);
}

engine::GameObject* MainTutorialHub::ClosestHuntableAnimal(std::string_view tag) {
    auto* quests = Find(quests_);
    return quests ? quests->GetClosestHuntableAnimal(tag) : nullptr;
}

// Asks the engine's quest hub afresh on each call and keeps no Ref.
engine::GameObject* MainTutorialHub::CurrentWolf() {
    IQuestHub* hub = IQuestHub::Find(Owner().OwnerEngine());
    return hub ? hub->CurrentWolf() : nullptr;
}

engine::Sink<>& MainTutorialHub::NormalStateInitiated() {
    auto* normal = Find(normalState_);
    return normal ? static_cast<engine::Sink<>&>(normal->NormalStateInitiated) : never_;
}

engine::Sink<AnimalPrey&>& MainTutorialHub::HuntModeInitiated() {
    auto* hunt = Find(huntState_);
    return hunt ? static_cast<engine::Sink<AnimalPrey&>&>(hunt->HuntModeInitiated) : neverPrey_;
}

engine::Sink<>& MainTutorialHub::BattleStarted() {
    auto* battle = Find(battleState_);
    return battle ? static_cast<engine::Sink<>&>(battle->BattleStarted) : never_;
}

}  // namespace Kestrune
