/*
 * Holds one developer flag for the whole process, off until SetOn turns it on.
 */
#include "core/util/DeveloperMode.h"

namespace Kestrune {

namespace {
bool& On() {
    static bool on = false;
    return on;
}
}  // namespace

bool DeveloperMode::IsOn() {
    return On();
}

void DeveloperMode::SetOn(bool on) {
    On() = on;
}

}  // namespace Kestrune
