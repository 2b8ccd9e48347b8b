#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Service.h"

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace Kestrune {

class AbilityCardBank;
class CharacterEntity;
class PlayerXpBank;
class XPandLevelBank;

// What the wolves' screens and bodies need of the game's model (OversightModel, above them), which
// implements it on its own object.
class IOversightHub {
public:
    virtual ~IOversightHub() = default;

    // None until the model has made its banks.
    virtual PlayerXpBank* GetPlayerXpBank() = 0;
    // None until the model has made its banks.
    virtual XPandLevelBank* GetXpAndLevelBank() = 0;
    // None until the model has made its banks (and for a hub without cards).
    virtual AbilityCardBank* GetAbilityCardBank() { return nullptr; }
    // The wolf the player has selected; none before one is.
    virtual std::shared_ptr<CharacterEntity> GetSelectedCharacter() = 0;
    // Takes the body of the wolf the player plays and raises CurrentWolfChanged with it.
    virtual void SetCurrentWolfTransform(engine::GameObject* currentWolf) = 0;
    // Opens the gem offer for a purchase of that many gems.
    virtual void ShowGemIAP(int gemCost) = 0;
    // Credits gold, gems, player experience and meat found at a world point (saved at once); the
    // scene's reward collection then flies the icons from there. A hub without banks pays nothing.
    virtual void AddResourcesToBankFromWorld(int numHorseshoes, int numGems, int numGlobalXP, int numFood,
                                             const engine::Vector3& worldPos) {}
    // Credits the four amounts of a reward (saved at once) and shows them in the reward popup, whose
    // icons then fly to the counters. A hub without banks pays nothing.
    virtual void AddResourcesToBankFromReward(int numHorseshoes, int numGems, int numGlobalXP, int numFood) {}
    // Raised with the body of the wolf the player plays each time it changes.
    virtual engine::Sink<engine::Transform&>& CurrentWolfChanged() = 0;

    // The registered hub when it is one of the engine's objects; none otherwise.
    static IOversightHub* Find(const engine::Engine& engine);
};
// The service (engine::Service<IOversightHub>) is the main scene's model, installed by the scene's
// table and cleared when the model goes; none outside the main scene.

}  // namespace Kestrune
