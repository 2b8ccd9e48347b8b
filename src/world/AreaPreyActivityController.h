#pragma once

#include <map>
#include <string>

#include "abilities/AnimalType.h"
#include "abilities/EnvironmentArea.h"
#include "abilities/PreyType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "world/AnimalPreyEventArgs.h"

namespace Kestrune {

class AnimalPrey;
class Area;
class AreaUnlockController;
class AreaUnlockData;
class PreyActivityRoute;
class PreyMonitor;
class PreySpawner;

// Puts one creature on every route of every open area while the activity is on: the area's prey on
// its prey routes, its fighting animal on its animal routes; a creature that dies or escapes is
// replaced on its route secondsBetweenSpawn (real time) later. A route never holds two creatures:
// switching off, or closing an area, removes the creatures and cancels the pending replacements of
// what it closes.
class AreaPreyActivityController : public engine::Component {
public:
    engine::Ref<PreySpawner> preySpawner;
    engine::Ref<AreaUnlockData> areaUnlockData;
    float secondsBetweenSpawn = 10;
    engine::Ref<AreaUnlockController> areaUnlockController;
    engine::Ref<Area> areaData;
    engine::Ref<PreyMonitor> preyMonitor;

    bool PreyActive() const { return preyActive; }
    bool IsAreaPopulated(EnvironmentArea area) const;
    // The creature on a route now, or none.
    AnimalPrey* CreatureOn(const PreyActivityRoute& route) const;
    int PendingRespawns() const;

    void OnBegin() override;

    void TogglePreyActivity(bool on);
    void TogglePreyActivityInArea(EnvironmentArea area, bool accessible);
    void SpawnActivityInArea(EnvironmentArea area);
    void SpawnPreyInArea(EnvironmentArea area);
    void SpawnAnimalsInArea(EnvironmentArea area);
    void StartWaitForNextSpawn(AnimalPrey& sender, const AnimalPreyEventArgs& args);

private:
    struct RouteSlot {
        EnvironmentArea area = EnvironmentArea::Home;
        engine::Ref<AnimalPrey> creature;
        engine::RoutineHandle respawn;
        engine::Connection escaped;
        engine::Connection died;
    };

    // A creature of the same kind on the route, secondsBetweenSpawn of real time later.
    engine::Routine WaitForNextSpawn(bool animal, PreyType prey, AnimalType kind,
                                     engine::Ref<PreyActivityRoute> route);
    void SpawnOnRoutes(EnvironmentArea area, bool animals);
    // Puts a creature of the area's kind on the route when it is free.
    void SpawnOnRoute(EnvironmentArea area, PreyActivityRoute& route, bool animal, PreyType prey,
                      AnimalType kind);
    bool RouteFree(const PreyActivityRoute& route) const;
    void ClearSlot(RouteSlot& slot);

    bool preyActive = false;
    std::map<EnvironmentArea, bool> preySpawnedInAreaByArea;
    std::map<const PreyActivityRoute*, RouteSlot> slots;
    engine::Connection accessibilityChanged_;
};

}  // namespace Kestrune
