/*
 * Turns the main camera's TouchCamera off when a drag starts and on again when it ends. The camera
 * is looked up once, in OnBegin; while mtCamera is empty, drags change nothing.
 */
#include "habitats/DisableMTCamera.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/camera/TouchCamera.h"

namespace Kestrune {

void DisableMTCamera::OnBegin() {
    if (engine::GameObject* main = Owner().OwnerEngine().FindWithTag(engine::Camera::kMainCameraTag)) {
        mtCamera = main->GetComponent<engine::TouchCamera>();
    }
}

void DisableMTCamera::OnDragStart(const engine::ui::PointerEvent&) {
    if (mtCamera) mtCamera->SetEnabled(false);
}

void DisableMTCamera::OnDragEnd(const engine::ui::PointerEvent&) {
    if (mtCamera) mtCamera->SetEnabled(true);
}

}  // namespace Kestrune
