#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/PreyType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "progression/quests/QuestChest.h"
#include "progression/quests/QuestType.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class CharacterEntity;
class IQuestHub;
class Quest;
class QuestChestSlider;
class QuestModel;
class QuestNotifier;
class QuestPanel;
class QuestsUI;

// Runs one quest book: turns the game's events into quest progress, fills the book's grid of the
// quest log with panels, sends the player where a quest can be done and pays out claims. Sits on
// the hub's object; the concrete controller makes the book and its chest.
class QuestController : public engine::Component {
public:
    // The prefab of one quest panel, and of the info button a wolf-level quest's panel may carry.
    std::string questPanelTemplate = "QuestPanel";
    std::string infoButtonTemplate = "QuestInfoButton";
    engine::Vector3 infoButtonSpawnPos{-85, 4, 0};
    static constexpr float PANEL_REFRESH_DELAY = 4.0f;

    std::optional<QuestChest> currentQuestChest;
    engine::Ref<engine::GameObject> questsGrid;

    QuestController();
    ~QuestController() override;

    QuestModel* QuestsModel() const { return questsModel_.get(); }

    engine::Event<QuestController, QuestType> GoingToQuest;
    engine::Event<QuestController> QuestClaimed;

    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

    void RefreshQuestPanels();
    void DelayedRefreshQuestPanels();
    void UpdateQuestChestSlider(QuestChestSlider& slider);

    // The game's events.
    // A kill counts for the hunt quests of its prey; true when one moved on. Announces nothing.
    bool CountHunt(PreyType prey);
    // The same for an ended hunt, then the pending quest notice.
    void HuntFinished(PreyType prey, bool success);
    void CharacterBred(int evolutionLevel);
    void CharacterEvolved(const CharacterEntity& wolf);
    void WolfLeveledUp(const CharacterEntity& wolf, int newLevel);

    // The go button of the quest in that slot.
    void GoQuestAction(int questIndex);
    engine::GameObject* GetClosestHuntableAnimal(std::string_view tag) const;

protected:
    virtual void InitialiseQuestsModel() = 0;
    virtual void InitialiseQuestChest() = 0;
    virtual void IncreaseChestProgress() = 0;
    virtual void SpawnQuestPanel(Quest& quest) = 0;
    virtual void BattleQuestGoAction(Quest& quest) = 0;

    // A panel made from the template as the grid's last child, filled; none without template or grid.
    QuestPanel* AddPanel(Quest& quest, int xpReward);
    void HideQuestLog();
    void Step(Quest& quest);
    IQuestHub* Hub() const { return hub_; }
    QuestsUI* Log() const;
    QuestNotifier* Notifier() const;

    IQuestHub* hub_ = nullptr;
    std::unique_ptr<QuestModel> questsModel_;
    engine::Ref<QuestsUI> questsUI;
    engine::Ref<QuestNotifier> questNotifier;
    std::vector<engine::Connection> connections_;

private:
    void BreedQuestGoAction();
    void HuntQuestGoAction(Quest& quest);
    void WolfLevelGoAction(Quest& quest);
    void SubscribeToGame();

    engine::RoutineHandle refreshRoutine_;
};

}  // namespace Kestrune
