#include "wolves/currencies/IOversightHub.h"

#include "engine/Engine.h"

namespace Kestrune {

IOversightHub* IOversightHub::Find(const engine::Engine& engine) {
    return engine.FindObjectOfType<IOversightHub>(true);
}

}  // namespace Kestrune
