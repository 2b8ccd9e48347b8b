/*
 * Passes each fade request, together with its done callback, to the ITransitionFade held in
 * transformationUI, and logs a warning when none is set. Setup activates the owning object, so it
 * comes before the fades.
 */
#include "ui/framework/PlainTransitionController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/camera/Camera.h"

namespace Kestrune {

void PlainTransitionController::Setup(const engine::Vector3&) {
    Owner().SetActive(true);
}

void PlainTransitionController::FadeIn(const std::function<void()>& done) {
    if (ITransitionFade* fade = transformationUI.Get())
        fade->StartFadeIn(done);
    else
        engine::Log::Warning("PlainTransitionController: no fade screen to fade in with");
}

void PlainTransitionController::FadeOut(const std::function<void()>& done) {
    if (ITransitionFade* fade = transformationUI.Get())
        fade->StartFadeOut(done);
    else
        engine::Log::Warning("PlainTransitionController: no fade screen to fade out with");
}

}  // namespace Kestrune
