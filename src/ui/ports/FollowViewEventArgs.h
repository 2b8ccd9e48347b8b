#pragma once

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Component;
}  // namespace engine

namespace Kestrune {

// What the follow view puts its camera on, for those that adapt to it: the follow camera (switched
// with SetEnabled), the followed body and whether that body is the player's own wolf.
struct FollowViewEventArgs {
    FollowViewEventArgs(engine::Component* followCam, engine::GameObject* horse, bool isPlayerHorse)
        : FollowCam(followCam), Horse(horse), IsPlayerHorse(isPlayerHorse) {}

    const engine::Ref<engine::Component> FollowCam;
    const engine::Ref<engine::GameObject> Horse;
    const bool IsPlayerHorse;
};

}  // namespace Kestrune
