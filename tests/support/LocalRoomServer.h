#pragma once

#include <gtest/gtest.h>

#include "RoomServerProcess.h"

namespace test {

// The room server process for a test: a server that does not start fails the test, so the room tests
// are never skipped.
class LocalRoomServer : public RoomServerProcess {
public:
    LocalRoomServer() {
        if (!Failure().empty()) ADD_FAILURE() << Failure();
    }
    bool Restart() {
        const bool up = RoomServerProcess::Restart();
        if (!up) ADD_FAILURE() << Failure();
        return up;
    }
};

}  // namespace test
