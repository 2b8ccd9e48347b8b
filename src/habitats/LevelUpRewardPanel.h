#pragma once

#include <optional>

#include "abilities/Abilities.h"
#include "abilities/LevelUpReward.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Sprite;
}

namespace Kestrune {

class CharacterEntity;
class DynamicLocalizedUILabel;
class WolfDisplaySpawner;

// One entry of the reward list: the level's heading over either the ability it raises or a preview of
// the body the wolf will have at that level.
class LevelUpRewardPanel : public engine::Component {
public:
    // The body preview draws over the list it sits in.
    static constexpr int PREVIEW_RENDER_QUEUE = 5001;

    engine::Ref<DynamicLocalizedUILabel> headingLabel;
    engine::Ref<engine::ui::Sprite> background;
    engine::Ref<engine::GameObject> abilityRewardDisplay;
    engine::Ref<engine::GameObject> modelSpawnPosition;
    WolfDisplaySpawner* WolfSpawner = nullptr;

    void SetReward(const LevelUpReward& reward, const CharacterEntity& wolf, int level);
    void SetHeadingText(int level);
    void SetAbilityReward(Abilities ability, int level, const CharacterEntity& wolf);
    void SetCosmeticOrAdultReward(const CharacterEntity& wolf, int level);
    void SetBackgroundGradient(engine::Color top, engine::Color bottom);

    // What the panel shows, for the ability display and the gradient renderer.
    std::optional<Abilities> ShownAbility() const { return shownAbility_; }
    int ShownAbilityLevel() const { return shownAbilityLevel_; }
    engine::Color GradientTop() const { return gradientTop_; }
    engine::Color GradientBottom() const { return gradientBottom_; }
    engine::GameObject* PreviewBody() const { return previewBody_.Get(); }

private:
    std::optional<Abilities> shownAbility_;
    int shownAbilityLevel_ = 0;
    engine::Color gradientTop_;
    engine::Color gradientBottom_;
    engine::Ref<engine::GameObject> previewBody_;
};

}  // namespace Kestrune
