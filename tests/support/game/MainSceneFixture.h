#pragma once

#include "app/BootFixture.h"

namespace test {

// The game booted from "Init" on whatever the stores hold, resting in the main scene's Normal state
// with the player's wolf in the room.
class MainSceneFixture : public BootFixture {
protected:
    bool StartMainScene() {
        Boot();
        if (!RunUntilNormal()) return false;
        RunFrames(2);
        return true;
    }
};

}  // namespace test
