#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

class QuestsUI;

// The quest log popup (both books, both chests, the day's countdown) and the quest-achieved popup,
// under the UI root, as an editor would author them.
QuestsUI* BuildQuestLog(engine::GameObject* uiRoot);
void BuildQuestNotifier(engine::GameObject* uiRoot);
// The quest hub and both quest controllers, on the main-scene hub's object.
void BuildQuestControllers(engine::GameObject* hubObject);
// The template of one quest panel ("QuestPanel").
void RegisterQuestPrefabs();

}  // namespace Kestrune
