/*
 * Runs one dot from appearing to its end, and judges whether a press came at the right time.
 * OnBegin starts the ring's tweens and the clock that Succeed reads; SetupDotHandler starts a
 * second clock, which SetDestruction and SecondsLeft use for the time-out. Both clocks read real
 * time. A dot that times out raises OnDotDestroyed and then destroys its own object.
 */
#include "qte/DotHandler.h"

#include <algorithm>
#include <cmath>

#include "core/util/TweenExtensions.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PressTrigger.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIRoot.h"
#include "qte/QuickTimeEvent.h"
#include "qte/QuickTimeEventScriptiable.h"

namespace Kestrune::QTE {

float DotHandler::PerfectMoment() const {
    return QTE ? QTE->despawnTime - QTE->timeToPerfect : 0;
}

void DotHandler::OnBegin() {
    timeAlive = engine::Time::RealTime();
    topMost = Owner().GetComponentInParent<engine::ui::UIRoot>();
    engine::GameObject* ringObject = ring.Get();
    if (!movingIn || !ringObject || !QTE) return;
    if (auto* scale = ringObject->GetComponent<engine::ui::TweenScale>()) {
        scale->duration = QTE->despawnTime;
        scale->ResetToBeginning();
        scale->PlayForward();
    }
    if (auto* colour = ringObject->GetComponent<engine::ui::TweenColor>()) {
        // The colour ends at the perfect moment, while the scale runs for the ring's whole
        // despawnTime.
        colour->duration = PerfectMoment();
        colour->ResetToBeginning();
        colour->PlayForward();
    }
    // A press on the ring is a press on the dot.
    auto* ringTrigger = ringObject->GetComponent<engine::ui::PressTrigger>();
    if (ringTrigger && eventTrigger) ringTrigger->onPress = eventTrigger->onPress;
}

bool DotHandler::Succeed() const {
    if (!movingIn) return true;
    if (!QTE) return false;
    // With a despawnTime of 2 and a timeToPerfect of 0.5 in the ring data the perfect moment is
    // 1.5 seconds in; a successDeltaInSeconds of 0.2 then accepts presses between 1.3 and 1.7,
    // both ends excluded.
    const double alive = engine::Time::RealTime() - timeAlive;
    return std::fabs(alive - PerfectMoment()) < QTE->successDeltaInSeconds;
}

void DotHandler::SetupDotHandler() {
    OwnerTransform().SetLocalScale({0, 0, 0});
    engine::tween::Tweens::Scale(OwnerTransform(), {1, 1, 1}, timeToAppear).SetRealTime();
    if (engine::ui::Sprite* sprite = targetSprite.Get())
        TweenExtensions::TweenSpriteAlpha(*sprite, 0, 1, timeToAppear);
    setUpAt_ = engine::Time::RealTime();
    StartRoutine(SetDestruction(*setUpAt_));
}

double DotHandler::SecondsLeft() const {
    if (!setUpAt_) return despawnTime;
    return std::max(0.0, despawnTime - (engine::Time::RealTime() - *setUpAt_));
}

engine::Routine DotHandler::SetDestruction(double startTime) {
    while (engine::Time::RealTime() - startTime < despawnTime - 1e-6) co_await engine::NextFrame();
    QuickTimeEventScriptiable::InstantiateParticleEffect(targetTimedOutEffectTemplate,
                                                         OwnerTransform().Position());
    DestroyDot();
}

void DotHandler::DestroyDot() {
    StopAllRoutines();
    // Raised before the destruction, so that listeners get a dot that still exists.
    OnDotDestroyed.Raise(*this);
    engine::Destroy(&Owner());
}

}  // namespace Kestrune::QTE
