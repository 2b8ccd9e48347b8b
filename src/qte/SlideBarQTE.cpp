/*
 * Slides a needle along the bar and scores a tap by its distance from the target. The needle's
 * position lives in the handler's shared bar, while allowEventInteraction decides whether Run does
 * anything. ResetSlide shuts that flag and RestoreNeedle opens it again once the needle is back at
 * the start, so the needle stands still during the tweens. A tap or the tutorial ends in
 * SlidingBarDone, which reports the result.
 */
#include "qte/SlideBarQTE.h"

#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Sprite.h"
#include "qte/QTEBarUI.h"
#include "qte/QTEHandler.h"

namespace Kestrune::QTE {

std::shared_ptr<QuickTimeEventScriptiable> SlideBarQTE::Clone() const {
    return std::make_shared<SlideBarQTE>(*this);
}

std::string SlideBarQTE::Describe() const {
    char text[160];
    std::snprintf(text, sizeof text, "%s: needle %.2f target %.2f (needs %.2f)", KindName(),
                  NeedleCompletion(), barPosition, SuccessThreshold());
    return text;
}

void SlideBarQTE::Initialise(QTEHandler& eventHandler) {
    BarQTE::Initialise(eventHandler);
    SetupBar();
}

float SlideBarQTE::NeedleCompletion() const {
    const QTEBarUI* bar = barComponents.Get();
    return bar ? bar->needle.completion : 0;
}

float SlideBarQTE::SuccessThreshold() const {
    // Lower difficulty eases the threshold: with percentToSucceed 0.9 and a multiplier of 0.2,
    // difficulty 0.5 gives 0.8 and difficulty 1 keeps 0.9.
    return percentToSucceed - difficultyMultiplier * (1 - HandlerDifficulty());
}

bool SlideBarQTE::TappedThisFrame() const {
    return engine::ui::PointerInput::WentDown();
}

void SlideBarQTE::PlaceNeedle(float completion) {
    if (BarComponent* needle = Needle()) {
        needle->completion = completion;
        SetBarSpritePosition(completion, *needle);
    }
}

void SlideBarQTE::SetupBar() {
    ShowSprite(Needle(), true);
    ShowSprite(Target(), true);
    ShowSprite(Fill(), false);
    ResetSlide();
    if (BarComponent* target = Target()) {
        target->completion = barPosition;
        SetBarSpritePosition(barPosition, *target);
    }
    PlaceNeedle(0);
    // Comes last because without a sprite it opens interaction at once, and a ResetSlide after it
    // would shut the bar again.
    RestoreNeedle();
}

void SlideBarQTE::ResetSlide() {
    // Only the stored value goes to 0; the sprite stays where it is, so it can fade out there
    // before RestoreNeedle moves it.
    if (BarComponent* needle = Needle()) needle->completion = 0;
    allowEventInteraction = false;
    barSpeed = engine::Random::Shared().Range(speedMin, speedMax);
}

void SlideBarQTE::RestoreNeedle() {
    allowEventInteraction = false;
    BarComponent* needle = Needle();
    engine::ui::Sprite* sprite = needle ? needle->sprite.Get() : nullptr;
    PlaceNeedle(0);
    if (!sprite) {
        AllowEventInteraction();
        return;
    }
    engine::tween::Tweens::Fade(*sprite, 1, fadeDelay).SetRealTime();
    engine::tween::Tweens::Scale(sprite->OwnerTransform(), {1, 1, 1}, fadeDelay)
        .SetRealTime()
        .OnComplete(WhileAlive([](QuickTimeEventScriptiable& self) { self.AllowEventInteraction(); }));
}

void SlideBarQTE::Run() {
    if (!allowEventInteraction) return;
    // The tap is judged before the needle moves, at the place the last frame gave it. While
    // someone listens for the target, taps are ignored and the listener acts instead.
    if (TappedThisFrame() && !ReachedSlideBarTarget.HasSubscribers()) {
        SlidingBarDone();
        return;
    }
    const float completion = NeedleCompletion() + barSpeed * engine::Time::UnscaledDeltaTime();
    PlaceNeedle(completion);
    if (completion >= barPosition && ReachedSlideBarTarget.HasSubscribers()) ReachSlideBarTarget();
    // Running off the end reports nothing, so the handler keeps waiting and the player gets
    // another pass.
    if (completion <= 0.99f) return;
    // Off the end: the needle fades out and comes back with a new speed.
    ResetSlide();
    BarComponent* needle = Needle();
    engine::ui::Sprite* sprite = needle ? needle->sprite.Get() : nullptr;
    if (!sprite) {
        RestoreNeedle();
        return;
    }
    const float endSize = barComponents ? barComponents->needleEndFadeSize : 1.0f;
    // Fading out and coming back each take fadeDelay, so at 0.5 the needle rests for about a
    // second between passes.
    engine::tween::Tweens::Scale(sprite->OwnerTransform(), {endSize, endSize, endSize}, fadeDelay)
        .SetRealTime()
        .OnComplete(WhileAlive(
            [](QuickTimeEventScriptiable& self) { static_cast<SlideBarQTE&>(self).RestoreNeedle(); }));
    engine::tween::Tweens::Fade(*sprite, 0, fadeDelay).SetRealTime();
}

void SlideBarQTE::SimulateEventSuccessIfSuccesful() {
    // Scores the needle where it stands, as a tap would, without moving it to the target.
    SlidingBarDone();
}

void SlideBarQTE::SlidingBarDone() {
    allowEventInteraction = false;
    // A needle at 0.6 with the target at 0.7 gives 0.9, whichever side it is on.
    const float closeness = 1 - std::fabs(NeedleCompletion() - barPosition);
    const bool success = closeness >= SuccessThreshold();
    if (success)
        if (QTEHandler* handler = qteHandler.Get()) ++handler->currentSuccessfulLoopedEvents;
    // The hold inside Report ends when it returns, but ResetSlide still touches this event
    // afterwards.
    const auto keep = shared_from_this();
    PerformOnClickEventEffects(success);
    Report(closeness, 1, success);
    ResetSlide();
}

}  // namespace Kestrune::QTE
