#pragma once

namespace platform {

// Why a client lost its connection to the room service.
enum class DisconnectCause {
    None = 0,
    DisconnectByClientLogic = 1,
    ServerUnreachable = 2,
    InvalidAppVersion = 3,
};

}  // namespace platform
