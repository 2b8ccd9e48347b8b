/*
 * Runs a dots event: a routine on the handler makes the dots one at a time, and presses and
 * time-outs take them away again. Both ways out go through RemoveDotAndProcessEvent, which checks
 * after each removal whether the event is over; the result is reported at most once. The spawning
 * flag bridges the gaps between dots, so an empty list ends the event only after the last one has
 * been made. The spawner waits for allowEventInteraction, which Run sets.
 */
#include "qte/DotQTE.h"

#include <algorithm>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/ui/PressTrigger.h"
#include "engine/ui/Widget.h"
#include "qte/DotHandler.h"
#include "qte/QTEHandler.h"

namespace Kestrune::QTE {

namespace {
constexpr float TUTORIAL_DOT_LIFETIME = 1e9f;
}

// On top of the base it copies the settings only, so a clone starts with no dots, no presses, no
// routine and no report made. A new setting has to be added to this list, or clones get its
// default.
DotQTE::DotQTE(const DotQTE& other)
    : QuickTimeEventScriptiable(other),
      screenSize(other.screenSize),
      amountToSpawn(other.amountToSpawn),
      delayBetweenDots(other.delayBetweenDots),
      despawnTime(other.despawnTime),
      winImmediately(other.winImmediately),
      timeToAppear(other.timeToAppear),
      goal(other.goal),
      baseAdditionalTime(other.baseAdditionalTime),
      DotTemplate(other.DotTemplate) {}

// The spawner runs on the handler; a dropped event stops it, and its dots stop calling it.
DotQTE::~DotQTE() {
    spawner_.Stop();
}

std::shared_ptr<QuickTimeEventScriptiable> DotQTE::Clone() const {
    return std::make_shared<DotQTE>(*this);
}

std::string DotQTE::Describe() const {
    char text[160];
    std::snprintf(text, sizeof text, "%s: %d of %d pressed (goal %d), %d showing", KindName(), dotsClicked,
                  amountToSpawn, goal, static_cast<int>(dots.size()));
    return text;
}

void DotQTE::Initialise(QTEHandler& eventHandler) {
    QuickTimeEventScriptiable::Initialise(eventHandler);
    UpdateScreenSize();
}

engine::Routine DotQTE::FadeInEvent() {
    co_return;
}

engine::Routine DotQTE::FadeOutEvent() {
    co_return;
}

// Difficulty 1 gives the plain despawnTime and lower values add time: with 2 seconds,
// baseAdditionalTime 1 and difficulty 0.25 a dot lives 2 + 1 * 0.75 = 2.75 seconds.
float DotQTE::DotLifetime() const {
    if (tutorialMode) return TUTORIAL_DOT_LIFETIME;
    return despawnTime + baseAdditionalTime * (1 - HandlerDifficulty());
}

// Stores half the width and height covered by the parent's widgets. The corners start at 0, so the
// parent's own position is always inside: widgets from -400 to 200 across give (200 + 400) / 2 =
// 300, and PointOnScreen then picks x from -300 to 300.
void DotQTE::UpdateScreenSize() {
    const QTEHandler* handler = qteHandler.Get();
    engine::GameObject* parent = handler ? handler->DotParent.Get() : nullptr;
    if (!parent) return;
    const engine::Vector3 centre = parent->transform.Position();
    engine::Vector2 low{0, 0};
    engine::Vector2 high{0, 0};
    for (const engine::ui::Widget* widget : parent->GetComponentsInChildren<engine::ui::Widget>(true)) {
        const engine::ui::Rect rect = widget->ScreenRect();
        low = glm::min(low, rect.min - engine::Vector2(centre.x, centre.y));
        high = glm::max(high, rect.max - engine::Vector2(centre.x, centre.y));
    }
    screenSize = (high - low) * 0.5f;
}

engine::Vector3 DotQTE::PointOnScreen() {
    // A zero size means that no area has been measured yet, so it is tried again here.
    if (screenSize == engine::Vector2(0, 0)) UpdateScreenSize();
    auto& random = engine::Random::Shared();
    return {random.Range(-screenSize.x, screenSize.x), random.Range(-screenSize.y, screenSize.y), 0};
}

void DotQTE::Run() {
    if (started) return;
    started = true;
    if (QTEHandler* handler = qteHandler.Get()) spawner_ = handler->StartRoutine(SpawnDots());
    allowEventInteraction = true;
}

engine::GameObject* DotQTE::SpawnDot(int index) {
    QTEHandler* handler = qteHandler.Get();
    engine::GameObject* parent = handler ? handler->DotParent.Get() : nullptr;
    engine::GameObject* object = parent ? engine::Prefabs::Instantiate(DotTemplate, parent) : nullptr;
    DotHandler* dot = object ? object->GetComponent<DotHandler>() : nullptr;
    if (!dot) {
        engine::Log::Error("Quick-time event '" + name + "': the dot template '" + DotTemplate +
                           "' made no dot");
        // A template without a DotHandler still made an object, which would otherwise stay under
        // the parent.
        if (object) engine::Destroy(object);
        return nullptr;
    }
    dot->despawnTime = DotLifetime();
    dot->timeToAppear = timeToAppear;
    object->transform.SetLocalPosition(PointOnScreen());
    // Each later dot lies under the earlier ones; numbered so a player can name the one to press.
    object->transform.SetAsFirstSibling();
    object->SetName("Dot" + std::to_string(index + 1));
    if (dot->eventTrigger) {
        engine::Ref<DotHandler> pressed = dot;
        dot->eventTrigger->onPress.Set(WhileAlive([pressed](QuickTimeEventScriptiable& self) {
            if (DotHandler* live = pressed.Get()) static_cast<DotQTE&>(self).DotClicked(*live);
        }));
    }
    return object;
}

engine::Routine DotQTE::SpawnDots() {
    co_await engine::WaitUntil([this] { return allowEventInteraction; });
    spawning = true;
    dotsClicked = 0;
    for (int k = 0; k < amountToSpawn; ++k) {
        engine::GameObject* object = SpawnDot(k);
        if (DotHandler* dot = object ? object->GetComponent<DotHandler>() : nullptr) {
            dots.push_back(dot);
            dot->SetupDotHandler();
            // Cleared once the dot is in the list, so the event can end with this dot's removal
            // and not before.
            if (k == amountToSpawn - 1) spawning = false;
            // A dot tells of its end once; the listening ends with it.
            dotConnections_.emplace_back(dot, dot->OnDotDestroyed.Subscribe([this](DotHandler& gone) {
                std::erase_if(dotConnections_, [&gone](const auto& c) { return c.first.Get() == &gone; });
                RemoveDotAndProcessEvent(gone);
            }));
        } else if (k == amountToSpawn - 1) {
            // A last dot that was not made can never be removed, so the check that its removal
            // would bring is made here.
            spawning = false;
            CheckIfDotEventIsDone();
        }
        co_await engine::WaitRealSeconds(delayBetweenDots);
    }
    spawning = false;
    // Dots removed with the handler's clean-up leave only dead references behind.
    co_await engine::WaitUntil([this] {
        std::erase_if(dots, [](const engine::Ref<DotHandler>& dot) { return !dot; });
        return dots.empty();
    });
    dotsClicked = 0;
}

void DotQTE::DotClicked(DotHandler& dot) {
    if (!allowEventInteraction) return;
    // Reporting may drop the last other owner of this event; keep holds it until the method is
    // done.
    const auto keep = shared_from_this();
    const bool success = dot.Succeed();
    if (success) ++dotsClicked;
    currentPressedDotPos = dot.OwnerTransform().Position();
    // Pressed, so it no longer times out.
    dot.StopAllRoutines();
    // Comes after the count, since the pitch is set from dotsClicked - 1: the first success gives
    // 0, the second 1.
    PerformOnClickEventEffects(success);
    RemoveDotAndProcessEvent(dot);
    engine::Destroy(&dot.Owner());
}

void DotQTE::RemoveDotAndProcessEvent(DotHandler& dot) {
    std::erase_if(dots,
                  [&dot](const engine::Ref<DotHandler>& entry) { return !entry || entry.Get() == &dot; });
    CheckIfDotEventIsDone();
}

void DotQTE::CheckIfDotEventIsDone() {
    // With goal 3 and winImmediately the third success ends the event while dots remain; without
    // it the verdict waits for the last dot.
    const bool success = dotsClicked >= goal;
    if ((winImmediately && success) || (dots.empty() && !spawning)) RunDotEndEvent(success);
}

void DotQTE::RunDotEndEvent(bool success) {
    if (reported_) return;
    reported_ = true;
    Report(static_cast<float>(dotsClicked), static_cast<float>(amountToSpawn), success);
}

void DotQTE::PerformOnClickEventEffects(bool wasSuccessful) {
    if (wasSuccessful) {
        if (successAudio) {
            PlayClip(eventEffects.successAudioClip, successAudio.Get(), GetAudioVolume(true));
            SetAudioPitch(dotsClicked - 1);
        }
        InstantiateParticleEffect(eventEffects.successParticleTemplate, currentPressedDotPos);
        return;
    }
    if (failureAudio) PlayClip(eventEffects.failureAudioClip, failureAudio.Get(), GetAudioVolume(false));
}

}  // namespace Kestrune::QTE
