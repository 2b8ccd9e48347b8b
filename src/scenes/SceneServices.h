#pragma once

#include "engine/Service.h"

namespace engine {
class Engine;
}

namespace Kestrune {

class SoundManager;
class TransDDOL;
namespace Ads {
class AdMobManager;
}

// The scene-wide services of each scene, installed in one table per scene, in one order, so a reader
// sees them all. A scene's builder calls its table at the end of the build, before any part of the
// build is created, so every part finds the services in its OnCreate. A part leaves the locator
// itself when destroyed (Unregister keeps a successor), and the locator holds scene objects weakly,
// so nothing dangles when a scene goes.

// Installs a part as the service of each type given (its class, the interfaces it serves); a part
// the build left out installs nothing.
template <class... Services, class Part>
void RegisterPart(Part* part) {
    if (part) (engine::Service<Services>::Register(part), ...);
}

// The same for a part of which the one already installed stays (a persistent object of an earlier
// load, the first of two frameworks): a duplicate is not installed and sees another in its place.
template <class... Services, class Part>
void RegisterPartIfFree(Part* part) {
    if (part) ((engine::Service<Services>::Find() ? void() : engine::Service<Services>::Register(part)), ...);
}

// "Init": the persistent loader, the sound service and the rewarded ads.
struct InitSceneParts {
    TransDDOL* loader = nullptr;
    SoundManager* sound = nullptr;
    Ads::AdMobManager* ads = nullptr;
};
void RegisterInitSceneServices(const InitSceneParts& parts);

// The looks holder and the body builder that BuildWolfServices places ("Trans" and "MainScene").
void RegisterWolfServices(engine::Engine& scene);

// "Trans": the loading screen's framework and the wolf services of the display wolf.
void RegisterTransSceneServices(engine::Engine& scene);

// "Start": the first-run wizard's framework.
void RegisterStartSceneServices(engine::Engine& scene);

// "MainScene": every scene-wide service its builders placed (the player's models, the screens, the
// world, the chests, quests and events, the store, the social side, the room, the game states, the
// battle and the tutorial). Also installs what a test built of the scene's parts.
void RegisterMainSceneServices(engine::Engine& scene);

}  // namespace Kestrune
