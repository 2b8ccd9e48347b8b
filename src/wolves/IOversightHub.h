#pragma once

#include "engine/Event.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace Kestrune {

class PlayerXpBank;

// What the wolves' screens and bodies need of the game's model (OversightModel, above them), which
// implements it on its own object.
class IOversightHub {
public:
    virtual ~IOversightHub() = default;

    // None until the model has made its banks.
    virtual PlayerXpBank* GetPlayerXpBank() = 0;
    // Opens the gem offer for a purchase of that many gems.
    virtual void ShowGemIAP(int gemCost) = 0;
    // Raised with the body of the wolf the player plays each time it changes.
    virtual engine::Event<engine::Transform&>& CurrentWolfChanged() = 0;

    // The model among the engine's objects, inactive ones included; none when it has none.
    static IOversightHub* Find(const engine::Engine& engine);
};

}  // namespace Kestrune
