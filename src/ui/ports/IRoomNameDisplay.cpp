/*
 * Asks the registered name scheme for a room's display text and otherwise returns a copy of the
 * full name, so the result never refers to the caller's buffer.
 */
#include "ui/ports/IRoomNameDisplay.h"

#include "engine/Log.h"
#include "engine/Service.h"

namespace Kestrune {

std::string IRoomNameDisplay::Show(std::string_view roomName) {
    if (const IRoomNameDisplay* names = engine::Service<IRoomNameDisplay>::Find())
        return names->DisplayRoomName(roomName);
    static bool logged = false;
    if (!logged) engine::Log::Warning("No room name scheme is registered; room names are shown whole");
    logged = true;
    return std::string(roomName);
}

}  // namespace Kestrune
