#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Camera;
}

namespace Kestrune {

// Its camera draws without the scene's fog; the other cameras keep it.
class NoFogCamera : public engine::Component {
public:
    bool doWeHaveFogInScene = false;

    void OnBegin() override;
    void OnDestroy() override;

private:
    engine::Connection beforeRender_;
    engine::Connection afterRender_;
};

}  // namespace Kestrune
