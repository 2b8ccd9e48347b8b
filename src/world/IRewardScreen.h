#pragma once

#include "engine/Event.h"

namespace engine {
class Engine;
}

namespace Kestrune {

class AnimalPrey;

// The reward screen after a successful hunt or a won battle, as the hunt and battle states reach it
// (the reward code implements it). Each sequence raises ScreenExited (the controller's
// PostBattleScreenExited) once when its screen has gone; a handler that should run once disconnects itself.
class IRewardScreen {
public:
    virtual ~IRewardScreen() = default;

    virtual void ShowHuntRewardSequence(AnimalPrey& animalPrey) = 0;
    virtual void ShowPostBattleVictoryScreen() = 0;
    virtual engine::Sink<>& ScreenExited() = 0;

    // The scene's reward screen, or none.
    static IRewardScreen* Find(engine::Engine& engine);
};

}  // namespace Kestrune
