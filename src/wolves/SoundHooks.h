#pragma once

namespace Kestrune {

// The sounds the banks, counters and their popups play. By default they go to the scene's sound service
// (silent without one); tests install a recorder.
class SoundHooks {
public:
    virtual ~SoundHooks() = default;

    virtual void ToggleCounterLoop(bool on) {}
    virtual void PlayCounterIncrement(bool shortVersion) {}
    virtual void PlayLevelUp() {}
    virtual void PlaySpendGems() {}
    virtual void PlayBackButton() {}
    virtual void PlayForwardButton() {}

    static SoundHooks& Instance();
    // Not owned; nullptr goes back to silence.
    static void Install(SoundHooks* hooks);
};

}  // namespace Kestrune
