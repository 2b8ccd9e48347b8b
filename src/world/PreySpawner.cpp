/*
 * Creates creatures from templates or wolf bodies, places them at a random waypoint of a route and
 * announces them through PreySpawned. The route methods do the whole job; SpawnPrey and
 * SpawnAnimal only build, flag and name a body, without setting its kind or raising the event.
 * Each step returns null on failure, and the route methods then stop before announcing anything.
 */
#include "world/PreySpawner.h"

#include "abilities/Personality.h"
#include "core/util/EnumUtility.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "ui/framework/UIOverlayDisplayer.h"
#include "ui/widgets/FloatingDamageOverlay.h"
#include "ui/widgets/UIFollowTarget.h"
#include "wolves/bodies/CharModelDataKey.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/bodies/WolfSpawner.h"
#include "wolves/roster/PersonalityEnumEntries.h"
#include "world/AnimalPrey.h"
#include "world/Area.h"
#include "world/CreatureKinds.h"
#include "world/PatrolArea.h"
#include "world/PreyActivityRoute.h"

namespace Kestrune {

PreySpawner::PreySpawner() {
    for (const AreaRow& row : Area::AREA_TABLE)
        if (row.animal != AnimalType::Null) spawnAreaByAnimalType[row.animal] = row.area;
}

void PreySpawner::Name(AnimalPrey& creature, std::string_view kind) {
    // One counter serves all kinds: a first Rabbit becomes Rabbit_1 and a Bull after it Bull_2.
    // Failed builds return before this call and use up no number.
    creature.Owner().SetName(std::string(kind) + "_" + std::to_string(++spawnedCount));
}

bool PreySpawner::StartPoint(PreyActivityRoute& route, engine::Vector3& position) {
    PatrolArea* area = route.GetPatrolArea();
    engine::GameObject* waypoint = area ? area->GetRandomWaypoint() : nullptr;
    // The waypoint is tested as well as the route, because it is dereferenced below. On failure
    // the caller's position stays untouched.
    if (!route.IsUsable() || !waypoint) {
        engine::Log::Error("Route " + route.Owner().Name() +
                           " needs at least one waypoint and one escape point; no creature is put on it");
        return false;
    }
    position = waypoint->transform.Position();
    return true;
}

AnimalPrey* PreySpawner::SpawnPreyToRoute(PreyType kind, PreyActivityRoute& route) {
    engine::Vector3 position;
    if (!StartPoint(route, position)) return nullptr;
    AnimalPrey* prey = SpawnPrey(kind, position, engine::math::Identity());
    if (!prey) return nullptr;
    // Kind and route are set before PreySpawned is raised, because its handlers read them: the tap
    // overlay looks up the energy cost by preyType.
    prey->preyType = kind;
    prey->AssignActivityRoute(&route);
    // The damage overlay is optional; without a displayer or a spawned overlay the prey is still
    // announced and returned.
    if (UIOverlayDisplayer* displayer = uiDisplayer.Get())
        if (UIFollowTarget* overlay =
                displayer->SpawnUIOverlayForTransform(&prey->Owner(), damageOverlay, preyDamageOverlayOffset))
            prey->InitializeDmgOverlay(overlay->Owner().GetComponent<FloatingDamageOverlay>());
    PreySpawned.Raise(*prey);
    return prey;
}

AnimalPrey* PreySpawner::SpawnAnimalToRoute(AnimalType kind, PreyActivityRoute& route) {
    engine::Vector3 position;
    if (!StartPoint(route, position)) return nullptr;
    AnimalPrey* animal = SpawnAnimal(kind, position, engine::math::Identity());
    if (!animal) return nullptr;
    // Animals follow the same order as prey, but no damage overlay is made for them here.
    animal->animalType = kind;
    animal->AssignActivityRoute(&route);
    PreySpawned.Raise(*animal);
    return animal;
}

AnimalPrey* PreySpawner::FromTemplate(const std::string& name, const engine::Vector3& position,
                                      const engine::Quaternion& rotation) {
    // The name is checked first, so Instantiate is called only for a template that exists.
    engine::GameObject* body = name.empty() || !engine::Prefabs::Has(name)
                                   ? nullptr
                                   : engine::Prefabs::Instantiate(name, preyParent.Get());
    AnimalPrey* creature = body ? body->GetComponent<AnimalPrey>() : nullptr;
    if (!creature) {
        engine::Log::Error("No creature template \"" + name +
                           "\": each creature kind needs a template named as the kind, with an AnimalPrey");
        // A body without an AnimalPrey is destroyed again, so a failed call leaves no stray object
        // under preyParent.
        if (body) engine::Destroy(body);
        return nullptr;
    }
    body->transform.SetPosition(position);
    body->transform.SetRotation(rotation);
    return creature;
}

AnimalPrey* PreySpawner::SpawnPrey(PreyType kind, const engine::Vector3& position,
                                   const engine::Quaternion& rotation) {
    AnimalPrey* prey = FromTemplate(std::string(CreatureKinds::PreyName(kind)), position, rotation);
    if (!prey) return nullptr;
    prey->isPrey = true;
    // Prey starts out able to be scared; PreyMonitor can switch this later for all creatures.
    prey->canBeScared = true;
    Name(*prey, CreatureKinds::PreyName(kind));
    return prey;
}

AnimalPrey* PreySpawner::SpawnAnimal(AnimalType kind, const engine::Vector3& position,
                                     const engine::Quaternion& rotation) {
    // The two enemy wolves are assembled by the wolf spawner, and every other kind comes from a
    // template bearing its name. Both ways join below for the flag and the name.
    AnimalPrey* animal = kind == AnimalType::DoomshroudWolf || kind == AnimalType::ArcticWolf
                             ? SpawnWolf(kind, position, rotation)
                             : FromTemplate(std::string(CreatureKinds::AnimalName(kind)), position, rotation);
    if (!animal) return nullptr;
    animal->isPrey = false;
    Name(*animal, CreatureKinds::AnimalName(kind));
    return animal;
}

AnimalPrey* PreySpawner::SpawnWolf(AnimalType kind, const engine::Vector3& position,
                                   const engine::Quaternion& rotation) {
    WolfSpawner* spawner = horseSpawner.Get();
    // A spawner assigned to this component takes precedence over the registered service.
    if (!spawner) spawner = engine::Service<WolfSpawner>::Find();
    if (!spawner) {
        engine::Log::Error("PreySpawner has no wolf spawner; no enemy wolf is made");
        return nullptr;
    }
    // ArcticWolf, for example, gives kind 102, a random personality and level 30. SpawnAnimal
    // passes only the two wolf kinds, so the 0 is not reached from there.
    const int kindId = kind == AnimalType::DoomshroudWolf ? DOOMSHROUD_WOLF_KIND
                       : kind == AnimalType::ArcticWolf   ? ARCTIC_WOLF_KIND
                                                          : 0;
    const CharModelDataKey key(kindId, EnumUtility::GetRandomEnum<Personality>(), ENEMY_WOLF_LEVEL);
    WolfBody* body = spawner->SpawnNPCWolf(key, preyParent.Get(), position, rotation);
    if (!body) return nullptr;
    // The wolf body becomes a creature by gaining an AnimalPrey here. Its isPrey flag and numbered
    // name are set by SpawnAnimal, so a direct caller has to set them itself.
    auto* prey = body->Owner().AddComponent<AnimalPrey>();
    body->Owner().SetTag(std::string(CreatureKinds::AnimalName(kind)));
    return prey;
}

}  // namespace Kestrune
