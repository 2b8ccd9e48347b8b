/*
 * Holds what the event kinds share: copying a setup, tying the copy to its handler, sounds,
 * particles and the report of a result. Initialise stores the handler and its two audio sources,
 * and the later calls work through those references. When a handler, source, clip or template is
 * missing, the step that needs it is skipped or falls back to a default.
 */
#include "qte/QuickTimeEventScriptiable.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEffectLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "qte/QTEHandler.h"
#include "qte/QuickTimeArgument.h"
#include "ui/framework/UIFramework.h"

namespace Kestrune::QTE {

// Fields are copied by hand, so one added to the class must be added here too, or clones play with
// its default. The handler, audio sources and subscribers are left out on purpose.
QuickTimeEventScriptiable::QuickTimeEventScriptiable(const QuickTimeEventScriptiable& other)
    : std::enable_shared_from_this<QuickTimeEventScriptiable>(),
      name(other.name),
      allowEventInteraction(other.allowEventInteraction),
      fadeDelay(other.fadeDelay),
      eventFadeOutTime(other.eventFadeOutTime),
      eventFadeInTime(other.eventFadeInTime),
      eventEffects(other.eventEffects),
      fadingEvent(other.fadingEvent),
      tutorialMode(other.tutorialMode),
      currentSuccessfulLoopedEvents(other.currentSuccessfulLoopedEvents),
      successfulTapsRequired(other.successfulTapsRequired) {}

void QuickTimeEventScriptiable::Initialise(QTEHandler& eventHandler) {
    qteHandler = &eventHandler;
    successAudio = eventHandler.successAudio;
    failureAudio = eventHandler.failureAudio;
    eventHandler.Owner().SetActive(true);
    allowEventInteraction = false;
}

float QuickTimeEventScriptiable::GetAudioVolume(bool wasSuccessful) const {
    return wasSuccessful ? eventEffects.successVolume : eventEffects.failureVolume;
}

void QuickTimeEventScriptiable::SetAudioPitch(int factor) {
    engine::AudioSource* source = successAudio.Get();
    if (!source) return;
    // The source belongs to the handler and outlives this event, so a pitch raised by an earlier
    // one is put back to 1.
    if (eventEffects.pitchIncrement == 0) {
        source->pitch = 1;
        return;
    }
    // With an increment of 0.1 and a maximum of 1.25, factor 2 gives 1.2 and factor 3 is held at
    // 1.25.
    source->pitch =
        std::min(static_cast<float>(factor) * eventEffects.pitchIncrement + 1, eventEffects.pitchMax);
}

engine::GameObject* QuickTimeEventScriptiable::InstantiateParticleEffect(
    const std::string& effectTemplate, const engine::Vector3& worldPosition) {
    if (effectTemplate.empty()) return nullptr;
    const UIFramework* framework = engine::Service<UIFramework>::Find();
    engine::GameObject* root = framework ? framework->uiRoot.Get() : nullptr;
    engine::GameObject* effect = engine::ParticleEffectLibrary::Spawn(effectTemplate, worldPosition, root);
    if (auto* system = effect ? effect->GetComponent<engine::ParticleSystem>() : nullptr)
        system->DestroyAfterDuration();
    return effect;
}

engine::GameObject* QuickTimeEventScriptiable::InstantiateIncrementalParticleEffect(
    const std::string& effectTemplate, const engine::Vector3& worldPosition, int factor) {
    engine::GameObject* effect = InstantiateParticleEffect(effectTemplate, worldPosition);
    if (!effect) return nullptr;
    if (auto* system = effect->GetComponent<engine::ParticleSystem>()) {
        // Scales the template's own size: factor 3 at rate 0.5 makes it 1.5 times as large, and a
        // rate of 0 shrinks it to nothing.
        system->main.startSizeMultiplier *= static_cast<float>(factor) * eventEffects.successIncrementalRate;
        system->Play();
    }
    return effect;
}

void QuickTimeEventScriptiable::Report(float successes, float total, bool wasSuccessful) {
    QTEHandler* handler = qteHandler.Get();
    if (!handler || !handler->eventDone.HasSubscribers()) return;
    // A listener may stop the handler, which drops its reference to this event. The argument
    // carries a raw pointer, so listeners must not keep it after the raise.
    const auto keep = shared_from_this();
    handler->ReportEventDone(QuickTimeArgument(this, successes, total, wasSuccessful));
}

std::function<void()> QuickTimeEventScriptiable::WhileAlive(
    std::function<void(QuickTimeEventScriptiable&)> action) {
    return [weak = weak_from_this(), action = std::move(action)] {
        // The locked pointer also keeps the event alive until the action returns, even if the
        // action makes the handler drop it.
        if (const auto self = weak.lock()) action(*self);
    };
}

void QuickTimeEventScriptiable::PlayClip(const engine::AudioClipPtr& clip, engine::AudioSource* source,
                                         float volume) {
    if (!source || !clip) return;
    if (SoundManager* sound = engine::Service<SoundManager>::Find()) {
        sound->PlayOnce(clip, source, volume);
        return;
    }
    source->PlayOneShot(clip, volume);
}

float QuickTimeEventScriptiable::HandlerDifficulty() const {
    const QTEHandler* handler = qteHandler.Get();
    // Without a handler the event counts as full difficulty, so the slide bar's threshold is not
    // eased.
    return handler ? handler->DifficultyPercent() : 1.0f;
}

}  // namespace Kestrune::QTE
