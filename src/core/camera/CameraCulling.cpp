/*
 * At its begin step, limits layer 0 of its owner's camera to 125 units in `MainScene` or 150
 * elsewhere, and sets the other layers' distances to 0.
 */
#include "core/camera/CameraCulling.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"

namespace Kestrune {

void CameraCulling::OnBegin() {
    engine::Camera* camera = Owner().GetComponent<engine::Camera>();
    if (!camera) return;
    camera->layerCullDistances.fill(0);
    camera->layerCullDistances[0] =
        engine::Engine::Get().ActiveSceneName() == "MainScene" ? MAIN_SCENE_DISTANCE : OTHER_SCENE_DISTANCE;
}

}  // namespace Kestrune
