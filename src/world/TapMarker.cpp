/*
 * Drops a marker effect at a tapped point and plays the tap sound, each independently of the
 * other: an empty effect name skips only the marker.
 */
#include "world/TapMarker.h"

#include "core/effects/EffectsUtiliity.h"
#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleEffectLibrary.h"

namespace Kestrune {

void TapMarker::Drop(std::string_view effect, const engine::Vector3& at, bool& canPlayTapSound) {
    if (!effect.empty()) {
        if (engine::GameObject* marker = engine::ParticleEffectLibrary::Spawn(effect, at)) {
            marker->transform.SetRotation(engine::math::Identity());
            EffectsUtiliity::UpdateEffectRotation(marker->transform);
            engine::Destroy(marker, LIFETIME);
        }
    }
    // The caller's flag clears even when no sound manager is found, so the sound is not tried
    // again later.
    if (canPlayTapSound) {
        if (SoundManager* sounds = engine::Service<SoundManager>::Find()) sounds->PlayForwardButton();
        canPlayTapSound = false;
    }
}

}  // namespace Kestrune
