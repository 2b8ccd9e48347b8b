/*
 * Teaches the player to move by laying a ring of markers on the terrain around the followed wolf.
 * Each showing of the follow view builds the ring and notes the wolf's position; OnFrame then
 * waits for the wolf to get far enough away. Success is stored in the preferences, after which the
 * guide removes itself, and on later runs it does so at creation.
 */
#include "world/FollowViewMovementGuide.h"

#include "core/effects/EffectsUtiliity.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleEffectLibrary.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ray.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "world/FollowView.h"

namespace Kestrune {

namespace {

using engine::Vector3;

// With the default rayheight of 10 a ray starts 10 above the wolf and ends 90 below it.
constexpr float RAY_LENGTH = 100;
constexpr float MARKER_LIFT = 0.5f;
constexpr double REMOVE_DELAY = 1.0;

// Eight directions 45 degrees apart. Their lengths differ, so they are normalized on use: at
// distance 5 the second lands near (3.54, 0, 3.54).
const Vector3 kRayPoints[] = {{0, 0, 1},  {0.5f, 0, 0.5f},   {1, 0, 0},  {0.5f, 0, -0.5f},
                              {0, 0, -1}, {-0.5f, 0, -0.5f}, {-1, 0, 0}, {-0.5f, 0, 0.5f}};

}  // namespace

void FollowViewMovementGuide::OnCreate() {
    if (platform::ArrayPrefs::GetBool(kMovedKey)) {
        RemoveGuide();
        return;
    }
    terrainLayerMask = engine::LayerMask::GetMask({"terrain"});
    if (FollowView* view = followView.Get()) {
        shown_ = view->FollowViewShown.Subscribe(
            [this](const FollowViewEventArgs& args) { OnFollowViewShown(args); });
        hidden_ = view->OnViewHide.Subscribe([this] {
            DestroyMarkers();
            canMonitorPos = false;
        });
    }
}

void FollowViewMovementGuide::OnFollowViewShown(const FollowViewEventArgs& args) {
    horseTransform = args.Horse.Get();
    engine::GameObject* horse = horseTransform.Get();
    if (!horse || platform::Prefs::Plain().GetString("Mode") != "Game") return;
    // Showing twice without a hide between would otherwise leave two rings.
    DestroyMarkers();
    const Vector3 at = horse->transform.Position();
    for (const Vector3& direction : kRayPoints) {
        const Vector3 start = at + glm::normalize(direction) * clickParticleDis + Vector3(0, rayheight, 0);
        const auto hit =
            engine::Physics::Raycast(engine::Ray(start, Vector3(0, -1, 0)), RAY_LENGTH, terrainLayerMask);
        if (!hit) continue;  // no marker where the ring leaves the terrain
        engine::GameObject* marker = engine::ParticleEffectLibrary::Spawn(
            clickParticleTemplate, hit->point + Vector3(0, MARKER_LIFT, 0), &Owner());
        if (!marker) continue;
        EffectsUtiliity::UpdateEffectRotation(marker->transform);
        clickParticles.emplace_back(marker);
    }
    // Watching starts even if no ray hit the terrain, so the guide can still be completed.
    horseStartPos = at;
    canMonitorPos = true;
}

void FollowViewMovementGuide::OnFrame() {
    if (!canMonitorPos) return;
    const engine::GameObject* horse = horseTransform.Get();
    if (!horse) return;
    // Straight-line distance from the start, not the path walked. With the default 5 the guide
    // ends at 4 units, just short of the ring.
    if (engine::math::Distance(horse->transform.Position(), horseStartPos) < clickParticleDis - 1) return;
    platform::ArrayPrefs::SetBool(kMovedKey, true);
    RemoveGuide();
}

void FollowViewMovementGuide::DestroyMarkers() {
    for (auto& marker : clickParticles)
        if (marker) engine::Destroy(marker.Get());
    clickParticles.clear();
}

void FollowViewMovementGuide::RemoveGuide() {
    DestroyMarkers();
    canMonitorPos = false;
    // The owner lives on for REMOVE_DELAY, and a showing in that time would build a new ring if
    // still subscribed.
    shown_.Disconnect();
    hidden_.Disconnect();
    engine::Destroy(&Owner(), REMOVE_DELAY);
}

}  // namespace Kestrune
