/*
 * Drives the parts that the bar events share: it shows the handler's bar, fades its background in
 * and out, places part sprites along it and plays the effects of a tap. The two fade routines
 * start a tween and then wait frame by frame for fadingEvent to clear, and taps are let in only
 * once the fade-in is over. The bar is looked up anew through a reference on each use, so with no
 * bar the steps on it are skipped.
 */
#include "qte/BarQTE.h"

#include "core/util/TweenExtensions.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "qte/QTEBarUI.h"
#include "qte/QTEHandler.h"

namespace Kestrune::QTE {

void BarQTE::Initialise(QTEHandler& eventHandler) {
    QuickTimeEventScriptiable::Initialise(eventHandler);
    barComponents = eventHandler.barComponents;
    if (QTEBarUI* bar = barComponents.Get()) bar->Owner().SetActive(true);
}

BarComponent* BarQTE::Needle() {
    QTEBarUI* bar = barComponents.Get();
    return bar ? &bar->needle : nullptr;
}

BarComponent* BarQTE::Target() {
    QTEBarUI* bar = barComponents.Get();
    return bar ? &bar->targetPoint : nullptr;
}

BarComponent* BarQTE::Fill() {
    QTEBarUI* bar = barComponents.Get();
    return bar ? &bar->fillBar : nullptr;
}

void BarQTE::ShowSprite(BarComponent* part, bool shown) {
    if (part && part->sprite) part->sprite->Owner().SetActive(shown);
}

// Position 0 is the left end and 1 the right, counted from the widget's position as the middle,
// which is first turned into the bar's local space. With that middle at x 10 and a width of 200,
// position 0.75 gives 10 + 0.25 * 200 = 60. The result is right only while the sprite's parent has
// the same local space as the bar.
void BarQTE::SetBarSpritePosition(float position, BarComponent& component) {
    QTEBarUI* bar = barComponents.Get();
    engine::ui::Sprite* sprite = component.sprite.Get();
    if (!bar || !sprite || !bar->widget) return;
    const engine::Vector3 frame =
        bar->OwnerTransform().InverseTransformPoint(bar->widget->OwnerTransform().Position());
    engine::Vector3 local = sprite->OwnerTransform().LocalPosition();
    local.x = frame.x + (position - 0.5f) * bar->widget->size.x;
    sprite->OwnerTransform().SetLocalPosition(local);
}

void BarQTE::FadeBackground(float from, float to, float duration) {
    fadingEvent = true;
    QTEBarUI* bar = barComponents.Get();
    // No tween will run, so the fade ends here; otherwise the fade routines would wait for ever.
    if (!bar || !bar->backgroundSprite) {
        EndFadingEvent();
        return;
    }
    TweenExtensions::TweenSpriteAlpha(*bar->backgroundSprite, from, to, duration)
        .OnComplete(WhileAlive([](QuickTimeEventScriptiable& self) { self.EndFadingEvent(); }));
}

engine::Routine BarQTE::FadeInEvent() {
    FadeBackground(0, 1, eventFadeInTime);
    SetupBar();
    while (fadingEvent) {
        // Repeated each frame, so a change made elsewhere during the fade doesn't let taps in for
        // long.
        allowEventInteraction = false;
        co_await engine::NextFrame();
    }
    allowEventInteraction = true;
}

engine::Routine BarQTE::FadeOutEvent() {
    FadeBackground(1, 0, eventFadeOutTime);
    while (fadingEvent) co_await engine::NextFrame();
}

void BarQTE::PerformOnClickEventEffects(bool wasSuccessful) {
    BarComponent* needle = Needle();
    engine::ui::Sprite* needleSprite = needle ? needle->sprite.Get() : nullptr;
    const float pressedSize = barComponents ? barComponents->needlePressedFadeSize : 1.3f;
    const engine::Vector3 pressedScale(pressedSize, pressedSize, pressedSize);
    if (wasSuccessful) {
        if (successAudio) {
            PlayClip(eventEffects.successAudioClip, successAudio.Get(), GetAudioVolume(true));
            SetAudioPitch(1);
        }
        // Stays off after a success; the failure path below calls AllowEventInteraction instead
        // once the needle has faded.
        allowEventInteraction = false;
        BarComponent* target = Target();
        engine::ui::Sprite* targetSprite = target ? target->sprite.Get() : nullptr;
        const engine::Vector3 at =
            targetSprite ? targetSprite->OwnerTransform().Position() : engine::Vector3{};
        InstantiateParticleEffect(eventEffects.successParticleTemplate, at);
        InstantiateIncrementalParticleEffect(eventEffects.successIncrementalParticleTemplate, at,
                                             currentSuccessfulLoopedEvents);
        if (needleSprite) {
            engine::tween::Tweens::Scale(needleSprite->OwnerTransform(), pressedScale, fadeDelay)
                .SetRealTime();
            engine::tween::Tweens::Fade(*needleSprite, 0, fadeDelay).SetRealTime();
        }
        if (targetSprite)
            engine::tween::Tweens::RotateBy(targetSprite->OwnerTransform(), {0, 0, -360}, TARGET_ROTATION);
        return;
    }
    if (failureAudio) PlayClip(eventEffects.failureAudioClip, failureAudio.Get(), GetAudioVolume(false));
    allowEventInteraction = false;
    if (needleSprite) {
        InstantiateParticleEffect(eventEffects.failureParticleTemplate,
                                  needleSprite->OwnerTransform().Position());
        engine::tween::Tweens::Fade(*needleSprite, 0, fadeDelay).SetRealTime();
        // Both tweens last fadeDelay, so the end of this one marks the end of both; without a
        // needle there is no tween to wait for and the call is made at once.
        engine::tween::Tweens::Scale(needleSprite->OwnerTransform(), pressedScale, fadeDelay)
            .SetRealTime()
            .OnComplete(WhileAlive([](QuickTimeEventScriptiable& self) { self.AllowEventInteraction(); }));
    } else {
        AllowEventInteraction();
    }
}

}  // namespace Kestrune::QTE
