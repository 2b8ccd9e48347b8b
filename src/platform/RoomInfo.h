#pragma once

#include <string>

namespace platform {

// A room as the room service describes it to clients.
struct RoomInfo {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;  // 0: no limit
    bool isOpen = true;
    bool isVisible = true;

    bool operator==(const RoomInfo&) const = default;
};

}  // namespace platform
