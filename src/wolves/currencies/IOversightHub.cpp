#include "wolves/currencies/IOversightHub.h"

#include "engine/Engine.h"

namespace Kestrune {

namespace {
IOversightHub* instance = nullptr;
}  // namespace

IOversightHub* IOversightHub::Find(const engine::Engine& engine) {
    return engine.FindObjectOfType<IOversightHub>(true);
}

IOversightHub* IOversightHub::Instance() {
    return instance;
}

void IOversightHub::SetInstance(IOversightHub* hub) {
    instance = hub;
}

}  // namespace Kestrune
