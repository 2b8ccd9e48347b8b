/*
 * Routes each UI sound to one of two places: a registered Player, which receives the sound's name,
 * or else the sound service. Play makes that choice and its result tells the caller whether to go
 * on to the service. With neither registered, a sound is silently dropped.
 */
#include "ui/framework/UISounds.h"

#include <utility>

#include "core/sound/SoundManager.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/audio/AudioClipLibrary.h"

namespace Kestrune {

// A registered but empty std::function counts as no player, so it is not called and the result is
// true.
bool UISounds::Play(std::string_view sound) {
    const Player* player = engine::Service<Player>::Find();
    if (player && *player) (*player)(sound);
    return !player || !*player;
}

void UISounds::PlayForwardButton() {
    if (Play(FORWARD_BUTTON))
        if (auto* sounds = engine::Service<SoundManager>::Find()) sounds->PlayForwardButton();
}
void UISounds::PlayBackButton() {
    if (Play(BACK_BUTTON))
        if (auto* sounds = engine::Service<SoundManager>::Find()) sounds->PlayBackButton();
}
void UISounds::PlayDialogOpen() {
    if (Play(DIALOG_OPEN))
        if (auto* sounds = engine::Service<SoundManager>::Find()) sounds->PlayDialogOpen();
}
void UISounds::PlayShowInfo() {
    if (Play(SHOW_INFO))
        if (auto* sounds = engine::Service<SoundManager>::Find()) sounds->PlayShowInfo();
}
// A player sees on and off as two names, while the service gets the flag: false gives either
// "counterLoopOff" or ToggleCounterLoop(false).
void UISounds::ToggleCounterLoop(bool on) {
    if (Play(on ? COUNTER_LOOP_ON : COUNTER_LOOP_OFF))
        if (auto* sounds = engine::Service<SoundManager>::Find()) sounds->ToggleCounterLoop(on);
}
void UISounds::PlayCounterIncrement(bool shortVersion) {
    if (Play(shortVersion ? COUNTER_INCREMENT_SHORT : COUNTER_INCREMENT))
        if (auto* sounds = engine::Service<SoundManager>::Find()) sounds->PlayCounterIncrement(shortVersion);
}
void UISounds::PlayLevelUp() {
    if (Play(LEVEL_UP))
        if (auto* sounds = engine::Service<SoundManager>::Find()) sounds->PlayLevelUp();
}

// The clip library is consulted only when no player took the name and a sound service exists, so a
// player also receives names that the library lacks, without a warning.
void UISounds::PlayClip(std::string_view clipName) {
    if (!Play(clipName)) return;
    auto* sounds = engine::Service<SoundManager>::Find();
    if (!sounds) return;
    if (engine::AudioClipPtr clip = engine::AudioClipLibrary::Shared().Get(clipName))
        sounds->PlayOnce(clip);
    else
        engine::Log::Warning("No sound named '" + std::string(clipName) + "' to play");
}

}  // namespace Kestrune
