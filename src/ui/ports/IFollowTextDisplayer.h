#pragma once

#include <optional>
#include <string_view>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class UIFollowTarget;

// The name labels above the wolves in the world.
// Implemented by the subsystem that owns it; the UI manager finds it in the scene.
class IFollowTextDisplayer {
public:
    virtual ~IFollowTextDisplayer() = default;
    virtual void ShowTextDisplays() = 0;
    virtual void HideTextDisplays() = 0;
    // A wolf body in the room: its owner's name label, once; null when none is made.
    virtual UIFollowTarget* SpawnNameLabelForWolf(engine::GameObject& body) = 0;
    virtual UIFollowTarget* SpawnFollowTextForGO(engine::GameObject& object, std::string_view text,
                                                 bool treatTermAsText, std::optional<engine::Color> top,
                                                 std::optional<engine::Color> bottom, int evolutionLevel) = 0;
};

}  // namespace Kestrune
