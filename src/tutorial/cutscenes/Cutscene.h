#pragma once

#include <memory>
#include <string>
#include <vector>

#include "abilities/EnvironmentArea.h"
#include "engine/Math.h"
#include "engine/timeline/TimelineAsset.h"
#include "tutorial/dialogue/Conversation.h"

namespace Kestrune {

// A prop built for a cutscene; the scale is applied only when its x is above 0.
struct ObjectToSpawn {
    std::string objectTemplate;
    engine::Vector3 spawnPos{0};
    engine::Vector3 spawnRot{0};  // Euler angles, degrees
    engine::Vector3 spawnScale{0};
};

// One cutscene as authored: the timeline the director plays, its conversations (in the order the
// dialogue track reaches them), the cast (one id per child track of "Characters"), props and the
// areas opened while it plays.
struct Cutscene {
    std::shared_ptr<const engine::TimelineAsset> cutsceneSequence;
    std::string cutsceneName;
    std::string DialogueTerm;
    std::vector<Dialogue::Conversation> CutsceneDialogue;
    std::vector<int> cutsceneCharacters;
    std::vector<ObjectToSpawn> objectsToSpawn;
    std::vector<EnvironmentArea> areasToUnlock;
};

}  // namespace Kestrune
