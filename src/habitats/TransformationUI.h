#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/ports/ITransitionFade.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// The background a cinematic fades in behind its subject and out at its end.
class TransformationUI : public engine::Component, public ITransitionFade {
public:
    engine::Ref<engine::GameObject> background;
    float fadeDuration = 0.3f;

    // Each runs `function` once its fade has finished.
    void StartFadeIn(std::function<void()> function) override;
    void StartFadeOut(std::function<void()> function) override;
    bool FadedIn() const { return fadedIn; }

private:
    void Fade(bool in, std::function<void()> function);

    engine::RoutineHandle fade;
    bool fadedIn = false;
};

}  // namespace Kestrune
