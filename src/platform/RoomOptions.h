#pragma once

namespace platform {

// What a new room is created with.
struct RoomOptions {
    int maxPlayers = 0;  // 0: no limit
    bool isVisible = true;
    bool isOpen = true;
};

}  // namespace platform
