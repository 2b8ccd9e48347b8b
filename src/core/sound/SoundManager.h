#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Service.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class AudioClipLibrary;
class AudioSource;
}  // namespace engine

namespace Kestrune {

// The one sound service. It sits on the persistent boot object and owns the three sources on that
// object (effects, music, second music), the named clips, the two saved mute switches and the
// cutscene mute. Later copies brought by a reloaded boot scene destroy themselves.
class SoundManager : public engine::Component {
public:
    static constexpr const char* SFX_MUTED = "SfxMuted";
    static constexpr const char* MUSIC_MUTED = "MusicMuted";
    static constexpr float MAIN_MUSIC_VOLUME = 1.0f;

    // Clips (editor data); other code reads them directly.
    engine::AudioClipPtr story, mainMusic1, preBattleMusic, battleMusic, battleWonMusic, battleLostMusic,
        huntMusic, battleStartSfx, forwardButton, backButton, dialogOpen, counterIncrement,
        counterIncrementShort, spendHorseshoes, spendGems, gainConsumable, gainXP, showInfo, levelUp, howl,
        specialHowl;
    std::vector<engine::AudioClipPtr> attacks;

    float oneShotAudioMinDist = 5;
    float oneShotAudioMaxDist = 25;
    // Set by the cutscene player: PlayOnce plays nothing while it holds.
    bool muteAllSound = false;
    // Read by the walking sounds of animals.
    bool playMovementSounds = true;

    // Fills every clip field from the clip of the same name; `attacks` takes every clip whose name
    // starts with "attack_", in list order. A clip missing from the list is logged and left empty.
    void AssignClips(const engine::AudioClipLibrary& library);

    bool SfxMuted() const { return sfxMuted; }
    void SetSfxMuted(bool muted) { sfxMuted = muted; }
    bool MusicMuted() const { return musicMuted; }
    void SetMusicMuted(bool muted) { musicMuted = muted; }
    void SwitchSfxMuted();
    void SwitchMusicMuted();
    void AllowMovementSounds(bool allow) { playMovementSounds = allow; }
    float MainMusicVolume() const { return MAIN_MUSIC_VOLUME; }

    engine::AudioSource* SfxSource() const { return sfxSource.Get(); }
    engine::AudioSource* MusicSource() const { return musicSource.Get(); }
    engine::AudioSource* SecondMusicSource() const { return secondMusicSource.Get(); }

    // One-shots.
    void PlayOnce(const engine::AudioClipPtr& clip, engine::AudioSource* source, float volume);
    void PlayOnce(const engine::AudioClipPtr& clip);
    void PlayOnce(engine::AudioSource* source, float volume);
    // A uniformly random clip of the list; an empty list plays nothing and is logged.
    void PlayRandomOnce(std::span<const engine::AudioClipPtr> audioclips, engine::AudioSource* source,
                        float volume);

    void PlayForwardButton() { PlayOnce(forwardButton); }
    void PlayBackButton() { PlayOnce(backButton); }
    void PlayDialogOpen() { PlayOnce(dialogOpen); }
    void PlaySpendGold() { PlayOnce(spendHorseshoes); }
    void PlaySpendGems() { PlayOnce(spendGems); }
    void PlayGainConsumable() { PlayOnce(gainConsumable); }
    void PlayGainXP() { PlayOnce(gainXP); }
    void PlayShowInfo() { PlayOnce(showInfo); }
    void PlayLevelUp() { PlayOnce(levelUp); }
    void PlayCounterIncrement(bool shortVersion) {
        PlayOnce(shortVersion ? counterIncrementShort : counterIncrement);
    }

    // Loops.
    void PlaySfxLoop(const engine::AudioClipPtr& clip, engine::AudioSource* source);
    void PlayLoop(engine::AudioSource* source, const engine::AudioClipPtr& clip);
    void ToggleCounterLoop(bool toggle);
    // Stops the source only while its own clip is `clip`: a one-shot laid over it is not stopped.
    void StopSound(const engine::AudioClipPtr& clip, engine::AudioSource* source);
    // Restarts the source, with `clip` when given; ignores muteAllSound.
    void PlaySource(engine::AudioSource* source, const engine::AudioClipPtr& clip, float volume);

    // A positional one-shot on a new object "TempAudio_" + clip name, removed after the clip's length.
    void PlayClipAtPoint(const engine::AudioClipPtr& clip, const engine::Vector3& position);

    // Music: a clip that already plays on the music source is not restarted.
    void PlayMusic(const engine::AudioClipPtr& clip, bool looping, float volume);
    void PlayMainSceneMusic();
    void PlayStoryMusic();
    void StopMusic();

    // Volume fades in game time; the handle lets the caller stop the fade.
    engine::RoutineHandle StartFadeAudio(engine::AudioSource* audiosource, float finalVolume, float duration,
                                         bool stopMusicAtZero, std::function<void()> action = {});
    engine::RoutineHandle StartFadeAudio(engine::AudioSource* audiosource, float startVolume,
                                         float finalVolume, float duration, bool stopMusicAtZero,
                                         std::function<void()> action = {});
    engine::Routine FadeAudio(engine::Ref<engine::AudioSource> audioSource, float finalVolume, float duration,
                              bool stopMusicAtZero, std::function<void()> action);

    void OnSceneWasLoaded(const std::string& scene);

    void OnCreate() override;
    void OnBegin() override;

private:
    bool sfxMuted = false;
    bool musicMuted = false;
    engine::Ref<engine::AudioSource> sfxSource;
    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> secondMusicSource;
    engine::Connection sceneLoaded_;
};

}  // namespace Kestrune
