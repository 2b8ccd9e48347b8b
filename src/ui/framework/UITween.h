#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Tweener;
}
}  // namespace engine

namespace Kestrune {

// Where a UITween brings its object in from.
enum class Direction {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    Center = 4,
    Transform = 5,
    OnlyAlpha = 6,
    TopLeft = 7
};

// An appearance set for a widget: the tweens already on its object (colour tweens aside), or, when
// there are none, a move in from `moveToDirection` and a fade in, made on first use.
class UITween : public engine::Component {
public:
    static constexpr float TOGGLE_SECONDS = 0.25f;

    std::vector<engine::Ref<engine::ui::Tweener>> tweeners;
    Direction moveToDirection = Direction::Up;
    float moveAmount = 100.0f;
    // For Direction::Transform: the object whose local position it moves in from.
    engine::Ref<engine::GameObject> transformReference;
    bool changeAlpha = true;
    bool isForward = true;
    bool init = false;

    void TweenForward(float duration);
    void TweenBack(float duration);
    void Toggle();

private:
    void Init();
    void Play(bool forward, float duration);
};

}  // namespace Kestrune
