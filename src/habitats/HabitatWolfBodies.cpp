#include "habitats/HabitatWolfBodies.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "wolves/CharacterEntity.h"
#include "wolves/WolfSpawner.h"

namespace Kestrune {

engine::GameObject* HabitatWolfBodies::SpawnDisplayWolf(CharacterEntity& wolf, engine::GameObject& parent) {
    WolfSpawner* spawner = WolfSpawner::Instance();
    if (!spawner) {
        engine::Log::Warning("HabitatWolfBodies: no wolf spawner in the scene; " + wolf.name() +
                             " shows no body");
        return nullptr;
    }
    engine::GameObject* body =
        spawner->SpawnDisplayWolf(wolf.CharID(), wolf.Personality(), wolf.Level(), parent);
    if (body) WolfSpawner::DestroyWolfMovementComponents(*body);
    return body;
}

}  // namespace Kestrune
