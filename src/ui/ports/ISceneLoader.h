#pragma once

#include <string_view>

#include "engine/Service.h"

namespace Kestrune {

// What the menus need of the persistent scene loader (TransDDOL, in app), which implements it.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;

    // Requests; each is ignored while a load is in progress.
    virtual void LoadMainScene() = 0;
    virtual void LoadMainSceneOffline() = 0;
    virtual void ChooseMainRoom() = 0;
    // Straight to the scene, not through the loading scene (leaving the room on the way).
    virtual void LoadSceneDirect(std::string_view scene) = 0;
    // Flips and saves whether the main scene is played offline.
    virtual void SwitchOfflinePreference() = 0;
    virtual bool PlaysOffline() const = 0;
};
// The service (engine::Service<ISceneLoader>) is the loader that stayed from the boot scene: it
// is installed by the boot scene's table and clears itself on destruction; none before it or once it
// is gone.

}  // namespace Kestrune
