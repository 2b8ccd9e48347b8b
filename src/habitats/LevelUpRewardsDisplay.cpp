/*
 * Rebuilds the list of coming rewards for one wolf. UpdateRewards remembers the wolf and works out
 * its level; UpdateLevelRewards then clears the old panels, asks the generator for the next
 * rewards and has one panel instantiated for each under the grid. The remembered wolf is shared
 * state: without it, no panel is built. The grid is laid out and the scroll view reset once, after
 * the last panel.
 */
#include "habitats/LevelUpRewardsDisplay.h"

#include "abilities/LevelUpRewardsGenerator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "habitats/LevelUpRewardPanel.h"
#include "wolves/bodies/WolfSpawner.h"
#include "wolves/levels/XPandLevelBank.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

void LevelUpRewardsDisplay::OnCreate() {
    FindSceneServices();
}

// Safe to repeat: each lookup runs only while its field is empty, so a service that was missing
// earlier is picked up by a later call.
void LevelUpRewardsDisplay::FindSceneServices() {
    engine::Engine& engine = Owner().OwnerEngine();
    if (!oversightModel) oversightModel = IOversightHub::Find(engine);
    if (!sceneSpawner) sceneSpawner = engine::Service<WolfSpawner>::Find();
}

WolfDisplaySpawner* LevelUpRewardsDisplay::Spawner() const {
    // A spawner assigned from outside wins over the one found in the scene.
    return wolfSpawner ? wolfSpawner : sceneSpawner.Get();
}

void LevelUpRewardsDisplay::UpdateRewards(const CharacterEntity& wolf) {
    // The info panel may fill the list while it is still folded away, before this one's creation step.
    FindSceneServices();
    // A plain pointer that owns nothing: the wolf must outlive later calls that build panels from
    // it.
    displayedCharacter = &wolf;
    IOversightHub* hub = oversightModel.Get();
    XPandLevelBank* bank = hub ? hub->GetXpAndLevelBank() : nullptr;
    // With no hub or no bank, the static calculation supplies the level instead.
    const int level = bank ? bank->CalcWolfLevel(wolf) : XPandLevelBank::CalculateWolfLevel(wolf);
    UpdateLevelRewards(level);
}

void LevelUpRewardsDisplay::UpdateLevelRewards(int currentLevel) {
    ClearRewards();
    // The old panels are gone by now, so a wolf at the maximum level ends with an empty list.
    if (currentLevel >= DifficultyCurves::MAX_WOLF_LEVEL || !displayedCharacter) return;
    const std::vector<LevelUpReward> rewards =
        LevelUpRewardsGenerator::GetUpcomingRewards(displayedCharacter->CharID(), currentLevel, MAX_PANELS);
    if (engine::GameObject* sprite = backgroundSprite.Get()) sprite->SetActive(!rewards.empty());
    if (!rewards.empty()) CreateRewardsPanels(rewards);
}

void LevelUpRewardsDisplay::CreateRewardsPanels(const std::vector<LevelUpReward>& rewards) {
    for (std::size_t i = 0; i < rewards.size() && i < MAX_PANELS; ++i) {
        LevelUpRewardPanel* panel = CreateLevelUpRewardPanel(rewards[i]);
        if (!panel) continue;
        // Colors alternate by the reward's index: of three rewards, 0 and 2 take the even top
        // color and 1 the odd one. A reward whose panel failed still uses up its index.
        panel->SetBackgroundGradient(i % 2 == 0 ? GRADIENT_TOP_EVEN : GRADIENT_TOP_ODD, GRADIENT_BOTTOM);
    }
    if (engine::ui::Grid* grid = rewardsGrid.Get()) grid->Reposition();
    if (engine::ui::ScrollView* scroll = rewardsScrollView.Get()) scroll->ResetPosition();
}

LevelUpRewardPanel* LevelUpRewardsDisplay::CreateLevelUpRewardPanel(const LevelUpReward& reward) {
    engine::ui::Grid* grid = rewardsGrid.Get();
    if (!grid || !displayedCharacter) return nullptr;
    engine::GameObject* object = engine::Prefabs::Instantiate(levelRewardPrefab, &grid->Owner());
    if (!object) return nullptr;
    LevelUpRewardPanel* panel = object->GetComponentInChildren<LevelUpRewardPanel>(true);
    if (!panel) {
        engine::Log::Error("Template '" + levelRewardPrefab + "' has no LevelUpRewardPanel");
        // The instance already hangs under the grid, so it is destroyed rather than left there as
        // an empty entry.
        object->OwnerEngine().Destroy(object);
        return nullptr;
    }
    // Set before SetReward, which may spawn the preview body at once.
    panel->WolfSpawner = Spawner();
    panel->SetReward(reward, *displayedCharacter, reward.Level);
    return panel;
}

void LevelUpRewardsDisplay::ClearRewards() {
    engine::ui::Grid* grid = rewardsGrid.Get();
    if (!grid) return;
    // Destroying is deferred to the frame end, so the children are taken out of the grid now: a new
    // list built in the same frame then stands alone.
    const std::vector<engine::Transform*> children = grid->Owner().transform.Children();
    // The loop walks a copy of the child list, because SetParent changes the grid's own list along
    // the way.
    for (engine::Transform* child : children) {
        engine::GameObject& object = child->Owner();
        object.transform.SetParent(nullptr);
        object.SetActive(false);
        object.OwnerEngine().Destroy(&object);
    }
}

}  // namespace Kestrune
