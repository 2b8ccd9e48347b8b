#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Kestrune {

class BehaviourDisabler;
class VisibilityDetector;

// Runs the object's components only while it is seen.
class ToggleComponentsOnVisibilty : public engine::Component {
public:
    engine::Ref<VisibilityDetector> visibilityDetector;
    engine::Ref<BehaviourDisabler> behaviourDisabler;

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Connection changed_;
};

}  // namespace Kestrune
