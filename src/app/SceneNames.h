/*
 * Holds the main scene's name as a constant; no instance can be made.
 */
#pragma once

namespace Kestrune {

class SceneNames {
public:
    SceneNames() = delete;

    static constexpr const char* MAIN_SCENE = "MainScene";
};

}  // namespace Kestrune
