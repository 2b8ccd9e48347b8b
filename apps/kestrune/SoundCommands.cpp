/*
 * Turns the audio sources that are sounding at the moment into text for the `sounds` command.
 * DescribeSounds asks the engine for its audio sources on every call, skips the silent ones and
 * builds a line for each of the others, with Role tagging those that belong to the sound manager.
 * Nothing is kept between calls, so the text is a snapshot. The command handler refuses arguments
 * and writes the result to the front end.
 */
#include "SoundCommands.h"

#include <cstdio>

#include "FrontEnd.h"
#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

namespace kestrune_app {

namespace {
std::string Number(float value) {
    char buffer[32];
    // A value too long for the buffer is cut at 31 characters rather than written past its end.
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}

// Compares by pointer identity, so a source outside the manager's three, or a missing sound
// manager, gives an empty tag that the caller can append as it is.
std::string Role(const engine::AudioSource* source) {
    const Kestrune::SoundManager* sound = engine::Service<Kestrune::SoundManager>::Find();
    if (!sound) return {};
    if (source == sound->SfxSource()) return " [sfx]";
    if (source == sound->MusicSource()) return " [music]";
    if (source == sound->SecondMusicSource()) return " [second music]";
    return {};
}
}  // namespace

std::string DescribeSounds(engine::Engine& engine) {
    std::string text;
    if (const Kestrune::SoundManager* sound = engine::Service<Kestrune::SoundManager>::Find())
        text += std::string("sfx muted: ") + (sound->SfxMuted() ? "yes" : "no") +
                " | music muted: " + (sound->MusicMuted() ? "yes" : "no") + "\n";
    int playing = 0;
    for (const engine::AudioSource* source : engine.FindObjectsOfType<engine::AudioSource>()) {
        if (!source->IsPlaying()) continue;
        ++playing;
        text += "  " + source->Owner().Path() + Role(source) + ":";
        if (source->IsClipPlaying() && source->clip)
            text += " " + source->clip->name + " " + Number(source->Time()) + "/" +
                    Number(source->clip->length) + " s" + (source->loop ? " loop" : "");
        // One-shots are listed apart from the main clip, since a source may be sounding through
        // them alone.
        for (const auto& shot : source->OneShots())
            text += " +once " + shot.clip->name + " " + Number(shot.time) + "/" + Number(shot.clip->length) +
                    " s";
        text += " | volume " + Number(source->Volume()) + (source->mute ? " muted" : "");
        if (source->spatialBlend > 0)
            text += " | at (" + Number(source->OwnerTransform().Position().x) + ", " +
                    Number(source->OwnerTransform().Position().y) + ", " +
                    Number(source->OwnerTransform().Position().z) + ")";
        text += "\n";
    }
    // The count decides this, not an empty text, because the mute line may already be there.
    if (playing == 0) text += "  nothing plays\n";
    return text;
}

void AddSoundCommands(FrontEnd& frontEnd) {
    frontEnd.AddCommand("sounds", "sounds", "list what plays now",
                        [&frontEnd](const FrontEnd::Args& args, std::string& error) {
                            if (!args.empty()) {
                                error = "sounds takes no arguments";
                                return false;
                            }
                            frontEnd.Out() << DescribeSounds(frontEnd.Engine());
                            return true;
                        });
}

}  // namespace kestrune_app
