#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace Kestrune {

class QuestChestSlider;
class QuestsUI;

// A quest chest's bar and open button under `parent` (node "Chest"), with a contents button when
// `viewContents` is given.
QuestChestSlider* BuildQuestChestSlider(engine::GameObject* parent, std::function<void()> open,
                                        std::function<void()> viewContents = {});
// The quest log popup (a tab per book, both chests, the day's countdown, the finished-game note, wired
// to the progress controller built before it) and the quest-achieved popup, under the UI root, as an
// editor would author them.
QuestsUI* BuildQuestLog(engine::GameObject* uiRoot);
void BuildQuestNotifier(engine::GameObject* uiRoot);
// The quest hub and both quest controllers, on the main-scene hub's object.
void BuildQuestControllers(engine::GameObject* hubObject);
// The templates of one quest panel ("QuestPanel") and of the floating reward ("QuestReward").
void RegisterQuestPrefabs();

}  // namespace Kestrune
