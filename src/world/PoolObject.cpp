/*
 * Deactivates the owning object, which keeps it available for reuse.
 */
#include "world/PoolObject.h"

#include "engine/GameObject.h"

namespace Kestrune {

void PoolObject::Destroy() {
    Owner().SetActive(false);
}

}  // namespace Kestrune
