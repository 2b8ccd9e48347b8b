/*
 * Paints an ability's icon, border and level stars, and runs at most one scale sequence on the
 * icon. SetAbility binds the display to a wolf and ends a pulse begun for another one, while
 * NewLevelUnlocked repaints first and then starts a pulse. The sprite and star references may be
 * unset; the steps that need them are then skipped.
 */
#include "wolves/roster/AbilityDisplay.h"

#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "ui/widgets/LevelStars.h"

namespace Kestrune {

namespace {

constexpr float PULSE_SIZE = 1.7f;
constexpr float PULSE_TIME = 0.6f;

// The tint only: the alpha belongs to the screen's fades.
void Tint(engine::ui::Sprite& sprite, engine::Color colour) {
    colour.a = sprite.color.a;
    sprite.color = colour;
}

}  // namespace

void AbilityDisplay::SetAbility(Abilities ability, int level, const std::shared_ptr<CharacterEntity>& wolf) {
    if (sprite) sprite->spriteName = std::string(AbilityName(ability));
    if (levelStars) levelStars->SetNumberOfStars(level);
    UpdateAbilityDisplay(level);
    // A pulse under way belongs to the wolf that learned the ability.
    if (wolf != currentWolf.lock()) {
        if (levelStars) levelStars->StopTweening();
        StopTweening();
    }
    // Held weakly, so the display does not keep a wolf alive. A wolf that is gone locks to null
    // and so counts as different from a live one.
    currentWolf = wolf;
}

void AbilityDisplay::UpdateAbilityDisplay(int level) {
    if (!sprite || !backgroundSprite) return;
    const bool learned = level > 0;
    Tint(*sprite, learned ? unlockedColor : lockedColor);
    Tint(*backgroundSprite, learned ? borderUnlockedColor : borderLockedColor);
    if (levelStars) levelStars->ChangeSpritesColors(learned ? unlockedColor : lockedColor);
}

void AbilityDisplay::StopTweening() {
    if (!abilityTweener.IsSet()) return;
    abilityTweener.Kill(false);
    abilityTweener = {};
    // A pulse can be cut at any size, so the icon is put back to full scale here.
    if (sprite) sprite->OwnerTransform().SetLocalScale({1, 1, 1});
}

void AbilityDisplay::TweenAbility(float size, float time, int loops) {
    if (!sprite) return;
    // Ending the old sequence first lets the new one start from scale 1 and keeps two from driving
    // the same transform.
    StopTweening();
    engine::Transform& icon = sprite->OwnerTransform();
    abilityTweener = engine::tween::Tweens::Sequence();
    // Even passes go to the given size and odd ones back to 1, so the count should be even: an odd
    // one leaves the icon enlarged. Six passes of 0.6 seconds make three pulses in 3.6 seconds.
    for (int pass = 0; pass < loops; ++pass)
        abilityTweener.Append(engine::tween::Tweens::Scale(
            icon, pass % 2 == 0 ? engine::Vector3(size) : engine::Vector3(1), time));
}

void AbilityDisplay::NewLevelUnlocked(int level) {
    UpdateAbilityDisplay(level);
    if (levelStars) levelStars->SetNumberOfStars(level);
    if (level == 1) {
        if (appearParticleTemplate.empty() || !sprite) return;
        if (engine::GameObject* effect = engine::Prefabs::Instantiate(appearParticleTemplate, uiRoot.Get()))
            effect->transform.SetPosition(sprite->OwnerTransform().Position());
        TweenAbility(PULSE_SIZE, PULSE_TIME, 6);
        if (levelStars) levelStars->TweenStar(1, 3, 2);
        return;
    }
    // Later levels get a shorter show: four passes, two pulses, and no effect prefab.
    TweenAbility(PULSE_SIZE, PULSE_TIME, 4);
    if (levelStars) levelStars->TweenStar(level, 2, 1);
}

}  // namespace Kestrune
