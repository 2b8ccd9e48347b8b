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

template <class T>
T* MainTutorialHub::Find() const {
    T* found = Owner().OwnerEngine().FindObjectOfType<T>(true);
    if (!found) engine::Log::Warning(std::string("MainTutorialHub: the scene has no ") + typeid(T).name());
    return found;
}

void MainTutorialHub::OnCreate() {
    engine::Service<ITutorialHub>::Register(this);
}

void MainTutorialHub::OnDestroy() {
    engine::Service<ITutorialHub>::Unregister(this);
}

void MainTutorialHub::SetCanShowVIPPanel(bool canShow) {
    if (auto* rewards = Find<RewardScreenController>()) rewards->canShowVIPPanel = canShow;
}

void MainTutorialHub::ToggleChestSlots(bool show, bool enableInteraction) {
    if (auto* slots = Find<ChestSlotsController>()) slots->ToggleSlots(show, enableInteraction);
}

engine::Sink<>& MainTutorialHub::OpeningChest() {
    auto* chests = Find<ChestController>();
    return chests ? static_cast<engine::Sink<>&>(chests->OpeningChest) : never_;
}

engine::Sink<>& MainTutorialHub::ChestOpeningFinished() {
    auto* chests = Find<ChestController>();
    return chests ? static_cast<engine::Sink<>&>(chests->ChestOpeningFinished) : never_;
}

void MainTutorialHub::ToggleQuestButtons(bool on) {
    if (auto* log = Find<QuestsUI>()) log->ToggleQuestButtons(on);
}

void MainTutorialHub::ToggleQuestTypeButton(int questType, bool on) {
    if (auto* log = Find<QuestsUI>()) log->ToggleQuestTypeButton(static_cast<QuestType>(questType), on);
}

engine::GameObject* MainTutorialHub::ProgressQuestButton(int questType) {
    auto* log = Find<QuestsUI>();
    engine::ui::Button* button =
        log ? log->GetProgressQuestButton(static_cast<QuestType>(questType)) : nullptr;
    return button ? &button->Owner() : nullptr;
}

engine::Sink<>& MainTutorialHub::QuestLogShown() {
    auto* log = Find<QuestsUI>();
    return log ? static_cast<engine::Sink<>&>(log->QuestLogShown) : never_;
}

engine::Sink<>& MainTutorialHub::QuestClaimed() {
    auto* quests = Find<QuestController>();
    return quests ? static_cast<engine::Sink<>&>(quests->QuestClaimed) : never_;
}

engine::Connection MainTutorialHub::SubscribeGoingToQuest(std::function<void(int)> handler) {
    auto* quests = Find<QuestController>();
    if (!quests) return {};
    return quests->GoingToQuest.Subscribe([handler](QuestType kind) { handler(static_cast<int>(kind)); });
}

void MainTutorialHub::SetDisableQuestNotification(bool disable) {
    if (auto* notifier = engine::Service<QuestNotifier>::Find())
        notifier->SetDisableQuestNotification(disable);
    else if (auto* found = Find<QuestNotifier>())
        found->SetDisableQuestNotification(disable);
}

engine::GameObject* MainTutorialHub::ClosestHuntableAnimal(std::string_view tag) {
    auto* quests = Find<QuestController>();
    return quests ? quests->GetClosestHuntableAnimal(tag) : nullptr;
}

engine::GameObject* MainTutorialHub::CurrentWolf() {
    IQuestHub* hub = IQuestHub::Find(Owner().OwnerEngine());
    return hub ? hub->CurrentWolf() : nullptr;
}

engine::Sink<>& MainTutorialHub::NormalStateInitiated() {
    auto* normal = Find<NormalState>();
    return normal ? static_cast<engine::Sink<>&>(normal->NormalStateInitiated) : never_;
}

engine::Sink<AnimalPrey&>& MainTutorialHub::HuntModeInitiated() {
    auto* hunt = Find<HuntState>();
    return hunt ? static_cast<engine::Sink<AnimalPrey&>&>(hunt->HuntModeInitiated) : neverPrey_;
}

engine::Sink<>& MainTutorialHub::BattleStarted() {
    auto* battle = Find<BattleState>();
    return battle ? static_cast<engine::Sink<>&>(battle->BattleStarted) : never_;
}

}  // namespace Kestrune
