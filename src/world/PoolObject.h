#pragma once

#include "engine/Component.h"

namespace Kestrune {

// A world object that is switched off and taken again instead of being destroyed and made anew.
class PoolObject : public engine::Component {
public:
    // Called when the object is taken again from its pool; nothing to do for a plain object.
    virtual void OnObjectReuse() {}
    // Puts the object back: it is deactivated, never destroyed.
    virtual void Destroy();
};

}  // namespace Kestrune
