#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class UIFollowTarget;

// Switches a world widget off while its object is farther than enableDistance from the wolf a follow
// view shows; the overlay displayer enables it only while there is such a wolf.
class DisableOutsideRange : public engine::Component {
public:
    float enableDistance = 14;
    engine::Ref<engine::GameObject> POVHorseTransform;
    bool currentlyEnabled = true;

    void FollowTargetEnabled(bool enabled) { followTargetEnabled = enabled; }
    bool IsFollowTargetEnabled() const { return followTargetEnabled; }

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    // None when the viewing wolf or the target is gone.
    bool Distance(float& distance) const;
    void SwitchOn();
    void SwitchOff();

    engine::Ref<UIFollowTarget> followTarget;
    bool followTargetEnabled = false;
};

}  // namespace Kestrune
