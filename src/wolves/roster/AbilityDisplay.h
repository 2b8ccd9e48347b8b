#pragma once

#include <memory>
#include <string>

#include "abilities/Abilities.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Sprite;
}

namespace Kestrune {

class CharacterEntity;
class LevelStars;

// An ability's icon with its level stars, as the wolf detail screen and the level-up rewards show it:
// locked colours below level 1, and a pulse (with an effect the first time) when a level is learned.
class AbilityDisplay : public engine::Component {
public:
    // Editor data.
    engine::Ref<engine::ui::Sprite> sprite;
    engine::Ref<engine::ui::Sprite> backgroundSprite;
    engine::Ref<LevelStars> levelStars;
    std::string
        appearParticleTemplate;  // prefab under the UI root when an ability is learned; none: no effect
    engine::Ref<engine::GameObject> uiRoot;
    engine::Color borderLockedColor{0.1f, 0.1f, 0.1f, 1};
    engine::Color borderUnlockedColor{0.8f, 0.8f, 0.8f, 1};
    engine::Color lockedColor{0.3f, 0.3f, 0.3f, 1};
    engine::Color unlockedColor{1, 1, 1, 1};

    void SetAbility(Abilities ability, int level, const std::shared_ptr<CharacterEntity>& wolf);
    void UpdateAbilityDisplay(int level);
    void StopTweening();
    // Pulses the icon to `size` and back, `loops` passes of `time` seconds each (game time).
    void TweenAbility(float size, float time, int loops);
    void NewLevelUnlocked(int level);

    bool Pulsing() const { return abilityTweener.IsSet() && abilityTweener.IsActive(); }

private:
    engine::tween::Tween abilityTweener;
    std::weak_ptr<CharacterEntity> currentWolf;
};

}  // namespace Kestrune
