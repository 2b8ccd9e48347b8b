/*
 * Draws a count as filled and empty star sprites, recolours them and spins single stars. Filling
 * and spinning walk the object's children, while recolouring uses the separate stars list, so that
 * list has to name the same sprites.
 */
#include "ui/widgets/LevelStars.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"

namespace Kestrune {

namespace {
constexpr const char* STAR_FILLED = "star_filled";
constexpr const char* STAR_EMPTY = "star_empty";
}  // namespace

void LevelStars::SetNumberOfStars(int count) {
    int index = 0;
    for (engine::Transform* child : OwnerTransform().Children()) {
        engine::ui::Sprite* sprite = child->Owner().GetComponent<engine::ui::Sprite>();
        // Children without a sprite do not use up a number: index counts sprites only.
        if (!sprite) continue;
        // With count 3 and five sprites, indices 0 to 2 are filled and 3 and 4 are greyed. Zero or
        // less empties all of them, and a count above the number of sprites fills all.
        if (index < count) {
            sprite->spriteName = STAR_FILLED;
            sprite->color = engine::Color{};
        } else {
            sprite->spriteName = STAR_EMPTY;
            sprite->color = greyOutColour;
        }
        ++index;
    }
}

void LevelStars::ChangeSpritesColors(engine::Color color) {
    // Empty stars are passed over by sprite name so that they keep their grey.
    for (const auto& star : stars)
        if (engine::ui::Sprite* sprite = star.Get(); sprite && sprite->spriteName != STAR_EMPTY)
            sprite->color = color;
    if (engine::ui::Sprite* background = backgroundSprite.Get()) background->color = color;
}

void LevelStars::TweenStar(int starNum, int spinTimes, float duration) {
    if (starNum < 1 || starNum > OwnerTransform().ChildCount()) {
        engine::Log::Error("LevelStars on '" + Owner().Path() + "' has no star " + std::to_string(starNum));
        return;
    }
    engine::Transform& star = *OwnerTransform().Child(starNum - 1);
    spinTarget_ = &star.Owner();
    // Two turns give a rotation of -720 degrees over the whole duration.
    spin_ = engine::tween::Tweens::RotateBy(star, {0.0f, 0.0f, spinTimes * -360.0f}, duration);
}

void LevelStars::StopTweening() {
    if (!spin_.IsSet()) return;
    if (engine::GameObject* target = spinTarget_.Get()) engine::tween::Tweens::Kill(target->transform, false);
    for (engine::Transform* child : OwnerTransform().Children()) child->SetLocalScale({1, 1, 1});
}

}  // namespace Kestrune
