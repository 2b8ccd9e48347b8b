/*
 * Passes a detector's visibility reports on to a behaviour disabler. The subscription is made in
 * OnCreate and dropped in OnDestroy.
 */
#include "core/camera/ToggleComponentsOnVisibilty.h"

#include "core/camera/VisibilityDetector.h"
#include "core/util/BehaviourDisabler.h"

namespace Kestrune {

void ToggleComponentsOnVisibilty::OnCreate() {
    VisibilityDetector* detector = visibilityDetector.Get();
    if (!detector) return;
    // Subscribed at creation because the detector raises its first report in its own OnBegin.
    changed_ = detector->VisibilityChanged.Subscribe([this](bool visible) {
        if (BehaviourDisabler* disabler = behaviourDisabler.Get()) disabler->ToggleBehaviours(visible);
    });
}

void ToggleComponentsOnVisibilty::OnDestroy() {
    changed_.Disconnect();
}

}  // namespace Kestrune
