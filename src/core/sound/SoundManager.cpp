/*
 * Plays effects and music through audio sources on its object and keeps two mute switches in the
 * stored preferences. OnCreate settles which instance survives, OnBegin binds the sources and
 * reads the switches, and AssignClips fills the clip fields by name. Loops and music both start
 * through PlaySource, while single effects go through PlayOnce, also on a source of the caller's,
 * which then takes on the effects mute. Fades run as routines over several frames.
 */
#include "core/sound/SoundManager.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "platform/ArrayPrefs.h"

namespace Kestrune {

using engine::AudioClipPtr;
using engine::AudioSource;

namespace {
bool HasSource(AudioSource* source, std::string_view operation) {
    // Turns a missing source into a warning that names the operation, so the caller can return
    // instead of dereferencing null.
    if (source) return true;
    engine::Log::Warning(std::string("SoundManager::") + std::string(operation) +
                         " was given no audio source");
    return false;
}
bool HasClip(const AudioClipPtr& clip, std::string_view operation) {
    if (clip) return true;
    engine::Log::Warning(std::string("SoundManager::") + std::string(operation) + " was given no clip");
    return false;
}
}  // namespace

void SoundManager::OnCreate() {
    // A second boot's manager finds the first one installed and goes.
    if (engine::Service<SoundManager>::Find() && !engine::Service<SoundManager>::Is(this))
        Owner().OwnerEngine().Destroy(&Owner());
    else
        Owner().OwnerEngine().DontDestroyOnLoad(&Owner());
}

void SoundManager::OnBegin() {
    if (!engine::Service<SoundManager>::Is(this)) return;  // a duplicate on its way out
    auto sources = Owner().GetComponents<AudioSource>();
    if (sources.size() < 3) {
        // The service cannot work with fewer; the missing ones are made so no call meets a hole.
        engine::Log::Error("SoundManager on '" + Owner().Path() + "' needs three audio sources and found " +
                           std::to_string(sources.size()));
        while (sources.size() < 3) sources.push_back(Owner().AddComponent<AudioSource>());
    }
    // The order of the components on the object decides their roles, so reordering them would swap
    // effects and music.
    sfxSource = sources[0];
    musicSource = sources[1];
    secondMusicSource = sources[2];

    // With nothing stored both switches read false, so a first start is not muted.
    sfxMuted = platform::ArrayPrefs::GetBool(SFX_MUTED, false);
    musicMuted = platform::ArrayPrefs::GetBool(MUSIC_MUTED, false);
    sfxSource->mute = sfxMuted;
    musicSource->mute = musicMuted;

    sceneLoaded_ = Owner().OwnerEngine().SceneLoaded.Subscribe(
        [this](const std::string& scene) { OnSceneWasLoaded(scene); });
}

void SoundManager::AssignClips(const engine::AudioClipLibrary& library) {
    const std::pair<const char*, AudioClipPtr*> fields[] = {
        {"story", &story},
        {"mainMusic1", &mainMusic1},
        {"preBattleMusic", &preBattleMusic},
        {"battleMusic", &battleMusic},
        {"battleWonMusic", &battleWonMusic},
        {"battleLostMusic", &battleLostMusic},
        {"huntMusic", &huntMusic},
        {"battleStartSfx", &battleStartSfx},
        {"forwardButton", &forwardButton},
        {"backButton", &backButton},
        {"dialogOpen", &dialogOpen},
        {"counterIncrement", &counterIncrement},
        {"counterIncrementShort", &counterIncrementShort},
        {"spendHorseshoes", &spendHorseshoes},
        {"spendGems", &spendGems},
        {"gainConsumable", &gainConsumable},
        {"gainXP", &gainXP},
        {"showInfo", &showInfo},
        {"levelUp", &levelUp},
        {"howl", &howl},
        {"specialHowl", &specialHowl},
    };
    // The pointers let one loop fill the fields. A new clip field needs a row above, and its text
    // must be the clip's name in the library.
    for (auto& [name, field] : fields) *field = library.Get(name);
    // Emptied first, so a second call does not list the attack clips twice.
    attacks.clear();
    for (const auto& clip : library.Clips())
        if (clip->name.starts_with("attack_")) attacks.push_back(clip);
}

void SoundManager::OnSceneWasLoaded(const std::string&) {
    if (!engine::Service<SoundManager>::Is(this)) return;
    // Keeps an effect such as the counter loop from running on into the new scene; the music
    // source is left alone.
    if (sfxSource) sfxSource->Stop();
}

void SoundManager::SwitchSfxMuted() {
    // The new state is stored at once, but only sfxSource is muted here. Other sources pick it up
    // when next played through the manager, or from an AudioSourceMuter on their object.
    sfxMuted = !sfxMuted;
    platform::ArrayPrefs::SetBool(SFX_MUTED, sfxMuted);
    if (sfxSource) sfxSource->mute = sfxMuted;
}

void SoundManager::SwitchMusicMuted() {
    musicMuted = !musicMuted;
    platform::ArrayPrefs::SetBool(MUSIC_MUTED, musicMuted);
    if (musicSource) musicSource->mute = musicMuted;
}

void SoundManager::PlayOnce(const AudioClipPtr& clip, AudioSource* source, float volume) {
    if (muteAllSound) return;
    if (!HasSource(source, "PlayOnce")) return;
    // Every other source used for effects follows the effects switch.
    if (source != sfxSource.Get()) source->mute = sfxMuted;
    // A busy source keeps its clip, volume and loop flag, so a running loop is not cut off. The
    // new clip goes in as a one-shot, and `volume` plays no part on this path.
    if (source->IsPlaying()) {
        if (HasClip(clip, "PlayOnce")) source->PlayOneShot(clip);
        return;
    }
    source->SetVolume(volume);
    // Cleared because an earlier PlayLoop on the same source leaves the flag on.
    source->loop = false;
    source->clip = clip;
    source->Play();
}

void SoundManager::PlayOnce(const AudioClipPtr& clip) {
    PlayOnce(clip, sfxSource.Get(), 1);
}

void SoundManager::PlayOnce(AudioSource* source, float volume) {
    // Checked here as well because the next line reads the source's clip before the other overload
    // can test it.
    if (!HasSource(source, "PlayOnce")) return;
    PlayOnce(source->clip, source, volume);
}

void SoundManager::PlayRandomOnce(std::span<const AudioClipPtr> audioclips, AudioSource* source,
                                  float volume) {
    if (audioclips.empty()) {
        engine::Log::Warning("SoundManager::PlayRandomOnce was given no clips; nothing plays");
        return;
    }
    // Relies on Range leaving out its upper bound: with three clips the index must be 0, 1 or 2.
    const int index = engine::Random::Shared().Range(0, static_cast<int>(audioclips.size()));
    PlayOnce(audioclips[static_cast<std::size_t>(index)], source, volume);
}

void SoundManager::PlaySfxLoop(const AudioClipPtr& clip, AudioSource* source) {
    if (!HasSource(source, "PlaySfxLoop")) return;
    // PlayLoop does not touch the mute, so a caller's source gets it here; sfxSource has it from
    // OnBegin and the switch.
    if (source != sfxSource.Get()) source->mute = sfxMuted;
    PlayLoop(source, clip);
}

void SoundManager::PlayLoop(AudioSource* source, const AudioClipPtr& clip) {
    if (!HasSource(source, "PlayLoop")) return;
    source->loop = true;
    PlaySource(source, clip, 1);
}

void SoundManager::PlaySource(AudioSource* source, const AudioClipPtr& clip, float volume) {
    if (!HasSource(source, "PlaySource")) return;
    // Unlike PlayOnce, which layers over a busy source, this ends what is running before the new
    // start.
    if (source->IsPlaying()) source->Stop();
    // A null clip keeps the one the source already has, which then plays again.
    if (clip) source->clip = clip;
    source->SetVolume(volume);
    source->Play();
}

void SoundManager::StopSound(const AudioClipPtr& clip, AudioSource* source) {
    if (!source || !clip) return;
    // Stops nothing but the given clip: if another call has since put a different one on the
    // source, that one plays on.
    if (source->clip == clip && source->IsClipPlaying()) source->Stop();
}

void SoundManager::ToggleCounterLoop(bool toggle) {
    if (toggle) {
        PlayLoop(sfxSource.Get(), counterIncrement);
        return;
    }
    // An effect played since on an idle sfxSource has replaced the clip and is left to finish. The
    // test of counterIncrement keeps a null field from matching a source without a clip.
    if (sfxSource && counterIncrement && sfxSource->clip == counterIncrement) sfxSource->Stop();
}

void SoundManager::PlayClipAtPoint(const AudioClipPtr& clip, const engine::Vector3& position) {
    // The temporary source is not tied to the switch, so the mute is tested before an object is
    // made.
    if (sfxMuted) return;
    if (!HasClip(clip, "PlayClipAtPoint")) return;
    engine::Engine& engine = Owner().OwnerEngine();
    engine::GameObject* object = engine.CreateObject("TempAudio_" + clip->name);
    object->transform.SetPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = clip;
    source->spatialBlend = 1;
    source->minDistance = oneShotAudioMinDist;
    source->maxDistance = oneShotAudioMaxDist;
    source->Play();
    // The object lives as long as its clip, so one of 2.5 s is removed after 2.5 s and callers
    // have nothing to clean up.
    engine.Destroy(object, clip->length);
}

void SoundManager::PlayMusic(const AudioClipPtr& clip, bool looping, float volume) {
    AudioSource* source = musicSource.Get();
    if (!HasSource(source, "PlayMusic")) return;
    // Asking for the track that is already playing does not restart it, and its loop flag and
    // volume stay as they are.
    if (source->IsClipPlaying() && source->clip == clip) return;
    source->loop = looping;
    PlaySource(source, clip, volume);
}

void SoundManager::PlayMainSceneMusic() {
    if (musicSource && musicSource->IsClipPlaying() && musicSource->clip == mainMusic1) return;
    PlayMusic(mainMusic1, true, 1);
}

void SoundManager::PlayStoryMusic() {
    PlayMusic(story, true, 1);
}

void SoundManager::StopMusic() {
    if (musicSource && musicSource->IsPlaying()) musicSource->Stop();
}

engine::RoutineHandle SoundManager::StartFadeAudio(AudioSource* audiosource, float finalVolume,
                                                   float duration, bool stopMusicAtZero,
                                                   std::function<void()> action) {
    // An empty handle tells the caller that no fade was started.
    if (!HasSource(audiosource, "StartFadeAudio")) return {};
    return StartRoutine(FadeAudio(audiosource, finalVolume, duration, stopMusicAtZero, std::move(action)));
}

engine::RoutineHandle SoundManager::StartFadeAudio(AudioSource* audiosource, float startVolume,
                                                   float finalVolume, float duration, bool stopMusicAtZero,
                                                   std::function<void()> action) {
    if (!HasSource(audiosource, "StartFadeAudio")) return {};
    // Set before the routine is started, because FadeAudio takes the source's current volume as
    // its starting point.
    audiosource->SetVolume(startVolume);
    return StartFadeAudio(audiosource, finalVolume, duration, stopMusicAtZero, std::move(action));
}

// The parameters are held by value because the routine outlives the call that started it. The Ref,
// unlike a raw pointer, lets it notice between frames that the source has gone.
engine::Routine SoundManager::FadeAudio(engine::Ref<AudioSource> audioSource, float finalVolume,
                                        float duration, bool stopMusicAtZero, std::function<void()> action) {
    if (!audioSource) co_return;
    const float startVolume = audioSource->Volume();
    float timer = 0;
    // A fade-in can be asked of a silent source, which is started here at its current volume.
    if (!audioSource->IsPlaying()) audioSource->Play();
    // With a duration of 0 the loop is skipped, so nothing is divided by it and the final volume
    // is set at once.
    while (timer < duration) {
        timer += engine::Time::DeltaTime();
        audioSource->SetVolume(engine::math::Lerp(startVolume, finalVolume, timer / duration));
        co_await engine::EndOfFrame();
        if (!audioSource) co_return;  // the source went with its object
    }
    // The timer seldom lands on the duration: with frames of 0.3 s and a duration of 1 s it ends
    // at 1.2, so the exact target is written here.
    audioSource->SetVolume(finalVolume);
    if (stopMusicAtZero && finalVolume == 0) audioSource->Stop();
    // Runs only after a completed fade; if the source goes midway the routine ends without calling
    // it.
    if (action) action();
}

}  // namespace Kestrune
