#pragma once

namespace Kestrune {

// The sounds the banks, counters and their popups play. The sound service implements it and installs
// itself; until then every call is silent.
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
