#pragma once

#include <string>

#include "engine/Log.h"

namespace Kestrune {

// Stand-in for the story subsystem's cutscene menu: says in the log that it is not built yet.
class WatchCutscenesMenu {
public:
    WatchCutscenesMenu() = delete;

    static void UpdateCutsceneList(int levelReached) {
        engine::Log::Info("WatchCutscenesMenu.UpdateCutsceneList to level " + std::to_string(levelReached) +
                          ": the cutscene menu is not built yet");
    }
};

}  // namespace Kestrune
