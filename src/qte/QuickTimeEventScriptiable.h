#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "qte/QuickTimeEventEffects.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace Kestrune::QTE {

class QTEHandler;

// One quick-time event setup (an authored asset). The handler always plays a clone, so the fields
// below are per run; the clone is dropped when the event ends. Everything counts real time.
//
// The handler calls Initialise, awaits FadeInEvent, calls Run every frame until a result was
// reported through its eventDone, waits, then repeats or awaits FadeOutEvent. Tween and press
// callbacks hold the event weakly, so a dropped event is never called.
class QuickTimeEventScriptiable : public std::enable_shared_from_this<QuickTimeEventScriptiable> {
public:
    QuickTimeEventScriptiable() = default;
    // A clone starts with no handler and no subscribers.
    QuickTimeEventScriptiable(const QuickTimeEventScriptiable& other);
    QuickTimeEventScriptiable& operator=(const QuickTimeEventScriptiable&) = delete;
    virtual ~QuickTimeEventScriptiable() = default;

    std::string name;  // the asset's name
    engine::Ref<QTEHandler> qteHandler;
    bool allowEventInteraction = false;
    float fadeDelay = 0.5f;
    float eventFadeOutTime = 0.3f;
    float eventFadeInTime = 0.3f;
    engine::Ref<engine::AudioSource> successAudio;
    engine::Ref<engine::AudioSource> failureAudio;
    QuickTimeEventEffects eventEffects;
    bool fadingEvent = false;
    bool tutorialMode = false;
    int currentSuccessfulLoopedEvents = 1;
    int successfulTapsRequired = 3;
    // Raised by the slide bar while its needle is at or past the target.
    engine::Event<QuickTimeEventScriptiable> ReachedSlideBarTarget;

    virtual std::shared_ptr<QuickTimeEventScriptiable> Clone() const = 0;
    // The kind's name as the assets and the front end write it ("SlideBar").
    virtual const char* KindName() const = 0;
    // One line of what the player sees of the running event, for the front end.
    virtual std::string Describe() const = 0;

    virtual void Run() = 0;
    virtual engine::Routine FadeOutEvent() = 0;
    virtual engine::Routine FadeInEvent() = 0;
    virtual void PerformOnClickEventEffects(bool wasSuccessful) = 0;
    virtual void Initialise(QTEHandler& eventHandler);
    virtual void SimulateEventSuccessIfSuccesful() {}

    void EndFadingEvent() { fadingEvent = false; }
    void AllowEventInteraction() { allowEventInteraction = true; }
    float GetAudioVolume(bool wasSuccessful) const;
    void SetAudioPitch(int factor);
    // Under the UI framework's root at a world point; removed once its duration is over.
    static engine::GameObject* InstantiateParticleEffect(const std::string& effectTemplate,
                                                         const engine::Vector3& worldPosition);
    engine::GameObject* InstantiateIncrementalParticleEffect(const std::string& effectTemplate,
                                                             const engine::Vector3& worldPosition,
                                                             int factor);

protected:
    void ReachSlideBarTarget() { ReachedSlideBarTarget.Raise(); }
    // Hands a result to the handler's eventDone, when anyone listens. The event stays alive until the
    // raise is over, even if a listener stops the handler.
    void Report(float successes, float total, bool wasSuccessful);
    // A callback that runs only while this event is still alive.
    std::function<void()> WhileAlive(std::function<void(QuickTimeEventScriptiable&)> action);
    // Plays the clip once through the source, when both exist.
    static void PlayClip(const engine::AudioClipPtr& clip, engine::AudioSource* source, float volume);
    float HandlerDifficulty() const;
};

}  // namespace Kestrune::QTE
