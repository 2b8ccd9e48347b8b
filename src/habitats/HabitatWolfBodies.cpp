/*
 * Builds a wolf's display body through the scene's WolfSpawner, then adapts it for show: movement
 * parts off, cutscene layer on, and the body linked back to its wolf. Without a spawner, or when
 * the spawner yields nothing, the caller gets null.
 */
#include "habitats/HabitatWolfBodies.h"

#include "core/util/TransformExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "habitats/CutsceneLayers.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/bodies/WolfSpawner.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {

engine::GameObject* HabitatWolfBodies::SpawnDisplayWolf(CharacterEntity& wolf, engine::GameObject& parent) {
    WolfSpawner* spawner = engine::Service<WolfSpawner>::Find();
    if (!spawner) {
        engine::Log::Warning("HabitatWolfBodies: no wolf spawner in the scene; " + wolf.name() +
                             " shows no body");
        return nullptr;
    }
    engine::GameObject* body =
        spawner->SpawnDisplayWolf(wolf.CharID(), wolf.Personality(), wolf.Level(), parent);
    if (!body) return nullptr;
    WolfSpawner::DestroyWolfMovementComponents(*body);
    // The row stands where the world does; on the stage's layer no world tap meets it.
    CutsceneLayers::Register();
    TransformExtensions::SetLayer(&body->transform, CutsceneLayers::CUTSCENE_CHARACTER);
    // The link is a weak pointer, so the body doesn't keep the wolf alive; it is empty unless a
    // shared_ptr owns the wolf.
    if (auto* wolfBody = body->GetComponent<WolfBody>()) wolfBody->SetOwnedWolf(wolf.weak_from_this());
    return body;
}

}  // namespace Kestrune
