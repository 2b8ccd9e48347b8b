#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "abilities/AnimalType.h"
#include "abilities/EnvironmentArea.h"
#include "abilities/PreyType.h"
#include "engine/Component.h"
#include "world/EnvironmentAreaTransformDictionary.h"

namespace Kestrune {

// One row of the area table: who lives there and the player level that opens it.
struct AreaRow {
    EnvironmentArea area;
    AnimalType animal;  // Null for Home
    PreyType prey;
    int levelRequirement;
    std::string_view nameTerm;  // empty for Home
};

// The area data of the main scene: the static area table, and the scene nodes of each area (barriers,
// scenery, creature routes, where the lock overlay stands and where a battle there is fought).
class Area : public engine::Component {
public:
    // In table order; the quests and the events read it too.
    static constexpr std::array<AreaRow, 11> AREA_TABLE = {{
        {EnvironmentArea::Home, AnimalType::Null, PreyType::Rabbit, 0, ""},
        {EnvironmentArea::Bulls, AnimalType::Bull, PreyType::Rabbit, 2, "Bull Territory"},
        {EnvironmentArea::GrisBear, AnimalType::GrisslyBear, PreyType::Rabbit, 4, "Grissly Bear Territory"},
        {EnvironmentArea::Doomshroud, AnimalType::DoomshroudWolf, PreyType::Sheep, 8, "Doomshroud Territory"},
        {EnvironmentArea::Rhino, AnimalType::Rhino, PreyType::Sheep, 12, "Rhino Territory"},
        {EnvironmentArea::Jaguar, AnimalType::Jaguar, PreyType::Sheep, 16, "Jaguar Territory"},
        {EnvironmentArea::PolarBear, AnimalType::PolarBear, PreyType::Gazelle, 19, "Polar Bear Territory"},
        {EnvironmentArea::Crocodile, AnimalType::Crocodile, PreyType::Gazelle, 22, "Crocodile Territory"},
        {EnvironmentArea::Elephant, AnimalType::Elephant, PreyType::Gazelle, 25, "Elephant Territory"},
        {EnvironmentArea::ArcticWolf, AnimalType::ArcticWolf, PreyType::Giraffe, 28, "Arctic Wolf Territory"},
        {EnvironmentArea::Tiger, AnimalType::Tiger, PreyType::Giraffe, 31, "Tiger Territory"},
    }};

    static const AreaRow& Row(EnvironmentArea area);
    static AnimalType AnimalTypeOf(EnvironmentArea area) { return Row(area).animal; }
    static PreyType PreyTypeOf(EnvironmentArea area) { return Row(area).prey; }
    static int LevelRequirement(EnvironmentArea area) { return Row(area).levelRequirement; }
    static std::string_view NameTerm(EnvironmentArea area) { return Row(area).nameTerm; }

    // The node of `area` in `map`, or none when the area is missing or its node gone.
    static engine::GameObject* NodeOf(const EnvironmentAreaTransformDictionary& map, EnvironmentArea area);

    EnvironmentAreaTransformDictionary blockadeParentByArea;
    EnvironmentAreaTransformDictionary oceanParentByArea;
    EnvironmentAreaTransformDictionary cloudParentByArea;
    EnvironmentAreaTransformDictionary animalRouteParentsByArea;
    EnvironmentAreaTransformDictionary preyRouteParentsByArea;
    EnvironmentAreaTransformDictionary overlaySpawnPointsByArea;
    EnvironmentAreaTransformDictionary battleArenaOrientationTransforms;
};

}  // namespace Kestrune
