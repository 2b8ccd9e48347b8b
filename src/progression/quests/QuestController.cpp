/*
 * Turns hunts, breeding, evolutions and level-ups into steps of the matching unclaimed quests and
 * keeps the quest grid in line with the book. OnCreate finds the hub, has the subclass make the
 * model, then subscribes to the model and the game; without a hub or model, null checks keep the
 * handlers idle. Handlers go through Step to the model's CheckQuantityMet, whose events come back
 * here to redraw the panels. GoQuestAction runs the other way, from a quest's slot to the view
 * where it can be done.
 */
#include "progression/quests/QuestController.h"

#include <algorithm>

#include "core/util/ComponentExtensions.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "engine/ui/Grid.h"
#include "habitats/BreedController.h"
#include "habitats/EvolveController.h"
#include "habitats/HabitatController.h"
#include "progression/quests/BreedQuest.h"
#include "progression/quests/CharLevelQuest.h"
#include "progression/quests/HuntQuest.h"
#include "progression/quests/IQuestHub.h"
#include "progression/quests/QuestChestSlider.h"
#include "progression/quests/QuestModel.h"
#include "progression/quests/QuestNotifier.h"
#include "progression/quests/QuestPanel.h"
#include "progression/quests/QuestWolfSet.h"
#include "progression/quests/QuestsUI.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/ViewNames.h"
#include "wolves/levels/XPandLevelBank.h"
#include "wolves/roster/CharacterEntity.h"
#include "world/AnimalPrey.h"
#include "world/CreatureKinds.h"
#include "world/MainViewNavigator.h"

