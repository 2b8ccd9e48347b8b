#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace Kestrune {

// A flying reward icon: Destroy tells its handlers (who add `value` when it lands) and removes it.
class DestroyUIObject : public engine::Component {
public:
    engine::Event<DestroyUIObject, DestroyUIObject&> ObjectDestroyed;
    int value = 0;

    void Destroy();
};

}  // namespace Kestrune
