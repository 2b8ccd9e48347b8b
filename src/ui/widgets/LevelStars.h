#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Sprite;
}

namespace Kestrune {

// A row of star sprites (the object's children) showing a level or an evolution stage.
class LevelStars : public engine::Component {
public:
    engine::Color greyOutColour{0.5f, 0.5f, 0.5f, 1.0f};
    std::vector<engine::Ref<engine::ui::Sprite>> stars;
    engine::Ref<engine::ui::Sprite> backgroundSprite;

    void SetNumberOfStars(int count);
    void ChangeSpritesColors(engine::Color color);
    // Spins child number starNum (from 1) spinTimes whole turns backwards about its local z axis.
    void TweenStar(int starNum, int spinTimes, float duration);
    void StopTweening();

private:
    engine::tween::Tween spin_;
    engine::Ref<engine::GameObject> spinTarget_;
};

}  // namespace Kestrune
