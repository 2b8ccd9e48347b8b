#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "abilities/LevelUpReward.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/ports/InterfaceRef.h"
#include "wolves/currencies/IOversightHub.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Grid;
class ScrollView;
}  // namespace engine::ui

namespace Kestrune {

class CharacterEntity;
class LevelUpRewardPanel;
class WolfDisplaySpawner;
class WolfSpawner;

// The wolf info screen's list of the rewards still to come for the shown wolf, at most ten.
class LevelUpRewardsDisplay : public engine::Component {
public:
    static constexpr std::size_t MAX_PANELS = 10;
    static constexpr engine::Color GRADIENT_BOTTOM{242 / 255.0f, 187 / 255.0f, 236 / 255.0f, 1.0f};
    static constexpr engine::Color GRADIENT_TOP_EVEN{211 / 255.0f, 109 / 255.0f, 240 / 255.0f, 1.0f};
    static constexpr engine::Color GRADIENT_TOP_ODD{255 / 255.0f, 154 / 255.0f, 137 / 255.0f, 1.0f};

    std::string levelRewardPrefab = "LevelRewardPanel";
    engine::Ref<engine::ui::ScrollView> rewardsScrollView;
    engine::Ref<engine::ui::Grid> rewardsGrid;
    engine::Ref<engine::GameObject> backgroundSprite;
    // The body builder of the previews; the scene's WolfSpawner, found at creation, when left unset.
    WolfDisplaySpawner* wolfSpawner = nullptr;

    void UpdateRewards(const CharacterEntity& wolf);
    void UpdateLevelRewards(int currentLevel);
    void CreateRewardsPanels(const std::vector<LevelUpReward>& rewards);
    LevelUpRewardPanel* CreateLevelUpRewardPanel(const LevelUpReward& reward);
    void ClearRewards();

    const CharacterEntity* DisplayedCharacter() const { return displayedCharacter; }

    void OnCreate() override;

private:
    void FindSceneServices();
    WolfDisplaySpawner* Spawner() const;

    InterfaceRef<IOversightHub> oversightModel;
    engine::Ref<WolfSpawner> sceneSpawner;
    const CharacterEntity* displayedCharacter = nullptr;
};

}  // namespace Kestrune
