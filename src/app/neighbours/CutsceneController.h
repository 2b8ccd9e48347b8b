#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Log.h"

namespace Kestrune {

// Stand-in for the story subsystem's cutscene controller the developer console drives: it keeps the
// level-up switch and says in the log that the cutscenes are not built yet.
class CutsceneController : public engine::Component {
public:
    bool playCutsceneOnLevelUp = true;

    void WatchAllCutscenes(int startLevel) {
        NotBuilt("WatchAllCutscenes from level " + std::to_string(startLevel));
    }
    void InitialiseCutscene(int index, bool preLevel, bool updatePreferences, bool watchAll) {
        (void)updatePreferences;
        (void)watchAll;
        NotBuilt(std::string("InitialiseCutscene ") + (preLevel ? "pre" : "post") + "-level " +
                 std::to_string(index));
    }
    // Stops the story cutscenes started by a player level-up or by the quest log.
    void UnsubscribeStoryTriggers() { NotBuilt("UnsubscribeStoryTriggers"); }

private:
    static void NotBuilt(const std::string& what) {
        engine::Log::Info("CutsceneController." + what + ": the cutscenes are not built yet; nothing plays");
    }
};

}  // namespace Kestrune