namespace Kestrune {

// Both are defined here because the header only forward-declares QuestModel, and unique_ptr needs
// the complete type to delete it.
QuestController::QuestController() = default;
QuestController::~QuestController() = default;

QuestsUI* QuestController::Log() const {
    return questsUI.Get();
}

QuestNotifier* QuestController::Notifier() const {
    return questNotifier.Get();
}

void QuestController::OnCreate() {
    engine::Engine& engine = Owner().OwnerEngine();
    hub_ = IQuestHub::Find(engine);
    questsUI = engine.FindObjectOfType<QuestsUI>(true);
    questNotifier = engine.FindObjectOfType<QuestNotifier>(true);
    if (!hub_) {
        engine::Log::Error(std::string("QuestController: no quest hub in the scene; no quests are kept"));
        return;
    }
    QuestWolfSet::BeginBooksFor(hub_);
    InitialiseQuestsModel();
    if (!questsModel_) return;
    connections_.push_back(
        questsModel_->OnNewQuests.Subscribe([this](QuestModel&) { DelayedRefreshQuestPanels(); }));
    connections_.push_back(questsModel_->OnQuestProgress.Subscribe(
        [this](QuestModel&, const IntIdEventArgs&) { RefreshQuestPanels(); }));
    connections_.push_back(questsModel_->OnQuestClaimed.Subscribe([this](QuestModel&, const IntIdEventArgs&) {
        // Chest first, then panels, then the event, so QuestClaimed listeners find both updated.
        // The model has already set the claimed flag, which keeps this quest out of the redraw.
        IncreaseChestProgress();
        RefreshQuestPanels();
        QuestClaimed.Raise();
    }));
    SubscribeToGame();
}

void QuestController::SubscribeToGame() {
    engine::Engine& engine = Owner().OwnerEngine();
    if (XPandLevelBank* bank = hub_->GetXpAndLevelBank()) {
        connections_.push_back(
            bank->WolfLevelChanged.Subscribe([this](const XPandLevelBank::Wolf& wolf, int level) {
                if (wolf) WolfLeveledUp(*wolf, level);
            }));
    }
    if (auto* breed = engine.FindObjectOfType<BreedController>(true)) {
        connections_.push_back(breed->CharacterBred.Subscribe(
            [this](const CharacterData&, int evolution) { CharacterBred(evolution); }));
    }
    if (auto* evolve = engine.FindObjectOfType<EvolveController>(true)) {
        connections_.push_back(
            evolve->CharacterEvolved.Subscribe([this](CharacterEntity& wolf) { CharacterEvolved(wolf); }));
    }
}

void QuestController::OnBegin() {
    InitialiseQuestChest();
    RefreshQuestPanels();
}

void QuestController::OnDestroy() {
    connections_.clear();
    QuestWolfSet::EndBooks();
}

void QuestController::RefreshQuestPanels() {
    engine::GameObject* grid = questsGrid.Get();
    if (!grid || !questsModel_) return;
    // Works on a copy of the child list, because SetParent(nullptr) takes panels out of the grid
    // while the loop runs.
    const std::vector<engine::Transform*> children = grid->transform.Children();
    for (engine::Transform* child : children) {
        engine::GameObject& panel = child->Owner();
        // Detached and switched off before Destroy, so that Reposition below lays out the new
        // panels without the old ones.
        panel.transform.SetParent(nullptr);
        panel.SetActive(false);
        engine::Destroy(&panel);
    }
    const std::vector<Quest*> unclaimed = questsModel_->GetCurrentUnclaimedQuests();
    // Walks the book backwards: with a SpawnQuestPanel that appends through AddPanel, quests 0, 1,
    // 2 become children in the order 2, 1, 0.
    for (auto it = unclaimed.rbegin(); it != unclaimed.rend(); ++it) SpawnQuestPanel(**it);
    if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
}

void QuestController::DelayedRefreshQuestPanels() {
    // Dropping the pending refresh restarts the wait, so several calls within four seconds end in
    // one redraw, four seconds after the last.
    StopRoutine(refreshRoutine_);
    refreshRoutine_ = ComponentExtensions::PerformActionAfterRealtimeDelay(
        *this,
        [self = engine::Ref<QuestController>(this)] {
            if (self) self->RefreshQuestPanels();
        },
        PANEL_REFRESH_DELAY);
}

// Returns null when the grid, the prefab instance or its QuestPanel component is missing, so
// callers must check the result.
QuestPanel* QuestController::AddPanel(Quest& quest, int xpReward) {
    engine::GameObject* grid = questsGrid.Get();
    if (!grid) return nullptr;
    engine::GameObject* object = engine::Prefabs::Instantiate(questPanelTemplate, grid);
    QuestPanel* panel = object ? object->GetComponent<QuestPanel>() : nullptr;
    if (!panel) return nullptr;
    object->SetName("Quest" + std::to_string(quest.Index));
    panel->SetQuest(quest, xpReward);
    return panel;
}

void QuestController::UpdateQuestChestSlider(QuestChestSlider& slider) {
    if (currentQuestChest) slider.UpdateDisplay(*currentQuestChest);
}

// Callers check questsModel_ first, as it is dereferenced here. At 2 of 3 the model is offered 3
// and marks the quest claimable; a quest already full and claimable is left as it is.
void QuestController::Step(Quest& quest) {
    questsModel_->CheckQuantityMet(quest, quest.Progress() + 1);
}

// One kill steps each unclaimed hunt quest for that prey, so two rabbit quests both advance. A
// match that is already full but unclaimed also gives true.
bool QuestController::CountHunt(PreyType prey) {
    if (!questsModel_) return false;
    bool counted = false;
    for (Quest* quest : questsModel_->GetCurrentUnclaimedQuests()) {
        auto* hunt = dynamic_cast<HuntQuest*>(quest);
        if (!hunt || hunt->AnimalToHunt != prey) continue;
        Step(*hunt);
        counted = true;
    }
    return counted;
}

void QuestController::HuntFinished(PreyType prey, bool success) {
    // CountHunt runs first because the progress event it causes is what sets the notifier's
    // pending flag.
    if (!success || !CountHunt(prey)) return;
    if (QuestNotifier* notifier = Notifier()) notifier->ShowNotificationIfPending();
}

void QuestController::CharacterBred(int evolutionLevel) {
    if (!questsModel_) return;
    for (Quest* quest : questsModel_->GetCurrentUnclaimedQuests()) {
        auto* breed = dynamic_cast<BreedQuest*>(quest);
        // The requirement is a minimum: a quest asking for evolution 1 also counts a wolf of
        // evolution 2, but not one of 0.
        if (breed && breed->EvolutionLevelReq <= evolutionLevel) Step(*breed);
    }
}

void QuestController::CharacterEvolved(const CharacterEntity& wolf) {
    CharacterBred(wolf.evolution());
}

void QuestController::WolfLeveledUp(const CharacterEntity& wolf, int) {
    if (!questsModel_) return;
    for (Quest* quest : questsModel_->GetCurrentUnclaimedQuests()) {
        auto* level = dynamic_cast<CharLevelQuest*>(quest);
        // Compares addresses, so the event must carry the very entity the quest holds. Each event
        // is one step, whatever the new level.
        if (level && level->Character.get() == &wolf) Step(*level);
    }
}

void QuestController::HideQuestLog() {
    if (QuestsUI* log = Log()) log->Hide();
}

void QuestController::GoQuestAction(int questIndex) {
    Quest* quest = questsModel_ ? questsModel_->QuestAt(questIndex) : nullptr;
    // A claimed quest or an index outside the book does nothing, and GoingToQuest is not raised.
    if (!quest || questsModel_->IsQuestClaimed(questIndex)) return;
    const QuestType type = quest->Type;
    switch (type) {
        case QuestType::BATTLE:
            BattleQuestGoAction(*quest);
            break;
        case QuestType::BREED:
            BreedQuestGoAction();
            break;
        case QuestType::HUNT:
            HuntQuestGoAction(*quest);
            break;
        case QuestType::WOLF_LEVEL:
            WolfLevelGoAction(*quest);
            break;
    }
    GoingToQuest.Raise(type);
}

void QuestController::BreedQuestGoAction() {
    HideQuestLog();
    if (MainSceneUIManager* ui = engine::Service<MainSceneUIManager>::Find())
        ui->ChangeView(ViewNames::Breed);
}

void QuestController::HuntQuestGoAction(Quest& quest) {
    HideQuestLog();
    if (MainSceneUIManager* ui = engine::Service<MainSceneUIManager>::Find()) ui->ChangeView(ViewNames::Main);
    // The view has changed by now, so a hunt without prey in the scene still ends in the main
    // view, with the navigator left alone.
    const auto* hunt = dynamic_cast<HuntQuest*>(&quest);
    if (!hunt) return;
    engine::GameObject* prey =
        GetClosestHuntableAnimal(std::string(CreatureKinds::PreyName(hunt->AnimalToHunt)));
    auto* navigator = engine::Service<MainViewNavigator>::Find();
    if (prey && navigator) navigator->MoveToLookAt(prey->transform);
}

void QuestController::WolfLevelGoAction(Quest& quest) {
    HideQuestLog();
    const auto* level = dynamic_cast<CharLevelQuest*>(&quest);
    HabitatController* habitats = engine::Service<HabitatController>::Find();
    if (level && level->Character && habitats) habitats->GoToWolf(*level->Character);
}

// Prefers the nearest idle or patrolling animal, then falls back to the nearest in another state;
// null means the tag found nothing. Without a current wolf, the engine's own order decides.
engine::GameObject* QuestController::GetClosestHuntableAnimal(std::string_view tag) const {
    std::vector<engine::GameObject*> found = Owner().OwnerEngine().FindGameObjectsWithTag(tag);
    if (found.empty()) return nullptr;
    engine::GameObject* wolf = hub_ ? hub_->CurrentWolf() : nullptr;
    if (wolf) {
        const engine::Vector3 from = wolf->transform.Position();
        std::stable_sort(found.begin(), found.end(), [&](engine::GameObject* a, engine::GameObject* b) {
            // Squared distances sort like real ones without a square root: offsets (3, 0, 4) and
            // (6, 0, 0) give 25 and 36, so the first leads. Equal distances keep the engine's
            // order.
            return glm::dot(a->transform.Position() - from, a->transform.Position() - from) <
                   glm::dot(b->transform.Position() - from, b->transform.Position() - from);
        });
    }
    for (engine::GameObject* object : found) {
        const auto* prey = object->GetComponent<AnimalPrey>();
        if (prey && (prey->CurrentPreyState() == PreyState::IDLE ||
                     prey->CurrentPreyState() == PreyState::PATROLLING))
            return object;
    }
    return found.front();
}

}  // namespace Kestrune
