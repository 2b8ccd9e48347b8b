#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Kestrune {

class AnimalPrey;
class PreyOverlay;
class PreySpawner;
class UIOverlayDisplayer;

// Puts a tap overlay over every creature the spawner makes: the hunt overlay (with its energy cost)
// over prey, the battle overlay over fighting animals and enemy wolves.
class PreyOverlaySpawner : public engine::Component {
public:
    static constexpr float OVERLAY_HEIGHT = 2.4f;

    engine::Ref<UIOverlayDisplayer> overlayDisplayer;
    std::string huntPreyOverlayTemplate = "HuntPreyOverlay";
    std::string battlePreyOverlayTemplate = "BattlePreyOverlay";
    engine::Event<PreyOverlaySpawner, PreyOverlay&> OverlaySpawned;

    void OnCreate() override;
    void SpawnPreyOverlay(AnimalPrey& creature);

private:
    engine::Ref<PreySpawner> preySpawner;
    engine::Connection preySpawned_;
};

}  // namespace Kestrune
