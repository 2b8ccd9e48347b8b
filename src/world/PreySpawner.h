#pragma once

#include <map>
#include <string>

#include "abilities/AnimalType.h"
#include "abilities/EnvironmentArea.h"
#include "abilities/PreyType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Service.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class AnimalPrey;
class PreyActivityRoute;
class UIOverlayDisplayer;
class WolfSpawner;

// Builds the world's creatures from the templates named after their kind ("Rabbit", "Bull", ...); the
// enemy wolves are wolf bodies of kinds 101 and 102. Knows the battle area of each animal kind.
class PreySpawner : public engine::Component {
public:
    static constexpr int DOOMSHROUD_WOLF_KIND = 101;
    static constexpr int ARCTIC_WOLF_KIND = 102;
    static constexpr int ENEMY_WOLF_LEVEL = 30;

    PreySpawner();

    std::map<AnimalType, EnvironmentArea> spawnAreaByAnimalType;
    engine::Event<PreySpawner, AnimalPrey&> PreySpawned;
    engine::Ref<WolfSpawner> horseSpawner;
    engine::Ref<engine::GameObject> preyParent;
    float preyDamageOverlayOffset = 2;
    engine::Ref<UIOverlayDisplayer> uiDisplayer;
    std::string damageOverlay = "FloatingDamageOverlay";

    // None (logged) when the route cannot hold a creature or the kind has no template.
    AnimalPrey* SpawnPreyToRoute(PreyType kind, PreyActivityRoute& route);
    AnimalPrey* SpawnAnimalToRoute(AnimalType kind, PreyActivityRoute& route);
    AnimalPrey* SpawnPrey(PreyType kind, const engine::Vector3& position, const engine::Quaternion& rotation);
    AnimalPrey* SpawnAnimal(AnimalType kind, const engine::Vector3& position,
                            const engine::Quaternion& rotation);
    AnimalPrey* SpawnWolf(AnimalType kind, const engine::Vector3& position,
                          const engine::Quaternion& rotation);

private:
    AnimalPrey* FromTemplate(const std::string& name, const engine::Vector3& position,
                             const engine::Quaternion& rotation);
    static bool StartPoint(PreyActivityRoute& route, engine::Vector3& position);

    // Each creature's object is named after its kind and a number, so a path finds it.
    void Name(AnimalPrey& creature, std::string_view kind);

    int spawnedCount = 0;
};

}  // namespace Kestrune
