/*
 * Simulates playback as timers, without output. Play and PlayOneShot start timers, OnFrame
 * advances them and retires finished ones, and Stop or disabling clears them all. AudibleVolume is
 * worked out on demand from the settings and the active listener.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/audio/AudioListener.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    // NaN and infinities become silence; other values are clamped to 0 to 1.
    volume_ = std::isfinite(volume) ? math::Clamp01(volume) : 0.0f;
}

void AudioSource::Play() {
    if (!clip) {
        Log::Warning("AudioSource on '" + Owner().Path() + "' has no clip to play");
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + Owner().Path() + "' is disabled and cannot play");
        return;
    }
    playing_ = true;
    time_ = 0;
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("AudioSource on '" + Owner().Path() + "' was given no clip to play once");
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + Owner().Path() + "' is disabled and cannot play");
        return;
    }
    oneShots_.push_back(OneShot{std::move(oneShot), volumeScale, 0});
}

float AudioSource::AudibleVolume() const {
    if (mute) return 0;
    float rolloff = 0;
    if (const AudioListener* listener = AudioListener::Active()) {
        const float distance =
            math::Distance(OwnerTransform().Position(), listener->OwnerTransform().Position());
        // With distances 1 and 500, a listener 250.5 away gives a rolloff of 0.5; at a blend of
        // 0.5 the factor is 0.75. If maxDistance is not above minDistance, the division is never
        // reached.
        if (distance <= minDistance)
            rolloff = 1;
        else if (distance < maxDistance)
            rolloff = 1 - (distance - minDistance) / (maxDistance - minDistance);
    }
    return volume_ * math::Lerp(1.0f, rolloff, spatialBlend);
}

void AudioSource::OnFrame() {
    // The absolute value makes a negative pitch advance time forwards too; a pitch of 0 freezes
    // it.
    const float advance = engine::Time::DeltaTime() * std::abs(pitch);
    if (playing_ && clip) {
        time_ += advance;
        if (time_ >= clip->length) {
            if (loop && clip->length > 0) {
                // Keeps the overshoot, even past several passes: 5 seconds into a 2 second clip
                // becomes 1. The length test above avoids fmod by zero.
                time_ = std::fmod(time_, clip->length);
            } else {
                playing_ = false;
                time_ = 0;
            }
        }
    }
    for (auto& shot : oneShots_) shot.time += advance;
    std::erase_if(oneShots_, [](const OneShot& shot) { return shot.time >= shot.clip->length; });
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
