#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace kestrune_app {

class FrontEnd;

// What plays now, one line per sounding source, with the saved mute switches first.
std::string DescribeSounds(engine::Engine& engine);
// Adds the `sounds` command.
void AddSoundCommands(FrontEnd& frontEnd);

}  // namespace kestrune_app
