/*
 * Reports the main view's treasures in `look`: how many of the set are found, then a line for each
 * one the main camera shows. DescribeTreasures reads the spawner's list afresh on each call and
 * asks ScreenPoint whether and where a treasure can be touched. Those it cannot place on the
 * screen are only counted. InstallTreasures checks the treasure asset before it adds the section.
 */
#include "TreasureCommands.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "FrontEnd.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "world/Collectable.h"
#include "world/MainViewCollectableSpawner.h"
#include "world/TreasureAssets.h"

namespace kestrune_app {

namespace {

const char* PaysText(Kestrune::CollectableType type) {
    switch (type) {
        case Kestrune::CollectableType::HORSESHOE:
            return "1 gold";
        case Kestrune::CollectableType::GEM:
            return "1 gem";
        case Kestrune::CollectableType::MEAT:
        case Kestrune::CollectableType::QUEST_ITEM:
            break;
    }
    return "nothing";
}

// The screen point over the middle of the treasure's volume, when the main camera shows it.
std::optional<engine::Vector2> ScreenPoint(const engine::Camera& camera,
                                           const Kestrune::Collectable& treasure) {
    // The object's own position is the fallback. With a collider, its centre is given in local
    // space and has to be transformed into the world before projection.
    engine::Vector3 centre = treasure.OwnerTransform().Position();
    if (const auto* volume = treasure.Owner().GetComponent<engine::Collider>())
        centre = treasure.OwnerTransform().TransformPoint(volume->Center());
    const engine::Vector3 screen = camera.WorldToScreenPoint(centre);
    // A depth of zero or less lies at or behind the camera, where x and y can still look valid.
    // The upper edges are exclusive: on a screen 1280 wide, 1279.5 is inside and 1280 is not.
    if (screen.z <= 0 || screen.x < 0 || screen.y < 0 || screen.x >= camera.PixelWidth() ||
        screen.y >= camera.PixelHeight())
        return std::nullopt;
    // Rounding down keeps the point on the screen, since 1279.5 becomes 1279 and not 1280.
    return engine::Vector2(std::floor(screen.x), std::floor(screen.y));
}

std::string DescribeTreasures() {
    engine::Engine* engine = engine::Engine::Current();
    auto* spawner = engine ? engine->FindObjectOfType<Kestrune::MainViewCollectableSpawner>() : nullptr;
    if (!spawner || spawner->activeCollectables.empty()) return {};
    const int perSet = spawner->collectablesPerGroup;
    // Found is the set size less the spawn points still in use: with 5 in a set and 2 in use, the
    // text is "3 of 5 found".
    std::string out = "treasures: " + std::to_string(perSet - spawner->cCurrentlyUsedSpawnPoints) + " of " +
                      std::to_string(perSet) + " found";
    const engine::Camera* camera = engine::Camera::Main();
    std::string shown;
    int offScreen = 0;
    for (const auto& ref : spawner->activeCollectables) {
        const Kestrune::Collectable* treasure = ref.Get();
        // Destroyed or inactive entries are passed over entirely, so they are not counted as
        // elsewhere either.
        if (!treasure || !treasure->Owner().ActiveInHierarchy()) continue;
        // Without a main camera there is no point to touch, and each active treasure counts as
        // elsewhere.
        const auto point = camera ? ScreenPoint(*camera, *treasure) : std::nullopt;
        if (!point) {
            ++offScreen;
            continue;
        }
        const engine::Vector3 p = treasure->OwnerTransform().Position();
        char text[200];
        std::snprintf(text, sizeof text, "  %s (%s) at (%.1f, %.1f, %.1f), touch %d %d\n",
                      std::string(Kestrune::CollectableTypes::Name(treasure->GetCollectableType())).c_str(),
                      PaysText(treasure->GetCollectableType()), p.x, p.y, p.z, static_cast<int>(point->x),
                      static_cast<int>(point->y));
        shown += text;
    }
    if (offScreen > 0) out += ", " + std::to_string(offScreen) + " elsewhere in the world";
    return out + "\n" + shown;
}

}  // namespace

void InstallTreasures(FrontEnd& frontEnd) {
    if (!Kestrune::TreasureAssets::Main())
        frontEnd.StopStart("the treasures in assets/" + std::string(Kestrune::TreasureAssets::FILE_NAME) +
                           " could not be used (see the log)");
    frontEnd.AddLookSection(DescribeTreasures);
}

}  // namespace kestrune_app
