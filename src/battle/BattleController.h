#pragma once

#include <map>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Kestrune {

// Sits on the arena and takes no part in the battle: the turn engine runs it.
class BattleController : public engine::Component {};

// The kinds of combatant an arena can be laid out for.
enum class BattleEntityType {
    Bull = 0,
    GrisslyBear = 1,
    Doomshroud = 2,
    Rhino = 3,
    Jaguar = 4,
    PolarBear = 5,
    Crocodile = 6,
    Elephant = 7,
    ArcticWolf = 8,
    Tiger = 9,
};

// Authored places in the arena by combatant kind; the battle places its combatants on the spawn
// points instead, so this map is carried as laid out and not consulted.
class BattleEntityAreas : public engine::Component {
public:
    std::map<BattleEntityType, engine::Ref<engine::GameObject>> arenaTransformsByBattleEntityType;
};

}  // namespace Kestrune
