#pragma once

#include <string>
#include <string_view>

namespace Kestrune {

// How a room's full name is shown to the player. Implemented by the room connection's name scheme;
// without one the whole name is shown and that is logged once.
class IRoomNameDisplay {
public:
    virtual ~IRoomNameDisplay() = default;
    virtual std::string DisplayRoomName(std::string_view roomName) const = 0;

    // The registered scheme's answer, or the whole name.
    static std::string Show(std::string_view roomName);
};

}  // namespace Kestrune
