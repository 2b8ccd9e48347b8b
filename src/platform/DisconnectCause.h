#pragma once

namespace platform {

// Why a client lost its connection to the room service.
enum class DisconnectCause {
    None = 0,
    DisconnectByClientLogic = 1,
    ServerUnreachable = 2,
    InvalidAppVersion = 3,
    // An established connection timed out (the server went away, the network dropped).
    ServerTimeout = 4,
    // The server refused more players (its user limit) or dropped this one by its own logic; neither
    // is worth a rejoin.
    DisconnectByServerUserLimit = 1042,
    DisconnectByServerLogic = 1043,
};

}  // namespace platform
