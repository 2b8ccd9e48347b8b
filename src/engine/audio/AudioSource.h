#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// A sound emitter on an object. Nothing is heard in this build, but a source keeps everything a
// player would hear: its clip and how far into it playback is, loop, mute, volume, pitch, its
// positional settings and the one-shots laid over it. Playback advances in game time, so a clip
// that does not loop stops at its length.
class AudioSource : public Component {
public:
    struct OneShot {
        AudioClipPtr clip;
        float volumeScale = 1;
        float time = 0;
    };

    AudioClipPtr clip;
    bool loop = false;
    bool mute = false;
    float pitch = 1;
    // 0 is heard the same everywhere, 1 fully by position.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;

    float Volume() const { return volume_; }
    void SetVolume(float volume);

    // Plays `clip` from its start. Without a clip, or on an inactive source, it logs and plays nothing.
    void Play();
    // Ends the clip and every one-shot.
    void Stop();
    // Lays `oneShot` over whatever plays, without touching the source's own clip or volume.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);

    // The clip or any one-shot is playing.
    bool IsPlaying() const { return playing_ || !oneShots_.empty(); }
    // The source's own clip is playing.
    bool IsClipPlaying() const { return playing_; }
    // Seconds into the source's own clip.
    float Time() const { return time_; }
    const std::vector<OneShot>& OneShots() const { return oneShots_; }

    // How loud it would be at the active listener: volume, mute, and the distance rolloff weighed by
    // the spatial blend (linear between the two distances). The positional part is silent without a
    // listener.
    float AudibleVolume() const;

    void OnFrame() override;
    void OnDisable() override;

private:
    float volume_ = 1;
    bool playing_ = false;
    float time_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
