#pragma once

#include "engine/Object.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace Kestrune {

// Stand-in for the world subsystem's follow-screen record: the follow camera (switched with
// SetEnabled) and the followed wolf.
struct FollowViewEventArgs {
    engine::Ref<engine::Component> followCamera;
    engine::Ref<engine::GameObject> horse;
    bool isPlayerHorse = false;
};

}  // namespace Kestrune
