#pragma once

#include "engine/Event.h"

namespace Kestrune {

// The room's player-count monitor: tells when another player joins or leaves the room.
// Implemented by the subsystem that owns the room connection.
class IPlayerRoomActivityMonitor {
public:
    virtual ~IPlayerRoomActivityMonitor() = default;
    virtual engine::Sink<>& RoomCountChanged() = 0;
};

}  // namespace Kestrune
