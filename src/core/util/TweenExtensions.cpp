#include "core/util/TweenExtensions.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"

namespace Kestrune {

engine::tween::Tween TweenExtensions::TweenSpriteAlpha(engine::ui::Sprite& sprite, float finalAlpha,
                                                       float duration) {
    engine::Color to = sprite.color;
    to.a = engine::math::Clamp01(finalAlpha);
    auto tween = engine::tween::Tweens::FadeColor(sprite, to, duration);
    tween.SetEase(engine::tween::Ease::InOutSine).SetRealTime();
    return tween;
}

engine::tween::Tween TweenExtensions::TweenSpriteAlpha(engine::ui::Sprite& sprite, float initialAlpha,
                                                       float finalAlpha, float duration) {
    sprite.SetAlpha(initialAlpha);
    return TweenSpriteAlpha(sprite, finalAlpha, duration);
}

}  // namespace Kestrune
