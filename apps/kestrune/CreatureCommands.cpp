#include "CreatureCommands.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "FrontEnd.h"
#include "core/EnumUtility.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "world/AnimalPrey.h"
#include "world/Area.h"
#include "world/AreaUnlockData.h"
#include "world/CreatureKinds.h"
#include "world/PlayerSpawner.h"
#include "world/PreyMonitor.h"
#include "world/PreyOverlay.h"

namespace kestrune_app {

namespace {

// As far as the overhead camera sees from the wolf.
constexpr float NEAR_DISTANCE = 30;

std::string KindOf(const Kestrune::AnimalPrey& creature) {
    return std::string(creature.isPrey ? Kestrune::CreatureKinds::PreyName(creature.preyType)
                                       : Kestrune::CreatureKinds::AnimalName(creature.animalType));
}

std::string OverlayPath(const Kestrune::AnimalPrey& creature) {
    const Kestrune::PreyOverlay* overlay = creature.Overlay();
    if (!overlay) return "no overlay";
    const engine::ui::Button* button = overlay->PreyButton();
    if (!button) return "no overlay";
    return "tap Overlays/" + overlay->Owner().Name() + "/" + button->Owner().Name();
}

std::string DescribeCreatures() {
    engine::Engine* engine = engine::Engine::Current();
    auto* monitor = engine ? engine->FindObjectOfType<Kestrune::PreyMonitor>() : nullptr;
    Kestrune::PlayerSpawner* spawner = Kestrune::PlayerSpawner::Instance();
    const engine::GameObject* wolf = spawner ? spawner->PlayerHorse() : nullptr;
    if (!monitor || !wolf) return {};
    struct Near {
        float distance;
        std::string line;
    };
    std::vector<Near> near;
    for (Kestrune::AnimalPrey* creature : monitor->Preys()) {
        const float distance =
            glm::length(creature->OwnerTransform().Position() - wolf->transform.Position());
        if (distance > NEAR_DISTANCE) continue;
        char text[200];
        std::snprintf(text, sizeof text, "  %s %s %s %.1f m, %s", creature->Owner().Name().c_str(),
                      KindOf(*creature).c_str(),
                      std::string(Kestrune::EnumUtility::GetEnumName(creature->CurrentPreyState())).c_str(),
                      distance, OverlayPath(*creature).c_str());
        near.push_back({distance, text});
    }
    std::sort(near.begin(), near.end(), [](const Near& a, const Near& b) { return a.distance < b.distance; });
    std::string out = "creatures near your wolf:" + std::string(near.empty() ? " none\n" : "\n");
    for (const Near& entry : near) out += entry.line + "\n";
    if (const Kestrune::AnimalPrey* target = monitor->TargetPrey())
        out += "target: " + target->Owner().Name() + "\n";
    return out;
}

std::string DescribeLockedAreas() {
    engine::Engine* engine = engine::Engine::Current();
    const auto* data = engine ? engine->FindObjectOfType<Kestrune::AreaUnlockData>() : nullptr;
    if (!data) return {};
    std::string locked;
    for (const Kestrune::AreaRow& row : Kestrune::Area::AREA_TABLE) {
        if (data->IsAreaAccessible(row.area)) continue;
        locked += (locked.empty() ? " " : ", ") + std::string(Kestrune::EnvironmentAreaName(row.area)) +
                  " (level " + std::to_string(row.levelRequirement) + ")";
    }
    return "locked areas:" + (locked.empty() ? std::string(" none") : locked) + "\n";
}

}  // namespace

void InstallCreatures(FrontEnd& frontEnd) {
    frontEnd.AddLookSection(DescribeCreatures);
    frontEnd.AddLookSection(DescribeLockedAreas);
}

}  // namespace kestrune_app
