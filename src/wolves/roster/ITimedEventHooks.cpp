/*
 * Holds one file-local, non-owning pointer that the three static methods share; it is null until
 * SetInstance runs.
 */
#include "wolves/roster/ITimedEventHooks.h"

namespace Kestrune {

namespace {
ITimedEventHooks* instance = nullptr;
}  // namespace

ITimedEventHooks* ITimedEventHooks::Instance() {
    return instance;
}

void ITimedEventHooks::SetInstance(ITimedEventHooks* hooks) {
    instance = hooks;
}

// A late call from an object that has already been replaced changes nothing, so its successor
// stays registered.
void ITimedEventHooks::ClearInstance(const ITimedEventHooks* hooks) {
    if (instance == hooks) instance = nullptr;
}

}  // namespace Kestrune
