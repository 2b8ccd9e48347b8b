/*
 * Holds one process-wide store pointer, null at first; each Install replaces it, and
 * Install(nullptr) clears it.
 */
#include "platform/PlatformStore.h"

namespace platform {

namespace {
PlatformStore*& Installed() {
    static PlatformStore* installed = nullptr;
    return installed;
}
}  // namespace

PlatformStore* PlatformStore::Get() {
    return Installed();
}

void PlatformStore::Install(PlatformStore* store) {
    Installed() = store;
}

}  // namespace platform
