#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// Who receives a remote call. A buffered call is kept by the room and handed to players who join
// later, in the order it was sent, until its object is destroyed or its sender leaves.
enum class RpcTarget {
    All = 0,
    Others = 1,
    AllBuffered = 2,
    OthersBuffered = 3,
};

using RpcValue = std::variant<std::int32_t, float, bool, std::string>;

// One remote call as it arrives: what was called, with what, and which player sent it.
struct RpcCall {
    std::string method;
    std::vector<RpcValue> args;
    int sender = 0;  // the sender's actor number in the room
};

}  // namespace platform
