/*
 * Builds the weighted idle lists for display wolves: one entry per trigger name, plus a leading
 * flight entry for wolves that fly. The flying list is made from the grounded one, so a trigger
 * added to the array reaches both.
 */
#include "wolves/bodies/WolfCharacterAnimDataFactory.h"

#include <array>
#include <memory>

#include "wolves/bodies/FlyingCharacterAnimation.h"
#include "wolves/bodies/TriggerCharacterAnimation.h"

namespace Kestrune {

namespace {
constexpr std::array<const char*, 4> GROUNDED_TRIGGERS = {"hit", "attack1", "attack2", "ranged"};
}

std::vector<WeightedCharacterAnimData> WolfCharacterAnimDataFactory::GetGroundedWolfAnimationData() {
    std::vector<WeightedCharacterAnimData> list;
    for (const char* trigger : GROUNDED_TRIGGERS)
        list.push_back({std::make_shared<TriggerCharacterAnimation>(trigger), 1});
    return list;
}

std::vector<WeightedCharacterAnimData> WolfCharacterAnimDataFactory::GetFlyingWolfAnimationData() {
    std::vector<WeightedCharacterAnimData> list;
    list.push_back({std::make_shared<FlyingCharacterAnimation>(FLYING_TIME, FLYING_VELZ), 1});
    // The grounded list is a temporary owned by this loop, so its entries can be moved out. The
    // result has five entries: the flight, then the four triggers in array order.
    for (auto& entry : GetGroundedWolfAnimationData()) list.push_back(std::move(entry));
    return list;
}

std::vector<WeightedCharacterAnimData> WolfCharacterAnimDataFactory::GetWolfAnimationData(bool isFlying) {
    return isFlying ? GetFlyingWolfAnimationData() : GetGroundedWolfAnimationData();
}

}  // namespace Kestrune
