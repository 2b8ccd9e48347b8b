/*
 * Fills and empties the places of a stage: Spawn turns a display wolf into a still one on the
 * cutscene layer, and ClearPlace removes what stands there. Spawn doesn't clear the place itself,
 * so a caller replacing a body calls ClearPlace first.
 */
#include "habitats/StageBodies.h"

#include <vector>

#include "core/util/TransformExtensions.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "habitats/CutsceneLayers.h"
#include "wolves/bodies/WolfSpawner.h"

namespace Kestrune {

void StageBodies::ClearPlace(engine::GameObject* place) {
    if (!place) return;
    // The loop works on its own list, so destroying a child can't disturb it.
    std::vector<engine::Transform*> children = place->transform.Children();
    for (engine::Transform* child : children) engine::Destroy(&child->Owner());
}

engine::GameObject* StageBodies::Spawn(int kindID, Personality personality, int level,
                                       engine::GameObject* place) {
    WolfSpawner* spawner = engine::Service<WolfSpawner>::Find();
    if (!spawner || !place) {
        engine::Log::Warning("StageBodies: no wolf spawner or display place; the stage shows no body");
        return nullptr;
    }
    engine::GameObject* body = spawner->SpawnDisplayWolf(kindID, personality, level, *place);
    if (!body) return nullptr;
    // Movement could carry the body off its place.
    WolfSpawner::DestroyWolfMovementComponents(*body);
    TransformExtensions::SetLayer(&body->transform, CutsceneLayers::CUTSCENE_CHARACTER);
    return body;
}

}  // namespace Kestrune
