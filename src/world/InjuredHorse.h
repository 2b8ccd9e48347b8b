#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class Collider;
}

namespace Kestrune {

class DisplayHorseAnimator;
class HorseStationaryAnimator;
class UIFollowTarget;

// An escort quest's injured wolf: it lies down until it is healed while the player's wolf is beside
// it, then stands and idles.
class InjuredHorse : public engine::Component {
public:
    int QuestHorseID = 0;
    engine::Ref<UIFollowTarget> uiOverlayFollower;
    bool playerIsNearby = false;

    engine::Ref<HorseStationaryAnimator> stationaryAnimator;
    engine::Ref<DisplayHorseAnimator> idleAnimator;

    engine::Event<InjuredHorse, InjuredHorse&, bool> HealedHorse;

    void Heal();

    void OnBegin() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Kestrune
