#pragma once

#include "engine/Component.h"

namespace Kestrune {

// Draws its object (and its children) in another render queue.
class ChangeRenderQueue : public engine::Component {
public:
    int renderQueueValue = 5000;
    bool includeChildren = true;

    void ChangeQueue(int renderValue);
    void OnCreate() override;
};

}  // namespace Kestrune
