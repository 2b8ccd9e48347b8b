/*
 * Builds a lock overlay in three steps: it finds the area's spawn node, has the displayer spawn
 * the template there, and fills in the name and level from the area table. A caller has to expect
 * null when the node or the overlay cannot be had.
 */
#include "world/AreaLockOverlaySpawner.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/framework/UIOverlayDisplayer.h"
#include "ui/widgets/UIFollowTarget.h"
#include "world/Area.h"
#include "world/AreaLockedOverlay.h"

namespace Kestrune {

engine::GameObject* AreaLockOverlaySpawner::SpawnAreaLockedOverlay(EnvironmentArea area) {
    UIOverlayDisplayer* displayer = uiOverlayDisplayer.Get();
    Area* data = areaData.Get();
    if (!displayer || !data) {
        engine::Log::Error("AreaLockOverlaySpawner has no overlay displayer or area data");
        return nullptr;
    }
    engine::GameObject* point = Area::NodeOf(data->overlaySpawnPointsByArea, area);
    if (!point) {
        engine::Log::Warning("No lock overlay spawn point for area " +
                             std::string(EnvironmentAreaName(area)));
        return nullptr;
    }
    auto* overlay = displayer->SpawnUIOverlayForTransform(point, areaLockedOverlayTemplate, 0);
    if (!overlay) return nullptr;
    // A template without this component still yields its node, only unlabelled. For Bulls the
    // labels get the term "Bull Territory" and level 2.
    if (auto* locked = overlay->Owner().GetComponent<AreaLockedOverlay>())
        locked->SetLabels(Area::NameTerm(area), Area::LevelRequirement(area), 0, false);
    return &overlay->Owner();
}

}  // namespace Kestrune
