/*
 * Callers of Shared get one static object, so its logged_ flag limits the error to the first
 * LoadNextScene call.
 */
#include "online/IRoomTrip.h"

#include "engine/Log.h"

namespace Kestrune {

NullRoomTrip& NullRoomTrip::Shared() {
    static NullRoomTrip trip;
    return trip;
}

void NullRoomTrip::LoadNextScene() {
    if (logged_) return;
    logged_ = true;
    engine::Log::Error("A room was joined but no loading scene is there to go on; the scene stays");
}

}  // namespace Kestrune
