#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/ports/ITransitionFade.h"
#include "ui/ports/InterfaceRef.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Kestrune {

// The plain fade around a transformation cinematic: its fade screen (the cinematics' fading
// background) does the work.
class PlainTransitionController : public engine::Component {
public:
    engine::Ref<engine::Camera> transitionCamera;
    InterfaceRef<ITransitionFade> transformationUI;
    engine::Ref<engine::GameObject> transitionPanel;

    // The position is the cinematic's; a plain fade has no use for it.
    void Setup(const engine::Vector3& cameraPosition);
    void FadeIn(const std::function<void()>& done);
    void FadeOut(const std::function<void()>& done);
};

}  // namespace Kestrune
