#pragma once

#include "engine/Event.h"
#include "world/HuntKillReward.h"

namespace engine {
class Engine;
}

namespace Kestrune {

class AnimalPrey;

// The reward screen after a successful hunt, as the hunt state reaches it (the reward code implements
// it). It only shows what the kill already granted. Each sequence raises ScreenExited (the controller's
// PostBattleScreenExited) once when its screen has gone; a handler that should run once disconnects itself.
class IRewardScreen {
public:
    virtual ~IRewardScreen() = default;

    virtual void ShowHuntRewardSequence(AnimalPrey& animalPrey, const HuntKillReward& granted) = 0;
    virtual engine::Sink<>& ScreenExited() = 0;

    // The registered reward screen when it is one of the engine's objects, or none.
    static IRewardScreen* Find(engine::Engine& engine);
};

}  // namespace Kestrune
