#include "ui/widgets/OverlayIcon.h"

#include "engine/GameObject.h"
#include "engine/camera/Camera.h"

namespace Kestrune {

void OverlayIcon::OnLateFrame() {
    engine::GameObject* target = targetTransform.Get();
    engine::Camera* camera = engine::Camera::Main();
    if (!target || !camera) return;
    // Widgets are placed in screen pixels; the icon stays in the UI plane.
    const engine::Vector3 screen = camera->WorldToScreenPoint(target->transform.Position());
    Owner().transform.SetPosition({screen.x, screen.y, 0});
}

}  // namespace Kestrune
