#pragma once

namespace Kestrune {

// Stand-in for the persistent sound service: keeps whether the main music plays.
class SoundManager {
public:
    SoundManager() = delete;

    static void PlayMainSceneMusic() { mainSceneMusicPlaying = true; }

    static inline bool mainSceneMusicPlaying = false;
};

}  // namespace Kestrune
