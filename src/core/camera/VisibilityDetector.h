#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Renderer;
}

namespace Kestrune {

// Tells whether its renderer is seen: once before its first frame, then at every change.
class VisibilityDetector : public engine::Component {
public:
    engine::Event<VisibilityDetector, bool> VisibilityChanged;

    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Renderer> renderer_;
    engine::Connection changed_;
};

}  // namespace Kestrune
