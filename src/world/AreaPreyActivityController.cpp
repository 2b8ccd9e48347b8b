/*
 * Keeps a slot for each route that has had a creature, keyed by the route's address, with the
 * creature, its event connections and its pending replacement. Switching on, an opening area and a
 * finished wait all lead to SpawnOnRoute, which fills the slot and subscribes to the creature's
 * end. That event starts a timed routine, which comes back to SpawnOnRoute with the same kind.
 * preyActive has to be on for spawning, and ClearSlot takes down creature, connections and routine
 * together.
 */
#include "world/AreaPreyActivityController.h"

#include <string>

#include "core/util/EnumUtility.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "world/AnimalPrey.h"
#include "world/Area.h"
#include "world/AreaUnlockController.h"
#include "world/AreaUnlockData.h"
#include "world/CreatureKinds.h"
#include "world/PreyActivityRoute.h"
#include "world/PreyMonitor.h"
#include "world/PreySpawner.h"

namespace Kestrune {

// An area that opens while the activity is off is not lost: the spawn calls return early, and
// TogglePreyActivity later goes through the stored accessibilities.
void AreaPreyActivityController::OnBegin() {
    if (AreaUnlockController* areas = areaUnlockController.Get())
        accessibilityChanged_ = areas->AreaAccessibilityChanged.Subscribe(
            [this](EnvironmentArea area, bool accessible) { TogglePreyActivityInArea(area, accessible); });
}

bool AreaPreyActivityController::IsAreaPopulated(EnvironmentArea area) const {
    const auto found = preySpawnedInAreaByArea.find(area);
    return found != preySpawnedInAreaByArea.end() && found->second;
}

// Uses find rather than the index operator, so that asking about a route does not create a slot
// for it.
AnimalPrey* AreaPreyActivityController::CreatureOn(const PreyActivityRoute& route) const {
    const auto found = slots.find(&route);
    return found == slots.end() ? nullptr : found->second.creature.Get();
}

int AreaPreyActivityController::PendingRespawns() const {
    int pending = 0;
    for (const auto& [route, slot] : slots) pending += slot.respawn.IsRunning() ? 1 : 0;
    return pending;
}

void AreaPreyActivityController::ClearSlot(RouteSlot& slot) {
    StopRoutine(slot.respawn);
    // Disconnected before the creature is destroyed, so that nothing it raises on its way out can
    // start a replacement.
    slot.escaped.Disconnect();
    slot.died.Disconnect();
    if (AnimalPrey* creature = slot.creature.Get()) engine::Destroy(&creature->Owner());
    // The object may last until the end of the frame, so the reference is dropped now and the
    // route counts as free at once.
    slot.creature = nullptr;
}

void AreaPreyActivityController::TogglePreyActivity(bool on) {
    if (on == preyActive) return;
    // Set before any spawning, because SpawnOnRoutes returns early while it is false.
    preyActive = on;
    const AreaUnlockData* data = areaUnlockData.Get();
    if (on) {
        if (!data) return;
        for (const auto& [area, accessible] : data->areaAccessibilitiesByArea)
            if (accessible && !IsAreaPopulated(area)) SpawnActivityInArea(area);
        return;
    }
    if (PreyMonitor* monitor = preyMonitor.Get()) monitor->DestroyAllPrey();
    // Each slot is cleared before the map is emptied, since clearing is what destroys the
    // creatures and stops the waits. The populated marks go as well, so the next switch-on fills
    // every open area again.
    for (auto& [route, slot] : slots) ClearSlot(slot);
    slots.clear();
    preySpawnedInAreaByArea.clear();
}

void AreaPreyActivityController::SpawnActivityInArea(EnvironmentArea area) {
    SpawnAnimalsInArea(area);
    SpawnPreyInArea(area);
    preySpawnedInAreaByArea[area] = true;
}

void AreaPreyActivityController::SpawnPreyInArea(EnvironmentArea area) {
    SpawnOnRoutes(area, false);
}

void AreaPreyActivityController::SpawnAnimalsInArea(EnvironmentArea area) {
    SpawnOnRoutes(area, true);
}

void AreaPreyActivityController::SpawnOnRoutes(EnvironmentArea area, bool animals) {
    const Area* nodes = areaData.Get();
    if (!preyActive || !nodes) return;
    engine::GameObject* parent =
        Area::NodeOf(animals ? nodes->animalRouteParentsByArea : nodes->preyRouteParentsByArea, area);
    // An area without a route parent for this kind simply gets no such creatures.
    if (!parent) return;
    for (engine::Transform* child : parent->transform.Children()) {
        auto* route = child->Owner().GetComponent<PreyActivityRoute>();
        if (!route) continue;
        SpawnOnRoute(area, *route, animals, Area::PreyTypeOf(area), Area::AnimalTypeOf(area));
    }
}

// A dead or escaped creature can still be in the scene for a while, but it no longer holds its
// route. A route without a slot has not been used yet and is free.
bool AreaPreyActivityController::RouteFree(const PreyActivityRoute& route) const {
    const auto found = slots.find(&route);
    if (found == slots.end()) return true;
    const AnimalPrey* creature = found->second.creature.Get();
    return !creature || creature->CurrentPreyState() == PreyState::DEAD ||
           creature->CurrentPreyState() == PreyState::ESCAPED;
}

void AreaPreyActivityController::SpawnOnRoute(EnvironmentArea area, PreyActivityRoute& route, bool animal,
                                              PreyType prey, AnimalType kind) {
    if (!RouteFree(route)) return;
    PreySpawner* spawner = preySpawner.Get();
    // An area whose table row has no fighting animal, such as Home, has AnimalType::Null and
    // spawns none.
    if (!spawner || (animal && kind == AnimalType::Null)) return;
    AnimalPrey* creature =
        animal ? spawner->SpawnAnimalToRoute(kind, route) : spawner->SpawnPreyToRoute(prey, route);
    if (!creature) return;
    RouteSlot& slot = slots[&route];
    StopRoutine(slot.respawn);
    // Remembered for the replacement, which reads its area from the slot, and for
    // TogglePreyActivityInArea, which finds the slots to clear by it.
    slot.area = area;
    slot.creature = creature;
    const auto replace = [this](AnimalPrey& sender, const AnimalPreyEventArgs& args) {
        StartWaitForNextSpawn(sender, args);
    };
    slot.escaped = creature->Escaped.Subscribe(replace);
    slot.died = creature->Died.Subscribe(replace);
}

void AreaPreyActivityController::StartWaitForNextSpawn(AnimalPrey& sender, const AnimalPreyEventArgs& args) {
    PreyActivityRoute* route = args.preyActivityRoute.Get();
    if (!route) return;
    RouteSlot& slot = slots[route];
    // Both connections go on the first event, so one creature can start only one wait.
    slot.escaped.Disconnect();
    slot.died.Disconnect();
    StopRoutine(slot.respawn);
    // The kind is copied out of the sender now, because the creature may be gone when the wait
    // ends: an escaped one is removed after 4 seconds, while the default wait is 10.
    slot.respawn = StartRoutine(WaitForNextSpawn(!sender.isPrey, sender.preyType, sender.animalType, route));
}

engine::Routine AreaPreyActivityController::WaitForNextSpawn(bool animal, PreyType prey, AnimalType kind,
                                                             engine::Ref<PreyActivityRoute> route) {
    co_await engine::WaitRealSeconds(secondsBetweenSpawn);
    // The activity may have been switched off and the route destroyed during the wait, so both are
    // checked only after it.
    if (!preyActive) {
        engine::Log::Info("Will not spawn prey. Area not active for prey spawning...");
        co_return;
    }
    PreyActivityRoute* live = route.Get();
    if (!live) co_return;
    engine::Log::Info("Spawned a " +
                      std::string(animal ? CreatureKinds::AnimalName(kind) : CreatureKinds::PreyName(prey)));
    SpawnOnRoute(slots[live].area, *live, animal, prey, kind);
}

void AreaPreyActivityController::TogglePreyActivityInArea(EnvironmentArea area, bool accessible) {
    if (accessible) {
        SpawnPreyInArea(area);
        SpawnAnimalsInArea(area);
        return;
    }
    // Only what lives on the closed area's routes goes, with its pending replacements.
    for (auto& [route, slot] : slots)
        if (slot.area == area) ClearSlot(slot);
}

}  // namespace Kestrune
