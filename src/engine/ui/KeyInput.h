#pragma once

namespace engine::ui {

enum class Key {
    Space = 0,
    // The device's back key.
    Escape = 1,
    // The developer's time speed-up.
    F = 2,
};

// Key presses for developer and test components. A press made between frames counts as going
// down in the next frame only.
class KeyInput {
public:
    static void Press(Key key);
    static bool GetKeyDown(Key key);
};

}  // namespace engine::ui
