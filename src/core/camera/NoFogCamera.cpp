/*
 * Switches the global fog setting off just before its camera renders and puts it back just after.
 */
#include "core/camera/NoFogCamera.h"

#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/render/RenderSettings.h"

namespace Kestrune {

void NoFogCamera::OnBegin() {
    // Read once here; this value is what each render restores.
    doWeHaveFogInScene = engine::RenderSettings::Fog();
    engine::Camera* camera = Owner().GetComponent<engine::Camera>();
    if (!camera) return;
    beforeRender_ =
        camera->BeforeRender.Subscribe([](engine::Camera&) { engine::RenderSettings::SetFog(false); });
    afterRender_ = camera->AfterRender.Subscribe(
        [this](engine::Camera&) { engine::RenderSettings::SetFog(doWeHaveFogInScene); });
}

void NoFogCamera::OnDestroy() {
    // The restoring callback captures `this`, so it must not outlive the component.
    beforeRender_.Disconnect();
    afterRender_.Disconnect();
}

}  // namespace Kestrune
