#pragma once

#include "engine/tween/Tween.h"

namespace engine::ui {
class Sprite;
}

namespace Kestrune {

class TweenExtensions {
public:
    TweenExtensions() = delete;

    // Moves the sprite's colour to the same colour at finalAlpha, eased in and out along a sine, in
    // real time so it runs while the game is paused.
    static engine::tween::Tween TweenSpriteAlpha(engine::ui::Sprite& sprite, float finalAlpha,
                                                 float duration);
    static engine::tween::Tween TweenSpriteAlpha(engine::ui::Sprite& sprite, float initialAlpha,
                                                 float finalAlpha, float duration);
};

}  // namespace Kestrune
