/*
 * Chooses which object plays the interface sounds. Instance returns the installed one or, when
 * there is none, a built-in one that forwards each call to the SoundManager.
 */
#include "wolves/SoundHooks.h"

#include "core/SoundManager.h"

namespace Kestrune {

namespace {

// Until something else is installed the hooks play through the scene's sound service, when there is one.
class SoundServiceHooks final : public SoundHooks {
public:
    void ToggleCounterLoop(bool on) override {
        // The manager is looked up again on each call, so one that appears or goes away later is
        // handled, and with none the call does nothing.
        if (SoundManager* sound = SoundManager::Instance()) sound->ToggleCounterLoop(on);
    }
    void PlayCounterIncrement(bool shortVersion) override {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayCounterIncrement(shortVersion);
    }
    void PlayLevelUp() override {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayLevelUp();
    }
    void PlaySpendGems() override {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlaySpendGems();
    }
    void PlayBackButton() override {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayBackButton();
    }
    void PlayForwardButton() override {
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayForwardButton();
    }
};

SoundServiceHooks defaultSounds;
SoundHooks* installedSounds = nullptr;
}  // namespace

SoundHooks& SoundHooks::Instance() {
    return installedSounds ? *installedSounds : defaultSounds;
}
void SoundHooks::Install(SoundHooks* hooks) {
    // Only the pointer is kept, so the object must outlive its installation; nullptr brings the
    // forwarding default back.
    installedSounds = hooks;
}

}  // namespace Kestrune
